/*
 * Lays a gallery's items out as a scrolling grid in a popup window with an optional grip at its
 * foot. Rebuild replaces the grid and works out the size for up to six rows; Popup then fits that
 * size and position to the screen and the editor's window. Popup may narrow the width limits and
 * turn on sideways scrolling, so Rebuild has to run before the next opening to reset both.
 * Dragging the grip changes the height through eventFilter.
 */
#include "app/RibbonGalleryPalette.h"

#include "app/RibbonButton.h"
#include "app/RibbonGallery.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int GRIP_HEIGHT = 9;
constexpr int MAX_ROWS_SHOWN = 6;
}

// Made without a parent, it is deleted by the gallery's destructor.
CRibbonGalleryPalette::CRibbonGalleryPalette(CRibbonGallery* pGallery)
    : QFrame(nullptr, Qt::Popup), m_pGallery(pGallery)
{
    setObjectName(QStringLiteral("RibbonGalleryPalette"));
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral(
        "#RibbonGalleryPalette { background: #FFFFFF; border: 1px solid #A0A0A0; }"
        "#RibbonGalleryPaletteGrip { background: #F0F0F0; border-top: 1px solid #D0D0D0; }"
        "QToolButton#RibbonGalleryItem { border: 1px solid transparent; border-radius: 2px; }"
        "QToolButton#RibbonGalleryItem:hover { background: #DDEBF7; border-color: #5B9BD5; }"
        "QToolButton#RibbonGalleryItem:pressed { background: #C3DBF3; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidgetResizable(true);
    layout->addWidget(m_pScroll);
    m_pGrip = new QWidget(this);
    m_pGrip->setObjectName(QStringLiteral("RibbonGalleryPaletteGrip"));
    m_pGrip->setAttribute(Qt::WA_StyledBackground);
    m_pGrip->setFixedHeight(GRIP_HEIGHT);
    m_pGrip->setCursor(Qt::SizeVerCursor);
    m_pGrip->installEventFilter(this);
    layout->addWidget(m_pGrip);
    Rebuild();
}

void CRibbonGalleryPalette::Rebuild()
{
    // Cleared first, as these pointers go stale once setWidget deletes the old grid.
    m_items.clear();
    auto* grid = new QWidget;
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(2, 2, 2, 2);
    gridLayout->setSpacing(2);
    const int columns = m_pGallery->GetIconsInRow();
    for (int i = 0; i < m_pGallery->GetCount(); ++i) {
        CRibbonButton* item = m_pGallery->MakeItemButton(i, grid);
        // With 5 columns item 7 lands in row 1, column 2.
        gridLayout->addWidget(item, i / columns, i % columns);
        m_items.push_back(item);
    }
    // The empty row and column past the items take the spare space, keeping the items packed at
    // the top left.
    gridLayout->setRowStretch(gridLayout->rowCount(), 1);
    gridLayout->setColumnStretch(columns, 1);
    m_pScroll->setWidget(grid); // deletes the previous grid and its items
    m_pGrid = grid;
    m_pGrip->setVisible(m_pGallery->IsMenuResizable());

    const QSize gridHint = grid->sizeHint();
    // Rounds up: 18 items in 5 columns give (18 + 4) / 5 = 4 rows.
    const int rows = (m_pGallery->GetCount() + columns - 1) / columns;
    // The 4 is the grid's top and bottom margin of 2; the spacing between rows is spread into the
    // average row height.
    const int rowHeight = rows > 0 ? (gridHint.height() - 4) / rows : gridHint.height();
    const int shownRows = std::min(rows, MAX_ROWS_SHOWN);
    // Room for the scroll bar is always kept: a palette made shorter by its grip needs it.
    const int scrollBar = m_pScroll->verticalScrollBar()->sizeHint().width();
    const int frame = 2 * frameWidth() + 6;
    const int width = gridHint.width() + scrollBar + frame;
    const int height = (rows > shownRows ? shownRows * rowHeight + 4 : gridHint.height()) + frame
        + (m_pGrip->isVisible() ? GRIP_HEIGHT : 0);
    if (m_pGallery->IsMenuResizeVertOnly()) {
        setFixedWidth(width);
    } else {
        // Lifts the limit that Popup may have set for a narrow window.
        setMaximumWidth(QWIDGETSIZE_MAX);
        setMinimumWidth(width);
    }
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(width, height);
}

void CRibbonGalleryPalette::Popup(const QRect& rcAnchor)
{
    // The palette opens within the editor's window (and its screen): below the gallery,
    // above it when there is more room there, shortened to the room left (its items
    // scroll), moved in from the window's sides.
    QRect bounds;
    if (const QScreen* screen = QGuiApplication::screenAt(rcAnchor.center()))
        bounds = screen->availableGeometry();
    if (const QWidget* frame = m_pGallery ? m_pGallery->window() : nullptr; frame && frame->isVisible())
        bounds = bounds.isValid() ? bounds.intersected(frame->geometry()) : frame->geometry();
    // QRect's bottom() is the last row inside the rectangle, so one pixel more starts the palette
    // directly under the gallery.
    QRect rc(rcAnchor.bottomLeft() + QPoint(0, 1), size());
    if (bounds.isValid()) {
        const int below = bounds.bottom() - rcAnchor.bottom();
        const int above = rcAnchor.top() - bounds.top();
        if (rc.height() > below && above > below) {
            rc.setHeight(std::min(rc.height(), above - 1));
            rc.moveBottom(rcAnchor.top() - 1);
        } else if (rc.height() > below) {
            // Keeps at least 36 pixels even when less room is left below.
            rc.setHeight(std::max(below - 1, GRIP_HEIGHT * 4));
        }
        // Wider than the window, it takes the window's width and its items scroll sideways.
        if (rc.width() > bounds.width()) {
            rc.setWidth(bounds.width());
            // The minimum must come down too, or the width set by Rebuild would hold the palette
            // wider than the window.
            setMinimumWidth(rc.width());
            setMaximumWidth(rc.width());
            m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        if (rc.right() > bounds.right())
            rc.moveRight(bounds.right());
        if (rc.left() < bounds.left())
            rc.moveLeft(bounds.left());
    }
    resize(rc.size());
    move(rc.topLeft());
    show();
    // A platform that frames even popups puts the frame's corner where asked: the palette
    // itself goes there instead.
    if (geometry().topLeft() != rc.topLeft())
        move(pos() + rc.topLeft() - geometry().topLeft());
}

bool CRibbonGalleryPalette::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pGrip) {
        if (pEvent->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(pEvent);
            // Global coordinates are used because the grip itself moves as the palette grows.
            // Pressed at 400 with a height of 200 and dragged to 430, the palette becomes 230
            // high.
            m_nGripStartY = e->globalPosition().toPoint().y();
            m_nGripStartHeight = height();
            return true;
        }
        if (pEvent->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(pEvent);
            if (e->buttons() & Qt::LeftButton) {
                const int cellHeight = m_pGallery->GetItemSize().height() + 8;
                const int h = m_nGripStartHeight + e->globalPosition().toPoint().y() - m_nGripStartY;
                // Keeps room for about one row of items: items 48 high give a floor of 56 + 9 + 6
                // = 71.
                resize(width(), std::max(h, cellHeight + GRIP_HEIGHT + 6));
            }
            return true;
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}
