// One button of the ribbon: a large button (picture over a label of up to two lines), a
// small one (picture beside its label) or an item of a gallery (picture only). It carries
// its command identifier; an insert button, or a decoration-frame item, can be dragged
// onto the canvas once the pointer has moved past the platform's drag distance, so that a
// click stays a click.
#pragma once

#include <QPoint>
#include <QToolButton>

class CMyRibbonBar;

class CRibbonButton : public QToolButton {
    Q_OBJECT
public:
    enum Kind { Large, Small, GalleryItem };

    CRibbonButton(CMyRibbonBar* pRibbon, int nID, const QString& strLabel, Kind kind,
                  QWidget* pParent = nullptr);

    int GetID() const { return m_nID; }
    Kind GetKind() const { return m_kind; }
    // The item's index in its gallery; -1 for a plain button.
    int GetItemIndex() const { return m_nItemIndex; }
    void SetItemIndex(int nIndex) { m_nItemIndex = nIndex; }
    // The label as the ribbon defines it (without the line break of a large button).
    const QString& GetLabel() const { return m_strLabel; }

    // A small button in a panel short of room shows its picture only (its tooltip still
    // names it).
    void SetCompact(bool bCompact);
    bool IsCompact() const { return m_bCompact; }

    // A large button's label broken into its two lines.
    static QString LargeLabelText(const QString& strLabel, bool bDropDown);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    CMyRibbonBar* m_pRibbon;
    int m_nID;
    Kind m_kind;
    QString m_strLabel;
    int m_nItemIndex = -1;
    bool m_bCompact = false;
    QPoint m_ptPress;
    int m_nDragTool = -1; // tool of a drag that may start from the current press
};
