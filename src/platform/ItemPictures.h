// The pictures of item cells as the style draws them, kept by everything the drawing follows
// from, and shown again by copying. Laying out and shaping a cell's text takes the style
// several passes; a page of the property pane shows the same names in the same looks
// every time it comes back, and a page made ready out of sight draws them for the page
// the user will see.
#pragma once

#include <QBrush>

#include <memory>

class QPainter;
class QStyleOptionViewItem;

class CItemPictures {
public:
    CItemPictures();
    ~CItemPictures();

    // The cell `look` (an item's option as the delegate makes it) drawn as the style's
    // item control draws it, over `beneath`, the view's fill under the cell.
    void Draw(QPainter* painter, const QStyleOptionViewItem& look, const QBrush& beneath);
    // How many pictures are kept.
    int Count() const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_pKept;
};
