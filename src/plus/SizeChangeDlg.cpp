#include "plus/SizeChangeDlg.h"

#include "platform/DialogUnits.h"
#include "platform/FontNames.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

const QString SECTION = QStringLiteral("Last");

// The dialog's size in dialog units.
constexpr int DIALOG_WIDTH = 282;
constexpr int DIALOG_HEIGHT = 50;

// The exclusive upper bound of a ratio.
constexpr float MAX_RATIO = 10.0f;

bool IsRatioInRange(float f)
{
    return f > 0.0f && f < MAX_RATIO;
}

} // namespace

float ReadRatioText(const QString& text)
{
    // The user's locale may use a decimal comma; the ratio is always written with a point.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = text.toUtf8();
    return static_cast<float>(strtod_l(bytes.constData(), nullptr, cLocale));
}

CSizeChangeDlg::CSizeChangeDlg(QWidget* pParent)
    : QDialog(pParent)
{
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    dialogFont.setPointSize(10);
    setFont(dialogFont);
    setWindowTitle(QStringLiteral("率を指定して拡縮"));
    const double f = DialogUnitFactor(dialogFont);
    const auto place = [this, f](QWidget* w, int x, int y, int cx, int cy) {
        w->setParent(this);
        w->setGeometry(DialogUnitRect(f, x, y, cx, cy));
    };
    const auto label = [&place](const QString& text, int x, int y, int cx) {
        place(new QLabel(text), x, y, cx, 8);
    };
    const auto edit = [&place](int x) {
        auto* e = new QLineEdit;
        e->setAlignment(Qt::AlignCenter);
        place(e, x, 22, 50, 12);
        return e;
    };

    label(QStringLiteral("水平方向："), 21, 24, 34);
    m_pEditH = edit(57);
    label(QStringLiteral("垂直方向："), 126, 24, 34);
    m_pEditV = edit(163);
    m_pOk = new QPushButton(QStringLiteral("実行(&G)"));
    place(m_pOk, 187, 2, 50, 18);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QStringLiteral("中止(&C)"));
    place(m_pCancel, 237, 2, 40, 18);
    m_pCancel->setAutoDefault(false);
    label(QStringLiteral("拡大または縮小する率を指定して「実行」をクリックしてください。"), 11, 7, 162);
    label(QStringLiteral("※ 0.00 < 拡縮率 <10.00"), 22, 37, 78);
    label(QStringLiteral("※ 1 のときは、何もしません。"), 113, 37, 77);
    // The labels' texts are longer than their template boxes in some fonts: they may run on.
    for (QLabel* l : findChildren<QLabel*>())
        l->adjustSize();
    setFixedSize(DialogUnitRect(f, 0, 0, DIALOG_WIDTH, DIALOG_HEIGHT).size());

    connect(m_pOk, &QPushButton::clicked, this, &CSizeChangeDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CSizeChangeDlg::reject);
    OnInitDialog();
}

BOOL CSizeChangeDlg::OnInitDialog()
{
    m_pEditH->setText(Profile::GetString(SECTION, QStringLiteral("RituH")));
    m_pEditV->setText(Profile::GetString(SECTION, QStringLiteral("RituV")));
    return TRUE;
}

BOOL CSizeChangeDlg::OnOK()
{
    const float fH = ReadRatioText(m_pEditH->text());
    const float fV = IsRatioInRange(fH) ? ReadRatioText(m_pEditV->text()) : 0.0f;
    QLineEdit* failed = !IsRatioInRange(fH) ? m_pEditH : !IsRatioInRange(fV) ? m_pEditV : nullptr;
    if (failed) {
        failed->setFocus();
        ShowMessage(30074, this, failed->text() + QStringLiteral("\n"), MB_ICONERROR);
        return FALSE;
    }
    m_fRatioH = fH;
    m_fRatioV = fV;
    return TRUE;
}

void CSizeChangeDlg::accept()
{
    if (OnOK())
        QDialog::accept();
}
