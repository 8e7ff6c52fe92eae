// The pictures of the node dialog's buttons, drawn at 32 x 32: the four move arrows, the
// three size buttons, the undo arrow and the way back.
#pragma once

#include <QIcon>

enum NodeDlgPicture : int {
    PICTURE_LEFT,
    PICTURE_UP,
    PICTURE_DOWN,
    PICTURE_RIGHT,
    PICTURE_ACTUAL_SIZE,
    PICTURE_SAME_ASPECT,
    PICTURE_FIT_TO_NODE,
    PICTURE_UNDO,
    PICTURE_BACK,
};

QIcon NodeDlgIcon(NodeDlgPicture picture);
