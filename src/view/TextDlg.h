// The text dialog "テキストの編集": an object's whole text in a resizable multi-line box,
// with a live byte counter against the 300-byte limit. The view runs it for its
// "テキストの編集(&T)" command and for the property pane's text button.
#pragma once

#include <QByteArray>
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class CTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTextDlg(QWidget* pParent = nullptr);

    // The text as the document stores it (Shift-JIS, lines joined by CR LF): set before
    // the dialog runs, read after it was confirmed.
    QByteArray m_strText;

    // Fills the box with m_strText and updates the counter.
    void OnInitDialog();
    // "(n / 300)" for the box's text, marked when over the limit; on every change and
    // when the box takes the focus.
    void UpdateCounter();
    // "保存終了(&S)": the text is kept and the dialog closes, unless it is over the limit
    // (message 30008) or has characters Shift-JIS cannot keep and the user goes back to
    // it (ConfirmUnkeptCharacters): then the box has the focus again.
    void accept() override;

    QPlainTextEdit* Edit() const { return m_pEdit; }
    QLabel* Counter() const { return m_pCounter; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

protected:
    // The box keeps its place and fills the rest of the dialog, 5 pixels from the right
    // and bottom edges.
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QPlainTextEdit* m_pEdit = nullptr;
    QLabel* m_pCounter = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};

// Runs the dialog (OnInitDialog, then modal) and returns its result. Tests replace the
// runner to drive the dialog without a modal loop; an empty one puts exec back.
using TextDlgRunner = std::function<int(CTextDlg& dlg)>;
void SetTextDlgRunner(TextDlgRunner fnRun);
int RunTextDlg(CTextDlg& dlg);
