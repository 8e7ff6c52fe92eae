// A category (tab) of the ribbon: its name and its panels, left to right. A context
// category carries the identifier by which it is shown and hidden.
#pragma once

#include <QWidget>

#include <vector>

class CRibbonPanel;
class QHBoxLayout;

class CRibbonCategory : public QWidget {
    Q_OBJECT
public:
    CRibbonCategory(const QString& strName, int nContextID, QWidget* pParent = nullptr);

    const QString& GetName() const { return m_strName; }
    // 0 for an ordinary category.
    int GetContextID() const { return m_nContextID; }

    CRibbonPanel* AddPanel(const QString& strName);
    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    CRibbonPanel* GetPanel(int nIndex) const;

    // Drops the labels of the small buttons column by column, only while the labelled
    // columns do not fit the width, from the panel whose labels are widest, at its right
    // end; restores them when there is room.
    void AdaptToWidth(int nWidth);
    // The width the panels need as they are now.
    int RequiredWidth() const;

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QString m_strName;
    int m_nContextID;
    QHBoxLayout* m_pLayout;
    std::vector<CRibbonPanel*> m_panels;
};
