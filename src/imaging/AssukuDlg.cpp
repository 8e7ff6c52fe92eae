/*
 * Builds a fixed-size modal dialog in code and returns the quality picked in it. The constructor
 * creates and connects the controls before it loads the stored value, because loading already
 * moves the slider and so writes to the label. On acceptance the slider's position goes to
 * m_nQuality and to the profile, where the next dialog finds it.
 */
#include "imaging/AssukuDlg.h"

#include "imaging/DialogUnits.h"
#include "platform/Profile.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

const QString SECTION = QStringLiteral("Last");
const QString KEY = QStringLiteral("Quality");

} // namespace

CAssukuDlg::CAssukuDlg(QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("画質設定"));
    QFont font(QStringLiteral("Meiryo UI"));
    font.setPointSize(10);
    setFont(font);
    const QFontMetrics fm(font);
    // Takes dialog units. The widgets are made without a parent, so setParent here is what hands
    // them to the dialog for deletion.
    const auto place = [this, &fm](QWidget* w, int x, int y, int cx, int cy) {
        w->setParent(this);
        w->setGeometry(DialogUnitRect(fm, x, y, cx, cy));
    };
    const auto label = [&place](const char* text, int x, int y, int cx, Qt::Alignment align = Qt::AlignLeft) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, x, y, cx, 8);
        return l;
    };

    m_pOk = new QPushButton(QString::fromUtf8("決定(&S)"));
    place(m_pOk, 108, 2, 51, 20);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(QString::fromUtf8("中止(&C)"));
    place(m_pCancel, 159, 2, 51, 20);
    label("画質：", 8, 40, 20);
    m_pSlider = new QSlider(Qt::Horizontal);
    place(m_pSlider, 28, 39, 159, 15);
    m_pValue = label("100", 192, 40, 20);
    label("10", 25, 57, 20, Qt::AlignHCenter);
    label("100", 171, 57, 20, Qt::AlignHCenter);
    label("低画質　←・→　高画質", 73, 57, 75);
    for (int i = 0; i < 10; ++i) {
        const int value = 10 * (i + 1);
        auto* button = new QPushButton(QString::number(value));
        place(button, 26 + 16 * i, 25, 16, 14);
        // value is captured by copy: the loop's variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, value] { OnPreset(value); });
        m_apPreset[static_cast<size_t>(i)] = button;
    }
    const QRect size = DialogUnitRect(fm, 0, 0, 212, 72);
    setFixedSize(size.width(), size.height());

    connect(m_pOk, &QPushButton::clicked, this, &CAssukuDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CAssukuDlg::reject);
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { OnHScroll(); });
    OnInitDialog();
}

BOOL CAssukuDlg::OnInitDialog()
{
    const int stored = Profile::GetInt(SECTION, KEY, 100);
    // The range comes first: in the slider's default range of 0 to 99 a stored 100 would be cut to
    // 99.
    m_pSlider->setRange(10, 100);
    m_pSlider->setValue(stored);
    // A stored number outside the range is shown as it was stored; the slider stands at
    // the nearer end.
    m_pValue->setText(QString::number(stored));
    return TRUE;
}

void CAssukuDlg::OnHScroll()
{
    m_pValue->setText(QString::number(m_pSlider->value()));
}

void CAssukuDlg::OnPreset(int nValue)
{
    m_pSlider->setValue(nValue);
    // Needed although the slider updates the label: with a stored 5 the slider already stands at
    // 10, so preset 10 emits no valueChanged and the label would keep showing 5.
    m_pValue->setText(QString::number(nValue));
}

void CAssukuDlg::OnOK()
{
    m_nQuality = m_pSlider->value();
    Profile::WriteInt(SECTION, KEY, m_nQuality);
}

void CAssukuDlg::accept()
{
    // Before the base call, so that m_nQuality is set when exec returns.
    OnOK();
    QDialog::accept();
}

int CAssukuDlg::AskQuality(QWidget* pParent)
{
    CAssukuDlg dlg(pParent);
    // 0 cannot be mistaken for a choice, as the slider starts at 10.
    return dlg.exec() == QDialog::Accepted ? dlg.m_nQuality : 0;
}
