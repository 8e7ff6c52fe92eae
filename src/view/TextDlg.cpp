/*
 * Runs a modal editor for one object's text. The caller fills m_strText, RunTextDlg loads it into
 * the box, and accept converts the box's text back to stored form, closing only once the size and
 * character checks pass. The counter uses the same conversion as accept, so both measure the same
 * bytes.
 */
#include "view/TextDlg.h"

#include "document/Records.h"
#include "edit/InPlaceText.h"
#include "platform/MessageBox.h"
#include "platform/PasteGuard.h"
#include "platform/UnkeptText.h"
#include "platform/WindowFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

TextDlgRunner& Runner()
{
    // Built on first use, so a runner can be set at any time; it starts empty, which means exec.
    static TextDlgRunner s_fnRun;
    return s_fnRun;
}

// The dialog's size in dialog units turned into pixels of its font.
QSize DialogUnits(const QFontMetrics& fm, int cx, int cy)
{
    // A unit is a quarter of the average character width and an eighth of the height: with 8 by 16
    // pixel characters, 218 by 127 units give 436 by 254 pixels.
    return QSize(cx * fm.averageCharWidth() / 4, cy * fm.height() / 8);
}

} // namespace

CTextDlg::CTextDlg(QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("テキストの編集"));
    setSizeGripEnabled(true);
    QFont font(QString::fromUtf8("メイリオ"));
    font.setPointSize(12);
    setFont(font);

    m_pCounter = new QLabel(QStringLiteral("( 123 )"), this);
    m_pOk = new QPushButton(QString::fromUtf8("保存終了(&S)"), this);
    m_pCancel = new QPushButton(QString::fromUtf8("中止(&C)"), this);
    m_pOk->setDefault(true);
    m_pEdit = new PasteGuard<QPlainTextEdit>(this);
    m_pEdit->setObjectName(QStringLiteral("1000"));
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pEdit->setTabChangesFocus(true);
    m_pEdit->installEventFilter(this);

    // The counter and the buttons make one row over the box.
    const int nRow = m_pOk->sizeHint().height();
    const int nButton = std::max(m_pOk->sizeHint().width(), m_pCancel->sizeHint().width());
    m_pCounter->setGeometry(5, 5, 3 * nButton, nRow);
    m_pOk->setGeometry(5 + 3 * nButton + 5, 5, nButton, nRow);
    m_pCancel->setGeometry(5 + 4 * nButton + 10, 5, nButton, nRow);
    m_pEdit->move(5, 5 + nRow + 5);
    // The row needs three button widths for the counter, two for the buttons and four 5-pixel
    // gaps, hence 5 * nButton + 20.
    setMinimumSize(5 * nButton + 20, 4 * nRow + 20);
    resize(DialogUnits(fontMetrics(), 218, 127).expandedTo(minimumSize()));

    connect(m_pEdit, &QPlainTextEdit::textChanged, this, &CTextDlg::UpdateCounter);
    connect(m_pOk, &QPushButton::clicked, this, &CTextDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CTextDlg::reject);
}

void CTextDlg::OnInitDialog()
{
    m_pEdit->setPlainText(EditorTextOf(m_strText));
    UpdateCounter();
    m_pEdit->setFocus(Qt::OtherFocusReason);
    // Its size in dialog units of a large font is wider than a small screen.
    FitWindowToScreen(this);
}

void CTextDlg::UpdateCounter()
{
    // Counts stored bytes, not characters: a two-byte kana, a line break (CR LF) and one ASCII
    // letter make 5.
    m_pCounter->setText(DialogCountText(static_cast<int>(StoredTextOf(m_pEdit->toPlainText()).size())));
}

void CTextDlg::accept()
{
    const QString text = m_pEdit->toPlainText();
    // Assigned before the checks, so a refused text stays here while the dialog is open; read it
    // only after an accepted result.
    m_strText = StoredTextOf(text);
    if (m_strText.size() > MAX_TEXT_BYTES) {
        ShowMessage(30008, this, QString(), MB_OK | MB_ICONERROR);
        m_pEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Takes the box's own text, because the stored form no longer shows which characters were
    // lost.
    if (!ConfirmUnkeptCharacters(this, text)) {
        m_pEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

void CTextDlg::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    const QPoint topLeft = m_pEdit->pos();
    m_pEdit->resize(std::max(0, width() - topLeft.x() - 5), std::max(0, height() - topLeft.y() - 5));
}

bool CTextDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEdit && pEvent->type() == QEvent::FocusIn)
        UpdateCounter();
    // The focus event is passed on, so the box still handles it.
    return QDialog::eventFilter(pWatched, pEvent);
}

void SetTextDlgRunner(TextDlgRunner fnRun)
{
    Runner() = std::move(fnRun);
}

int RunTextDlg(CTextDlg& dlg)
{
    dlg.OnInitDialog();
    if (Runner())
        return Runner()(dlg);
    return dlg.exec();
}
