/*
 * Lays out a label, a minus button, a slider and a plus button in one row and reports moves by the
 * control's ID. The QSlider holds the only copy of the position: the buttons and SetPos change its
 * value, and GetPos reads it back. Its valueChanged signal becomes positionChanged unless
 * m_bSetting is up, which SetPos raises around its own change.
 */
#include "app/RibbonSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

CRibbonSlider::CRibbonSlider(int nID, const QString& strLabel, int nMin, int nMax, int nPos,
                             int nWidth, QWidget* pParent)
    : QWidget(pParent), m_nID(nID)
{
    setObjectName(QStringLiteral("RibbonSlider"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    m_pLabel = new QLabel(strLabel, this);
    m_pLabel->setMinimumWidth(44);
    m_pMinus = new QToolButton(this);
    m_pMinus->setObjectName(QStringLiteral("RibbonSliderZoom"));
    m_pMinus->setText(QStringLiteral("−"));
    m_pMinus->setAutoRaise(true);
    m_pMinus->setFocusPolicy(Qt::NoFocus);
    m_pMinus->setFixedSize(18, 18);
    m_pPlus = new QToolButton(this);
    m_pPlus->setObjectName(QStringLiteral("RibbonSliderZoom"));
    m_pPlus->setText(QStringLiteral("+"));
    m_pPlus->setAutoRaise(true);
    m_pPlus->setFocusPolicy(Qt::NoFocus);
    m_pPlus->setFixedSize(18, 18);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setRange(nMin, nMax);
    // The range goes in first, since QSlider clamps a value to the range in force: under its
    // default 0..99 a start of 150 would become 99. The handler below is not connected yet, so the
    // start position is not reported.
    m_pSlider->setValue(nPos);
    m_pSlider->setFixedWidth(nWidth);
    m_pSlider->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pMinus);
    layout->addWidget(m_pSlider);
    layout->addWidget(m_pPlus);
    setFixedHeight(22);
    setToolTip(strLabel);

    connect(m_pSlider, &QSlider::valueChanged, this, [this] {
        if (!m_bSetting)
            emit positionChanged(m_nID);
    });
    // At either end QSlider clamps the step back to the same value, so nothing is emitted.
    connect(m_pMinus, &QToolButton::clicked, this, [this] { m_pSlider->setValue(m_pSlider->value() - 1); });
    connect(m_pPlus, &QToolButton::clicked, this, [this] { m_pSlider->setValue(m_pSlider->value() + 1); });
}

int CRibbonSlider::GetPos() const
{
    return m_pSlider->value();
}

void CRibbonSlider::SetPos(int nPos, bool bRedraw)
{
    // valueChanged is delivered inside setValue, so the flag has to cover just that call.
    m_bSetting = true;
    m_pSlider->setValue(nPos);
    m_bSetting = false;
    if (bRedraw)
        m_pSlider->repaint();
}

int CRibbonSlider::GetRangeMin() const
{
    return m_pSlider->minimum();
}

int CRibbonSlider::GetRangeMax() const
{
    return m_pSlider->maximum();
}
