/*
 * Lets the user choose a text, a face, bold and italic, and carries the choice from one opening to
 * the next in the settings. The constructor sets the font, lays the controls out by it and then
 * fills them from the settings, so each step needs the one before. Accepting refuses an empty
 * text; otherwise it writes the controls' values to the same keys and to the public members the
 * caller reads.
 */
#include "plus/CharDlg.h"

#include "platform/BalloonTip.h"
#include "platform/DialogUnits.h"
#include "platform/FontNames.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

const QString LAST = QStringLiteral("Last");

// The toggles' pictures: a dark letter on a clear ground, as the editor's text toolbars
// show bold and italic.
QIcon LetterIcon(const QString& letter, bool bBold, bool bItalic)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    font.setBold(bBold);
    font.setItalic(bItalic);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 70));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// The list's first family that begins with the name, any case; -1 when none does.
int FindFamily(const QFontComboBox* list, const QString& name)
{
    // Every string begins with the empty one, so without this test an empty name would pick the
    // first family.
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(name, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

CCharDlg::CCharDlg(QWidget* pParent) : QDialog(pParent)
{
    // Set before BuildControls(), which takes the dialog unit factor from this font.
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    dialogFont.setPointSize(11);
    setFont(dialogFont);
    setWindowTitle(QStringLiteral("1文字入力"));
    BuildControls();
    OnInitDialog();
    AttachDialogTips(this);
}

void CCharDlg::BuildControls()
{
    // Rows in dialog units; across, every text gets the width its font needs (the faces
    // standing in for the documents' ones run wider).
    const double f = DialogUnitFactor(font());
    const auto U = [f](int x, int y, int w, int h) { return DialogUnitRect(f, x, y, w, h); };
    const auto Label = [this](const QString& text, const QRect& rc) {
        auto* label = new QLabel(text, this);
        // Only the position and height of rc count here; the width comes from the text, so callers
        // pass 0.
        label->setGeometry(rc.x(), rc.y(), label->sizeHint().width(), rc.height());
        return label;
    };
    const int gap = U(0, 0, 3, 0).width();

    QLabel* label = Label(QStringLiteral("セットする文字："), U(5, 5, 0, 12));
    m_edit = new QLineEdit(this);
    m_edit->setGeometry(QRect(label->geometry().right() + gap, U(0, 5, 0, 0).y(), U(0, 0, 30, 0).width(),
                              U(0, 0, 0, 12).height()));
    m_edit->setAlignment(Qt::AlignCenter);

    m_btnBold = new QPushButton(this);
    m_btnBold->setCheckable(true);
    m_btnBold->setIcon(LetterIcon(QStringLiteral("B"), true, false));
    m_btnBold->setToolTip(QStringLiteral("【ボールド】\n太字と普通を切替えます"));
    m_btnItalic = new QPushButton(this);
    m_btnItalic->setCheckable(true);
    m_btnItalic->setIcon(LetterIcon(QStringLiteral("I"), false, true));
    m_btnItalic->setToolTip(QStringLiteral("【イタリック】\n斜めの字体と普通を切替えます"));
    m_btnOk = new QPushButton(QStringLiteral("決定(&S)"), this);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &CCharDlg::accept);
    // Push buttons in a dialog are auto-default, so Enter on a focused toggle would press it
    // instead of the OK button.
    for (QPushButton* button : {m_btnBold, m_btnItalic})
        button->setAutoDefault(false);

    QLabel* fontLabel = Label(QStringLiteral("フォント："), U(5, 22, 0, 13));
    m_cmbFont = new QFontComboBox(this);
    // A font combo box is editable by default, and accept() would then take whatever was typed as
    // the face.
    m_cmbFont->setEditable(false);

    QLabel* note1 = Label(QStringLiteral("※ 複数ブロックで構成される文字は最初のブロックのみとなります。"), U(8, 38, 0, 9));
    QLabel* note2 = Label(QStringLiteral("(例)「0」「A」は 2ブロック、「8」は 3ブロックになります。"), U(14, 48, 0, 9));

    // The 100 units after the edit box make room for the buttons: 18 + 18 + 50 wide and 4 of
    // margin are 90, so with the 6 added last at least 16 stay clear, rounding aside.
    const int width = std::max({note1->geometry().right(), note2->geometry().right(),
                                m_edit->geometry().right() + U(0, 0, 100, 0).width()})
        + U(0, 0, 6, 0).width();
    // The buttons stand at the right edge, the font list fills the row after its label.
    const QRect ok = U(0, 2, 50, 16);
    // The buttons are placed from right to left, each ending where the one before begins, so the
    // order of these lines matters.
    m_btnOk->setGeometry(width - U(0, 0, 4, 0).width() - ok.width(), ok.y(), ok.width(), ok.height());
    const QRect toggle = U(0, 2, 18, 16);
    m_btnItalic->setGeometry(m_btnOk->x() - toggle.width(), toggle.y(), toggle.width(), toggle.height());
    m_btnBold->setGeometry(m_btnItalic->x() - toggle.width(), toggle.y(), toggle.width(), toggle.height());
    const QRect row = U(0, 21, 0, 13);
    m_cmbFont->setGeometry(fontLabel->geometry().right() + gap, row.y(),
                           m_btnOk->geometry().right() - fontLabel->geometry().right() - gap, row.height());
    setFixedSize(width, U(0, 0, 0, 60).height());
}

void CCharDlg::OnInitDialog()
{
    m_edit->setText(Profile::GetString(LAST, QStringLiteral("CharMoji")));
    m_strFont = Profile::GetString(LAST, QStringLiteral("CharFont"), QStringLiteral("Meiryo UI"));
    // A face of another platform is not in the list: the family that stands in for it is.
    int index = FindFamily(m_cmbFont, m_strFont);
    if (index < 0)
        index = FindFamily(m_cmbFont, FontNames::ResolveFamily(m_strFont));
    if (index >= 0)
        m_cmbFont->setCurrentIndex(index);
    m_btnBold->setChecked(Profile::GetInt(LAST, QStringLiteral("CharBold"), 0) != 0);
    m_btnItalic->setChecked(Profile::GetInt(LAST, QStringLiteral("CharItalic"), 0) != 0);
}

void CCharDlg::accept()
{
    m_strText = m_edit->text();
    // Nothing is saved yet and the dialog stays open, though m_strText is already overwritten. The
    // text is not trimmed: a single space passes.
    if (m_strText.isEmpty()) {
        ShowMessage(30311, this, QString(), MB_ICONERROR);
        m_edit->setFocus();
        return;
    }
    Profile::WriteString(LAST, QStringLiteral("CharMoji"), m_strText);
    m_strFont = m_cmbFont->currentText();
    Profile::WriteString(LAST, QStringLiteral("CharFont"), m_strFont);
    m_bBold = m_btnBold->isChecked();
    m_bItalic = m_btnItalic->isChecked();
    Profile::WriteInt(LAST, QStringLiteral("CharBold"), m_bBold);
    Profile::WriteInt(LAST, QStringLiteral("CharItalic"), m_bItalic);
    // Comes last, because it ends the dialog and the caller then reads the members set above.
    QDialog::accept();
}
