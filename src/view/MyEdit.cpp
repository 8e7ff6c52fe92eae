#include "view/MyEdit.h"

#include "document/DocTables.h"
#include "edit/InPlaceText.h"
#include "graphics/Colors.h"
#include "platform/FontNames.h"
#include "platform/Sjis.h"

#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QTextOption>

#include <cstring>

namespace {

// The keys of the view's own commands (select all arcs, nodes or objects, bold, copy,
// cut, delete, paste, text only, fit to the text): while the editor is open they are
// the editor's, so a Delete or Ctrl+V typed into the text never reaches the objects.
bool IsViewCommandKey(const QKeyEvent* pKey)
{
    const Qt::KeyboardModifiers mods = pKey->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier)
        return pKey->key() == Qt::Key_Delete;
    if (mods != Qt::ControlModifier)
        return false;
    switch (pKey->key()) {
    case Qt::Key_F: case Qt::Key_E: case Qt::Key_A: case Qt::Key_B: case Qt::Key_C:
    case Qt::Key_X: case Qt::Key_V: case Qt::Key_T: case Qt::Key_M:
        return true;
    default:
        return false;
    }
}

} // namespace

CMyEdit::CMyEdit(QWidget* pParent, BOOL bWordWrap, int nAlignH)
    : PasteGuard<QTextEdit>(pParent)
{
    setObjectName(QStringLiteral("8900"));
    hide();
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    // No scroll bars: the text scrolls by itself to keep the caret in view.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(bWordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(nAlignH == 1 ? Qt::AlignHCenter : nAlignH == 2 ? Qt::AlignRight : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
    // Black behind the text until the object's colours are known.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
    connect(this, &QTextEdit::textChanged, this, &CMyEdit::OnTextChanged);
}

CMyEdit::~CMyEdit()
{
    // The text control empties its document as it goes: no count for a text being torn down.
    blockSignals(true);
}

BOOL CMyEdit::SetUp(int n)
{
    if (n < 0 || n >= Doc().ObjectCount())
        return FALSE;
    const ObjectRecord& o = Doc().m_pObjects[n];
    const QString face = Sjis::ToUnicode(o.szFontName, static_cast<int>(strnlen(o.szFontName, sizeof o.szFontName)));
    QFont font(FontNames::ResolveFamily(face));
    const int pixels = InPlaceEditFontPixels(o.nFontSize, Doc().m_docHeader.fZoom, logicalDpiY());
    // A size of nothing asks for the usual size, as the desktop's font mapper takes it.
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setWeight(o.bBold ? QFont::Bold : QFont::Normal);
    font.setItalic(o.bItalic != FALSE);
    setFont(font);
    document()->setDefaultFont(font);
    OnCtlColor(n);

    // Keep the alignment set at creation for every paragraph of the new text.
    setPlainText(EditorTextOf(o));
    show();
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    setTextCursor(cursorForPosition(pointer));
    ensureCursorVisible();
    setFocus(Qt::MouseFocusReason);
    return TRUE;
}

void CMyEdit::OnCtlColor(int n)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, ToQColor(Doc().m_pObjects[n].crText));
    const COLORREF back = InPlaceEditBackground(Doc(), n);
    const bool seeThrough = back == CLR_NONE_VALUE;
    pal.setColor(QPalette::Base, seeThrough ? QColor(Qt::transparent) : ToQColor(back));
    setPalette(pal);
    viewport()->setAutoFillBackground(!seeThrough);
    setAutoFillBackground(!seeThrough);
}

QByteArray CMyEdit::StoredText() const
{
    return StoredTextOf(toPlainText());
}

bool CMyEdit::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride && IsViewCommandKey(static_cast<QKeyEvent*>(pEvent))) {
        pEvent->accept();
        return true;
    }
    return QTextEdit::event(pEvent);
}

void CMyEdit::keyPressEvent(QKeyEvent* pEvent)
{
    QTextEdit::keyPressEvent(pEvent);
    pEvent->accept();
}

void CMyEdit::focusInEvent(QFocusEvent* pEvent)
{
    QTextEdit::focusInEvent(pEvent);
    OnTextChanged();
}

void CMyEdit::OnTextChanged()
{
    emit informationText(InputCountText(static_cast<int>(StoredText().size())));
}
