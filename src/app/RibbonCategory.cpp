#include "app/RibbonCategory.h"

#include "app/RibbonPanel.h"

#include <QHBoxLayout>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace {
// Layouts keep their size hints until invalidated; nested column layouts included.
void InvalidateAll(QLayout* layout)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i)
        InvalidateAll(layout->itemAt(i)->layout());
    layout->invalidate();
}
} // namespace

CRibbonCategory::CRibbonCategory(const QString& strName, int nContextID, QWidget* pParent)
    : QWidget(pParent), m_strName(strName), m_nContextID(nContextID)
{
    setObjectName(QStringLiteral("RibbonCategory"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(2, 2, 2, 2);
    m_pLayout->setSpacing(0);
    m_pLayout->addStretch(1);
    // The window's width decides; the panels adapt to it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

CRibbonPanel* CRibbonCategory::AddPanel(const QString& strName)
{
    auto* panel = new CRibbonPanel(strName, this);
    m_pLayout->insertWidget(m_pLayout->count() - 1, panel);
    m_panels.push_back(panel);
    return panel;
}

CRibbonPanel* CRibbonCategory::GetPanel(int nIndex) const
{
    return (nIndex >= 0 && nIndex < GetPanelCount()) ? m_panels[nIndex] : nullptr;
}

namespace {
int PanelWidth(CRibbonPanel* panel)
{
    InvalidateAll(panel->layout());
    return panel->layout()->totalSizeHint().width();
}
} // namespace

int CRibbonCategory::RequiredWidth() const
{
    const QMargins margins = m_pLayout->contentsMargins();
    int width = margins.left() + margins.right();
    for (CRibbonPanel* panel : m_panels)
        width += PanelWidth(panel);
    return width;
}

void CRibbonCategory::AdaptToWidth(int nWidth)
{
    for (CRibbonPanel* panel : m_panels)
        panel->SetCompact(false);
    // A panel shows its labels or none of them: a panel with some columns labelled and
    // some not reads as a fault. Panels give up their labels only while the labelled
    // ones do not fit.
    std::vector<std::pair<CRibbonPanel*, int>> gains = PanelGains();
    int excess = RequiredWidth() - nWidth;
    while (excess > 0 && !gains.empty()) {
        const auto chosen = ChoosePanel(gains, excess);
        chosen->first->SetCompact(true);
        excess -= chosen->second;
        gains.erase(chosen);
    }
    InvalidateAll(m_pLayout);
}

std::vector<std::pair<CRibbonPanel*, int>> CRibbonCategory::PanelGains() const
{
    std::vector<std::pair<CRibbonPanel*, int>> gains;
    for (CRibbonPanel* panel : m_panels) {
        const int full = PanelWidth(panel);
        panel->SetCompact(true);
        const int gain = full - PanelWidth(panel);
        panel->SetCompact(false);
        if (gain > 0)
            gains.emplace_back(panel, gain);
    }
    return gains;
}

std::vector<std::pair<CRibbonPanel*, int>>::iterator
CRibbonCategory::ChoosePanel(std::vector<std::pair<CRibbonPanel*, int>>& gains, int nExcess)
{
    // The panel that gives back the least while still making the rest fit keeps the most
    // labels; when none is enough alone, the one that gives back the most goes first.
    auto best = gains.end();
    for (auto it = gains.begin(); it != gains.end(); ++it)
        if (it->second >= nExcess && (best == gains.end() || it->second < best->second))
            best = it;
    if (best != gains.end())
        return best;
    return std::max_element(gains.begin(), gains.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
}

QSize CRibbonCategory::minimumSizeHint() const
{
    return QSize(0, QWidget::minimumSizeHint().height());
}

void CRibbonCategory::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (pEvent->size().width() != pEvent->oldSize().width())
        AdaptToWidth(pEvent->size().width());
}
