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
    if (RequiredWidth() <= nWidth) {
        InvalidateAll(m_pLayout);
        return;
    }
    // What each column of small buttons gives back without its labels; the widest go
    // first, so that as many labels as possible stay.
    struct Gain {
        CRibbonPanel* panel;
        int column;
        int gain;
    };
    std::vector<Gain> gains;
    for (CRibbonPanel* panel : m_panels) {
        const int full = PanelWidth(panel);
        for (int c = 0; c < panel->GetColumnCount(); ++c) {
            panel->SetColumnCompact(c, true);
            const int gain = full - PanelWidth(panel);
            panel->SetColumnCompact(c, false);
            if (gain > 0)
                gains.push_back({panel, c, gain});
        }
    }
    std::stable_sort(gains.begin(), gains.end(), [](const Gain& a, const Gain& b) { return a.gain > b.gain; });
    for (const Gain& g : gains) {
        if (RequiredWidth() <= nWidth)
            break;
        g.panel->SetColumnCompact(g.column, true);
    }
    InvalidateAll(m_pLayout);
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
