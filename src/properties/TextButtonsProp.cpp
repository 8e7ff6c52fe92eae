/*
 * Builds and runs a property row whose button hands an object's text to the view's editor. The
 * button's picture is drawn once, in the constructor, and reused at each paint. A click takes the
 * object index from the pane, runs the editor, then reads the document again to rebuild decorated
 * text and refresh the shown value.
 */
#include "properties/TextButtonsProp.h"

#include "decotext/3DText.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "platform/Sjis.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <QPainter>

#include <cstring>

namespace {

// The pen-and-lines picture of the button, on white (transparent).
QPixmap ButtonPicture()
{
    QImage image(14, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    for (int y = 3; y <= 11; y += 4)
        p.drawLine(1, y, 7, y);
    p.setPen(QPen(QColor(0x20, 0x50, 0xb0), 2));
    p.drawLine(7, 12, 12, 2);
    return QPixmap::fromImage(image);
}

} // namespace

CTextButtonsProp::CTextButtonsProp(const QString& strName, const QString& strText, CPropertiesWnd* pPane)
    : CGridProperty(TEXT, strName, strText,
                    QStringLiteral("このオブジェクトのテキストを表示しています。"
                                   "表示欄の右端のアイコンをクリックすると編集ウィンドウが表示されます。")),
      m_pPane(pPane), m_button(ButtonPicture())
{
    AllowEdit(false);
}

CTextButtonsProp::~CTextButtonsProp() = default;

QRect CTextButtonsProp::AdjustButtonRect(const QRect& valueRect) const
{
    return CGridProperty::AdjustButtonRect(valueRect);
}

void CTextButtonsProp::OnDrawButton(QPainter* pDC, const QRect& rect) const
{
    pDC->fillRect(rect, QColor(0xff, 0xe8, 0xa6));
    // The offset of one pixel keeps the 14-pixel picture clear of the border's left and top lines.
    pDC->drawPixmap(rect.topLeft() + QPoint(1, 1), m_button);
    pDC->setPen(QColor(0xe5, 0xa3, 0x3c));
    pDC->drawRect(rect.adjusted(0, 0, -1, -1));
}

void CTextButtonsProp::OnClickButton(QPoint)
{
    // Taken before the editor runs, so it must be checked against the object count again
    // afterwards.
    const int n = m_pPane ? m_pPane->m_nShownObject : -1;
    CCorvinView* view = m_pPane ? m_pPane->View() : nullptr;
    if (n < 0 || !view)
        return;
    if (!view->EditText())
        return;
    // The editor may have taken the object away; the row is gone with the page then.
    CDocTables& doc = Doc();
    if (n >= doc.ObjectCount())
        return;
    const ObjectRecord& o = doc.m_pObjects[n];
    if (o.nKind == OBJ_TEXT && o.szText[0] != '\0') {
        DecoText().Make3DText(n);
        Host().RedrawNow();
        Host().SetModifiedFlag();
        Host().RefreshStatusBar();
    }
    // strnlen stops at the buffer's size, so a text that fills szText without a closing zero is
    // not read past its end.
    SetValue(Sjis::ToUnicode(o.szText, static_cast<int>(strnlen(o.szText, sizeof(o.szText)))));
}
