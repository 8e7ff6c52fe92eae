/*
 * Lays items out left to right and wraps them into lines, keeping marked neighbours together.
 * Measure gives the size hints from all items on one line and from the widest run. DoLayout does
 * the wrapping for both heightForWidth, which only wants the height, and setGeometry, which also
 * moves the items, so the two agree on where lines break. Both skip items that report themselves
 * empty, so hidden controls take no room. Changes to the entries call invalidate, so that Qt drops
 * sizes it has cached.
 */
#include "platform/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* pParent, int nSpacing, int nLineSpacing)
    : QLayout(pParent)
    , m_nSpacing(nSpacing)
    , m_nLineSpacing(nLineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, though not the widgets in them. takeAt gives null once the list
    // is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::Add(QWidget* pWidget, int nGap, bool bKeepWithNext)
{
    // addWidget wraps the widget in an item and hands it to addItem, so the last entry is the one
    // to fill in.
    addWidget(pWidget);
    m_entries.last().nGap = nGap;
    m_entries.last().bKeepWithNext = bKeepWithNext;
}

void FlowLayout::addItem(QLayoutItem* pItem)
{
    // The gap of -1 makes Gap use the layout's spacing for items that did not come through Add.
    m_entries.append({pItem, -1, false});
    invalidate();
}

int FlowLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QLayoutItem* FlowLayout::itemAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_entries.size() ? m_entries.at(nIndex).item : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_entries.size())
        return nullptr;
    QLayoutItem* item = m_entries.takeAt(nIndex).item;
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int nWidth) const
{
    // A height of 0 will do, since DoLayout reads only the rectangle's left, top and width.
    return DoLayout(QRect(0, 0, nWidth, 0), false);
}

QSize FlowLayout::SizeOf(const QLayoutItem* pItem)
{
    // The maximum is applied last, so it wins over a larger minimum.
    return pItem->sizeHint().expandedTo(pItem->minimumSize()).boundedTo(pItem->maximumSize());
}

FlowLayout::Extent FlowLayout::Measure() const
{
    Extent extent;
    int run = 0;
    bool first = true;
    bool kept = false;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty())
            continue;
        const QSize size = SizeOf(e.item);
        extent.nOneLine += size.width() + (first ? 0 : Gap(e));
        // A run grows only while the item before was kept with this one: widths 40 and 60 with gap
        // 6 give 106 when kept, else the run restarts at 60.
        run = (kept ? run + Gap(e) : 0) + size.width();
        extent.nWidestRun = std::max(extent.nWidestRun, run);
        extent.nTallest = std::max(extent.nTallest, size.height());
        first = false;
        kept = e.bKeepWithNext;
    }
    return extent;
}

QSize FlowLayout::sizeHint() const
{
    const Extent extent = Measure();
    const QMargins m = contentsMargins();
    return QSize(extent.nOneLine + m.left() + m.right(), extent.nTallest + m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The height at a given width is heightForWidth's: the least height is one line's.
    const Extent extent = Measure();
    const QMargins m = contentsMargins();
    return QSize(extent.nWidestRun + m.left() + m.right(), extent.nTallest + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rc)
{
    QLayout::setGeometry(rc);
    DoLayout(rc, true);
}

int FlowLayout::DoLayout(const QRect& rc, bool bApply) const
{
    const QRect area = rc.marginsRemoved(contentsMargins());
    struct Placed {
        QLayoutItem* item;
        QSize size;
        int nGap;
        bool bKeepWithNext;
    };
    QList<Placed> shown;
    for (const Entry& e : m_entries) {
        if (e.item->isEmpty())
            continue;
        QSize size = SizeOf(e.item);
        // An item wider than the whole line gets the line, as far as it can shrink.
        if (size.width() > area.width())
            size.setWidth(std::max(area.width(), e.item->minimumSize().width()));
        // Asked after the width is settled, because a narrowed item, such as a wrapping label, may
        // need more height.
        if (e.item->hasHeightForWidth())
            size.setHeight(std::max(size.height(), e.item->heightForWidth(size.width())));
        shown.append({e.item, size, Gap(e), e.bKeepWithNext});
    }
    // Where each run of items kept together ends (one past its last item).
    QList<int> runEnd(shown.size());
    // Goes backwards so that a kept item takes over the end of the one after it. With three items
    // and only the first kept, the ends are 2, 2, 3. A kept last item simply ends the list.
    for (int k = static_cast<int>(shown.size()) - 1, end = k + 1; k >= 0; --k) {
        if (!shown[k].bKeepWithNext)
            end = k + 1;
        runEnd[k] = end;
    }

    int y = area.top();
    int first = 0; // the current line's first item
    int lineWidth = 0;
    // Closes the line holding items first up to, but not including, last, then moves y below it.
    // The early return keeps an empty line from adding spacing.
    const auto endLine = [&](int last) {
        if (last <= first)
            return;
        int height = 0;
        for (int k = first; k < last; ++k)
            height = std::max(height, shown[k].size.height());
        if (bApply) {
            // What the line leaves at its right end goes before its first right-aligned item.
            int slack = std::max(0, area.width() - lineWidth);
            int x = area.left();
            for (int k = first; k < last; ++k) {
                const Placed& p = shown[k];
                if (k > first)
                    x += p.nGap;
                const Qt::Alignment align = p.item->alignment();
                if (align & Qt::AlignRight) {
                    x += slack;
                    // Spent once: later items on the line follow directly, even if they are
                    // right-aligned too.
                    slack = 0;
                }
                int top = y + (height - p.size.height()) / 2;
                if (align & Qt::AlignTop)
                    top = y;
                else if (align & Qt::AlignBottom)
                    top = y + height - p.size.height();
                p.item->setGeometry(QRect(QPoint(x, top), p.size));
                x += p.size.width();
            }
        }
        y += height + m_nLineSpacing;
        first = last;
        lineWidth = 0;
    };
    const auto widthOf = [&](int from, int to) {
        int w = 0;
        for (int k = from; k < to; ++k)
            w += shown[k].size.width() + (k > from ? shown[k].nGap : 0);
        return w;
    };
    int runStart = 0;
    for (int k = 0; k < shown.size(); ++k) {
        // The item before ended its run just here, so a new run begins.
        if (k == 0 || runEnd[k - 1] == k)
            runStart = k;
        if (k > first) {
            // A run starts a new line when it does not fit whole on this one; a run wider
            // than a line breaks where its next item does not fit.
            const int runWidth = widthOf(runStart, runEnd[k]);
            const bool whole = runWidth <= area.width();
            // A run that fits a line asks for its whole width at its first item and for nothing
            // afterwards, as its room is already assured. With 200 pixels, 50 used, a gap of 6 and
            // a run of 146, the sum is 202, so the whole run moves down even if its first item
            // would fit.
            const int need = !whole ? shown[k].size.width() : (k == runStart ? runWidth : 0);
            if (lineWidth + shown[k].nGap + need > area.width())
                endLine(k);
        }
        // After endLine, first equals k, so the item opening a line adds no gap.
        lineWidth += (k > first ? shown[k].nGap : 0) + shown[k].size.width();
    }
    endLine(static_cast<int>(shown.size()));
    // Each closed line added spacing below itself; the last one's is taken off. Lines of 20 and 24
    // with spacing 4 move y by 52 and use 48.
    const int used = y == area.top() ? 0 : y - area.top() - m_nLineSpacing;
    const QMargins m = contentsMargins();
    return used + m.top() + m.bottom();
}
