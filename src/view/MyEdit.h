// The in-place text editor: a plain-text box laid over an object on the canvas, in the
// object's font, colours and alignment, without a frame or margins, so that the text
// being typed sits where the canvas will draw it. The view creates it over the object
// (CorvinViewText.cpp) and reads its text back when the editing ends.
#pragma once

#include "platform/PasteGuard.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QTextEdit>

class CMyEdit : public PasteGuard<QTextEdit> {
    Q_OBJECT
public:
    // A hidden editor, child of pParent (the view's viewport), named "8900". bWordWrap:
    // lines wrap at the editor's width, else it scrolls sideways; nAlignH 0 left, 1
    // centred, 2 right.
    CMyEdit(QWidget* pParent, BOOL bWordWrap, int nAlignH);
    ~CMyEdit() override;

    // Font, colours and text of object n of the document; then the editor is shown with
    // its caret at the character under the mouse pointer and takes the focus. FALSE, and
    // the editor stays hidden, for an index that is no object.
    BOOL SetUp(int n);

    // The colours of object n: its text colour on the editor's background
    // (InPlaceEditBackground), see-through when that is none.
    void OnCtlColor(int n);

    // The text as the document stores it (Shift-JIS, lines joined by CR LF), not cut.
    QByteArray StoredText() const;

signals:
    // The status bar's information text while typing (InputCountText): on every change
    // and when the editor takes the focus.
    void informationText(const QString& text);

protected:
    bool event(QEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    // Every key typed is the editor's: none goes on to the view, whose arrows and Tab
    // would move the objects under the text.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnTextChanged();
};
