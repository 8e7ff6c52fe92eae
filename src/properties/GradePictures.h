// The pictures of the gradation dialog's buttons, by their resource numbers, painted in
// code so that they need no image files: 520 + p the pattern buttons (28 x 26, the
// pattern itself drawn with the rainbow colours), 515 the slot save buttons (16 x 16),
// and 20 x 20 pictures for 356 rainbow, 350 brighter, 349 darker, 357 reverse, 359
// colour-set mode, 427 eyedropper mode and 514 paste mode.
#pragma once

#include <QPixmap>

// The picture of resource nID; a null pixmap for a number that has none.
QPixmap GradeDlgBitmap(int nID);
