// A row of controls that wraps: its controls stand left to right, each at the size it
// asks for, and one that would reach past the right edge starts a new line. A narrow or
// scaled window thus gets more lines of controls rather than controls too small for
// their texts. A control can be kept on one line with the next (a label and the field it
// names, a set of radio buttons).
#pragma once

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
public:
    // nSpacing: the room between controls on a line; nLineSpacing: between lines.
    explicit FlowLayout(QWidget* pParent = nullptr, int nSpacing = 6, int nLineSpacing = 4);
    ~FlowLayout() override;

    // Adds pWidget nGap pixels after the control before it on its line (the layout's
    // spacing when nGap is negative; no room at the start of a line). With bKeepWithNext
    // the next control stands on the same line, unless the two are wider than a line.
    void Add(QWidget* pWidget, int nGap = -1, bool bKeepWithNext = false);

    // An item aligned with Qt::AlignRight goes, with the items after it on its line, to
    // the line's right end; Qt::AlignTop or Qt::AlignBottom place an item lower than its
    // line at the line's top or foot (centred otherwise).
    void addItem(QLayoutItem* pItem) override;
    int count() const override;
    QLayoutItem* itemAt(int nIndex) const override;
    QLayoutItem* takeAt(int nIndex) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int nWidth) const override;
    // Every item on one line.
    QSize sizeHint() const override;
    // The widest item (or items kept together), one line high.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rc) override;

private:
    struct Entry {
        QLayoutItem* item;
        int nGap;
        bool bKeepWithNext;
    };
    int Gap(const Entry& e) const { return e.nGap < 0 ? m_nSpacing : e.nGap; }
    static QSize SizeOf(const QLayoutItem* pItem);
    struct Extent {
        int nOneLine = 0;   // every item on one line
        int nWidestRun = 0; // the widest item or items kept together
        int nTallest = 0;
    };
    Extent Measure() const;
    // Lays the items out in rc (only measures unless bApply) and gives the height used.
    int DoLayout(const QRect& rc, bool bApply) const;

    QList<Entry> m_entries;
    int m_nSpacing;
    int m_nLineSpacing;
};
