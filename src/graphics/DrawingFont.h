// The font the editor draws a text with on a device: object texts, the marks' labels.
#pragma once

#include "platform/WinTypes.h"

#include <QFont>
#include <QString>

class QPaintDevice;

// A font for drawing on pDC: face strFace ("Meiryo UI" when empty), at least 2 points
// converted with the device's vertical resolution, bold, italic, strike-out and
// underline as given. Turned text is drawn by turning the painter.
QFont SelectNewFont(const QPaintDevice* pDC, const QString& strFace, int nPoints, BOOL bBold,
                    BOOL bItalic, BOOL bStrikeOut, BOOL bUnderline);
