// A press while the transparent colour is being picked: the colour under the pointer in
// the image object becomes its transparent colour (edit/TransparentColor.h).
#include "view/CorvinView.h"

#include "edit/TransparentColor.h"
#include "graphics/PictureLoad.h"
#include "platform/MessageBox.h"

#include <QGuiApplication>

void CCorvinView::PickTransparentColor(POINT P)
{
    int n = -1;
    COLORREF c = 0;
    if (!PickImageColor(&n, &c, P.x, P.y) || TellUndecodedPicture(Doc().GetPicture(Doc().m_pObjects[n].pPicture), this))
        return;
    const auto ask = [this] { return ShowMessage(30050, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION); };
    const auto busy = [](bool bBusy) {
        if (bBusy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    if (!::PickTransparentColor(Doc(), n, c, ask, busy))
        return;
    emit informationText(QString(), false);
    SetModifiedFlag();
    SelectAsMain(n);
}
