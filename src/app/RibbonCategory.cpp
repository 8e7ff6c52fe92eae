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
    // Labels go one column at a time, only while the labelled columns do not fit, each
    // time from the panel whose labels take the most width (the rightmost of equals), at
    // that panel's right end: no panel is left with pictures only while another keeps
    // long labels. The order does not depend on the width, so a narrower window takes
    // more of them and a wider one gives them back in turn.
    while (RequiredWidth() > nWidth) {
        CRibbonPanel* widest = nullptr;
        int most = 0;
        for (CRibbonPanel* panel : m_panels) {
            const int labelled = panel->LabelledWidth();
            if (labelled > 0 && labelled >= most) {
                widest = panel;
                most = labelled;
            }
        }
        if (!widest)
            break;
        widest->SetColumnCompact(widest->LastLabelledColumn(), true);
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
