#include "platform/ItemPictures.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <cmath>

namespace {

// Everything the style's drawing of a cell follows from, and what the picture is made for.
struct CellKey {
    const QStyle* style;
    qreal dpr;
    QImage::Format format;
    QSize size;
    int state;
    unsigned features;
    QString text;
    QFont font;
    QPalette palette;
    QBrush background;
    QBrush beneath;
    unsigned alignment;
    int elide;
    unsigned decorationAlignment;
    int decorationPosition;
    QSize decorationSize;
    qint64 icon;
    int check;
    int position;
    bool decorationSelected;
    int direction;
    // The painter's own state, which the drawing starts from.
    QFont painterFont;
    QPen painterPen;
    QBrush painterBrush;
    bool operator==(const CellKey&) const = default;
};

size_t qHash(const CellKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.state, k.features);
}

} // namespace

struct CItemPictures::Kept {
    QHash<CellKey, QImage> pictures;
};

CItemPictures::CItemPictures() : m_pKept(std::make_unique<Kept>()) {}

CItemPictures::~CItemPictures() = default;

int CItemPictures::Count() const
{
    return static_cast<int>(m_pKept->pictures.size());
}

void CItemPictures::Draw(QPainter* painter, const QStyleOptionViewItem& look, const QBrush& beneath)
{
    const QWidget* widget = look.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // Kept only for the raster engine's images (the window's buffer), drawn in their own
    // format at whole pixels, over a plain fill. A focus frame's dots and a patterned
    // background fall where the device puts them, not the cell: those cells are drawn
    // where they stand (the focus is on one cell at a time).
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform& transform = painter->deviceTransform();
    if (!device || device->devType() != QInternal::Image || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy())
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0
        || beneath.style() != Qt::SolidPattern || beneath.color().alpha() != 255 || look.rect.isEmpty()
        || look.state.testFlag(QStyle::State_HasFocus)
        || (look.backgroundBrush.style() != Qt::NoBrush && look.backgroundBrush.style() != Qt::SolidPattern)) {
        style->drawControl(QStyle::CE_ItemViewItem, &look, painter, widget);
        return;
    }
    const auto* image = static_cast<const QImage*>(device);
    const qreal dpr = image->devicePixelRatio();
    const CellKey key{style,
                      dpr,
                      image->format(),
                      look.rect.size(),
                      static_cast<int>(look.state),
                      look.features.toInt(),
                      look.text,
                      look.font,
                      look.palette,
                      look.backgroundBrush,
                      beneath,
                      look.displayAlignment.toInt(),
                      static_cast<int>(look.textElideMode),
                      look.decorationAlignment.toInt(),
                      static_cast<int>(look.decorationPosition),
                      look.decorationSize,
                      look.icon.isNull() ? 0 : look.icon.cacheKey(),
                      static_cast<int>(look.checkState),
                      static_cast<int>(look.viewItemPosition),
                      look.showDecorationSelected,
                      static_cast<int>(look.direction),
                      painter->font(),
                      painter->pen(),
                      painter->brush()};
    auto found = m_pKept->pictures.constFind(key);
    if (found == m_pKept->pictures.cend()) {
        QImage picture((QSizeF(look.rect.size()) * dpr).toSize(), image->format());
        picture.setDevicePixelRatio(dpr);
        picture.fill(beneath.color());
        QPainter drawing(&picture);
        drawing.setFont(painter->font());
        drawing.setPen(painter->pen());
        drawing.setBrush(painter->brush());
        drawing.setLayoutDirection(painter->layoutDirection());
        drawing.setRenderHints(painter->renderHints());
        QStyleOptionViewItem at = look;
        at.rect.moveTo(0, 0);
        style->drawControl(QStyle::CE_ItemViewItem, &at, &drawing, widget);
        drawing.end();
        // Every page's names in every look a user gives them stay well within this.
        constexpr qsizetype kMaxPictures = 2048;
        if (m_pKept->pictures.size() >= kMaxPictures)
            m_pKept->pictures.clear();
        found = m_pKept->pictures.insert(key, std::move(picture));
    }
    painter->drawImage(look.rect.topLeft(), *found);
}
