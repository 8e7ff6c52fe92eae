/*
 * Turns a ribbon category into a checkable text button, and a left double click on it into the
 * doubleClicked signal.
 */
#include "app/RibbonTab.h"

#include "app/RibbonCategory.h"

#include <QMouseEvent>

CRibbonTab::CRibbonTab(CRibbonCategory* pCategory, QWidget* pParent)
    : QToolButton(pParent), m_pCategory(pCategory)
{
    setObjectName(pCategory->GetContextID() != 0 ? QStringLiteral("RibbonContextTab")
                                                 : QStringLiteral("RibbonTab"));
    setText(pCategory->GetName());
    setCheckable(true);
    // Unchecks the other tabs under the same parent when this one is checked.
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void CRibbonTab::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        emit doubleClicked();
        return;
    }
    QToolButton::mouseDoubleClickEvent(pEvent);
}
