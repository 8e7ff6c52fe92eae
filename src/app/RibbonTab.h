// The tab of one ribbon category. A double click minimises or restores the ribbon.
#pragma once

#include <QToolButton>

class CRibbonCategory;

class CRibbonTab : public QToolButton {
    Q_OBJECT
public:
    CRibbonTab(CRibbonCategory* pCategory, QWidget* pParent = nullptr);

    CRibbonCategory* GetCategory() const { return m_pCategory; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    CRibbonCategory* m_pCategory;
};
