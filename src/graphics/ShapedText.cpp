// A kept layout draws what drawText draws: both shape the text into the same runs and
// hand each run to the painter at the same point; the layout only keeps its runs instead
// of shaping them again. They differ in two places, which drawText is left to draw: it
// keeps the baseline's y as given where a layout takes its position in 1/64 pixel steps,
// and it places underlines and strike-out lines its own way. Only pictures are drawn
// from kept layouts: a printer or a file format of its own is handed every text as before.
#include "graphics/ShapedText.h"

#include <QCache>
#include <QFont>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <memory>

namespace {

// The kept texts' budget: a line costs one for every 32 characters begun, so that
// neither many single glyphs nor fewer long lines take more than a few megabytes.
constexpr int kLimit = 4096;

int CostOf(const QString& text)
{
    return 1 + static_cast<int>(text.size() / 32);
}

struct ShapedKey {
    QFont font;
    int dpi;
    qreal pixelRatio;
    Qt::LayoutDirection direction;
    QString text;
    bool operator==(const ShapedKey& other) const
    {
        return dpi == other.dpi && pixelRatio == other.pixelRatio && direction == other.direction
               && text == other.text && font == other.font;
    }
};

size_t qHash(const ShapedKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.font, key.dpi, key.pixelRatio, static_cast<int>(key.direction), key.text);
}

// Kept while the fonts stay as they are: a font installed or removed can change the face
// a text is shaped with.
QCache<ShapedKey, QTextLayout>& Cache()
{
    static QCache<ShapedKey, QTextLayout> cache(kLimit);
    static const bool watched = [] {
        if (qGuiApp)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { Cache().clear(); });
        return true;
    }();
    (void)watched;
    return cache;
}

// The text laid out on one line in the painter's font for its picture, or null when it
// takes more than one line.
QTextLayout* ShapedLayout(QPainter* pDC, const QPaintDevice* device, const QString& text)
{
    ShapedKey key{pDC->font(), device->logicalDpiY(), device->devicePixelRatio(), pDC->layoutDirection(), text};
    QCache<ShapedKey, QTextLayout>& cache = Cache();
    if (QTextLayout* found = cache.object(key))
        return found;
    auto layout = std::make_unique<QTextLayout>(text, key.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(key.direction);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(1.0e6);
    layout->endLayout();
    if (layout->lineCount() != 1 || layout->lineAt(0).textLength() != text.size())
        return nullptr;
    QTextLayout* kept = layout.release();
    const int cost = CostOf(text);
    cache.insert(std::move(key), kept, cost);
    return kept;
}

// Texts a layout would place or break differently from drawText: control characters
// (tabs, line ends) and the line and paragraph separators.
bool HasBreaks(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            return true;
    }
    return false;
}

} // namespace

void DrawShapedText(QPainter* pDC, const QPointF& baseline, const QString& text)
{
    const QPaintDevice* device = pDC->device();
    const QFont& font = pDC->font();
    const double steps = baseline.y() * 64.0;
    if (!device || device->devType() != QInternal::Image || text.isEmpty() || pDC->pen().style() == Qt::NoPen
        || font.underline() || font.strikeOut() || font.overline() || steps != std::floor(steps) || HasBreaks(text)) {
        pDC->drawText(baseline, text);
        return;
    }
    const QTextLayout* layout = ShapedLayout(pDC, device, text);
    if (!layout) {
        pDC->drawText(baseline, text);
        return;
    }
    // The layout's position is the top of its line; its baseline lies its ascent below.
    layout->draw(pDC, QPointF(baseline.x(), baseline.y() - layout->lineAt(0).ascent()));
}

int ShapedTextCount()
{
    return static_cast<int>(Cache().size());
}

int ShapedTextLimit()
{
    return kLimit;
}
