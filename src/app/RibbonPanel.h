// A panel of a ribbon category: its elements side by side (large elements at full height,
// small ones stacked in columns of three) over the panel's name.
#pragma once

#include <QFrame>

#include <vector>

class CRibbonButton;
class CRibbonGallery;
class CRibbonSlider;
class QHBoxLayout;
class QVBoxLayout;

class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonPanel(const QString& strName, QWidget* pParent = nullptr);

    const QString& GetName() const { return m_strName; }

    // A full-height element (large button, gallery).
    void AddLarge(QWidget* pElement);
    // A small element, stacked under the previous one until a column holds three.
    void AddSmall(QWidget* pElement);
    // Starts a new column for the next small element.
    void AddColumnBreak();

    const std::vector<QWidget*>& GetElements() const { return m_elements; }
    // Small buttons without their labels, for a category short of room: column by column
    // (columns of small elements, left to right) or all at once.
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    void SetColumnCompact(int nColumn, bool bCompact);
    bool IsColumnCompact(int nColumn) const;
    void SetCompact(bool bCompact);
    // TRUE when any column shows its pictures only.
    bool IsCompact() const;
    // The width of the columns that still show labels (each as wide as its widest
    // button); 0 when no column has a label left to drop.
    int LabelledWidth() const;
    // The rightmost column that still shows labels; -1 when none does.
    int LastLabelledColumn() const;
    // The gallery or slider of that command in this panel; null when there is none.
    CRibbonGallery* FindGalleryByID(int nID) const;
    CRibbonSlider* FindSliderByID(int nID) const;

private:
    QString m_strName;
    QHBoxLayout* m_pContent;
    QVBoxLayout* m_pColumn = nullptr;
    int m_nColumnCount = 0;
    struct Column {
        std::vector<CRibbonButton*> buttons;
        bool bCompact = false;
    };
    std::vector<Column> m_columns;
    std::vector<QWidget*> m_elements;
};
