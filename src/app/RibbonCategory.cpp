#include "app/RibbonCategory.h"

#include "app/RibbonPanel.h"

#include <QHBoxLayout>
#include <QResizeEvent>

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
    // Labels go column by column from the right end, where the panels lack the room, and
    // only while the labelled columns do not fit: a narrower window takes more of them, a
    // wider one gives them back in turn, and no panel loses labels it has room for.
    for (auto it = m_panels.rbegin(); it != m_panels.rend() && RequiredWidth() > nWidth; ++it) {
        CRibbonPanel* panel = *it;
        for (int col = panel->GetColumnCount() - 1; col >= 0 && RequiredWidth() > nWidth; --col)
            panel->SetColumnCompact(col, true);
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
