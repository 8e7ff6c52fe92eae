#include "plus/SizeChangeDlg.h"

#include "platform/DialogUnits.h"
#include "platform/FontNames.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

const QString SECTION = QStringLiteral("Last");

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
    const double value = strtod_l(bytes.constData(), nullptr, cLocale);
    // Beyond the range of a float it is infinitely large: out of range either way.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), float(value > 0 ? 1 : -1));
    return static_cast<float>(value);
}

CSizeChangeDlg::CSizeChangeDlg(QWidget* pParent)
    : QDialog(pParent)
{
    QFont dialogFont(FontNames::ResolveFamily(QStringLiteral("Meiryo UI")));
    dialogFont.setPointSize(10);
    setFont(dialogFont);
    setWindowTitle(QStringLiteral("率を指定して拡縮"));
    // The controls keep the order and rows of the editor's dialog template; a layout
    // sizes them, since Japanese text in the fonts at hand is wider than the template's
    // boxes.
    const double f = DialogUnitFactor(dialogFont);
    const auto edit = [f]() {
        auto* e = new QLineEdit;
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(DialogUnitRect(f, 0, 0, 50, 12).width());
        return e;
    };
    m_pEditH = edit();
    m_pEditV = edit();
    m_pOk = new QPushButton(QStringLiteral("実行(&G)"));
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QStringLiteral("中止(&C)"));
    m_pCancel->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("拡大または縮小する率を指定して「実行」をクリックしてください。")));
    top->addStretch();
    top->addWidget(m_pOk);
    top->addWidget(m_pCancel);
    top->setSpacing(0);
    auto* fields = new QHBoxLayout;
    fields->addSpacing(DialogUnitRect(f, 0, 0, 10, 0).width());
    fields->addWidget(new QLabel(QStringLiteral("水平方向：")));
    fields->addWidget(m_pEditH);
    fields->addSpacing(DialogUnitRect(f, 0, 0, 19, 0).width());
    fields->addWidget(new QLabel(QStringLiteral("垂直方向：")));
    fields->addWidget(m_pEditV);
    fields->addStretch();
    auto* notes = new QHBoxLayout;
    notes->addSpacing(DialogUnitRect(f, 0, 0, 11, 0).width());
    notes->addWidget(new QLabel(QStringLiteral("※ 0.00 < 拡縮率 <10.00")));
    notes->addSpacing(DialogUnitRect(f, 0, 0, 13, 0).width());
    notes->addWidget(new QLabel(QStringLiteral("※ 1 のときは、何もしません。")));
    notes->addStretch();
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(top);
    rows->addLayout(fields);
    rows->addLayout(notes);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    // The fields come first when tabbing, as in the template, whatever the rows' order.
    setTabOrder(m_pEditH, m_pEditV);
    setTabOrder(m_pEditV, m_pOk);
    setTabOrder(m_pOk, m_pCancel);

    connect(m_pOk, &QPushButton::clicked, this, &CSizeChangeDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CSizeChangeDlg::reject);
    OnInitDialog();
}

BOOL CSizeChangeDlg::OnInitDialog()
{
    m_pEditH->setText(Profile::GetString(SECTION, QStringLiteral("RituH")));
    m_pEditV->setText(Profile::GetString(SECTION, QStringLiteral("RituV")));
    // The horizontal ratio is typed first, over the stored text.
    m_pEditH->setFocus();
    m_pEditH->selectAll();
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
