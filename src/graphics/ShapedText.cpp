// A kept layout draws what drawText draws: both shape the text into the same runs and
// hand each run to the painter at the same point; the layout only keeps its runs instead
// of shaping them again. They differ in two places, which drawText is left to draw: it
// keeps the baseline's y as given where a layout takes its position in 1/64 pixel steps,
// and it places underlines and strike-out lines its own way. Only pictures are drawn
// from kept layouts: a printer or a file format of its own is handed every text as before.
// A turned text is drawn from its layout's glyph runs, each through a font engine kept for
// its turning (see below); the runs are drawn at the points the layout draws them.
#include "graphics/ShapedText.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>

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

// A kept text: its layout and, once it was drawn turned, its glyph runs.
struct Shaped {
    Shaped(const QString& text, const QFont& font, const QPaintDevice* device) : layout(text, font, device) {}
    QTextLayout layout;
    std::optional<QList<QGlyphRun>> runs;
};

void ForgetTurnedFonts();

// Kept while the fonts stay as they are: a font installed or removed can change the face
// a text is shaped with.
QCache<ShapedKey, Shaped>& Cache()
{
    static QCache<ShapedKey, Shaped> cache(kLimit);
    static const bool watched = [] {
        if (qGuiApp) {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] {
                Cache().clear();
                ForgetTurnedFonts();
            });
        }
        return true;
    }();
    (void)watched;
    return cache;
}

// The text laid out on one line in the painter's font for its picture, or null when it
// takes more than one line.
Shaped* ShapedLayout(QPainter* pDC, const QPaintDevice* device, const QString& text)
{
    ShapedKey key{pDC->font(), device->logicalDpiY(), device->devicePixelRatio(), pDC->layoutDirection(), text};
    QCache<ShapedKey, Shaped>& cache = Cache();
    if (Shaped* found = cache.object(key))
        return found;
    auto shaped = std::make_unique<Shaped>(text, key.font, device);
    QTextLayout* layout = &shaped->layout;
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
    Shaped* kept = shaped.release();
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

// ---- Turned texts ----------------------------------------------------------------------------

// The font engine keeps the glyph images of at most ten turnings of a font: a document
// with texts at many angles had every glyph of them rendered again on every paint. Fonts
// that differ only in the style strategy's bits for choosing among faces of a family
// (which choose alike among outline faces) draw the same glyphs through engines, and so
// glyph caches, of their own. Each turning is given one of them, eight turnings to each.
constexpr int kTurningsPerEngine = 8;
constexpr int kEngines = 16;
constexpr int kChoiceBits = QFont::PreferDefault | QFont::PreferDevice | QFont::PreferMatch | QFont::PreferQuality;
// Bounds on the turnings and fonts kept track of; past them all is forgotten at once.
constexpr qsizetype kMostTurnings = 4096;
constexpr qsizetype kMostFonts = 1024;

QFont::StyleStrategy ChoiceBitsOfEngine(int k)
{
    int bits = 0;
    if (k & 1)
        bits |= QFont::PreferDefault;
    if (k & 2)
        bits |= QFont::PreferDevice;
    if (k & 4)
        bits |= QFont::PreferMatch;
    if (k & 8)
        bits |= QFont::PreferQuality;
    return static_cast<QFont::StyleStrategy>(bits);
}

struct Turning {
    qreal m11, m12, m21, m22;
    bool operator==(const Turning&) const = default;
};

size_t qHash(const Turning& t, size_t seed = 0) noexcept
{
    return qHashMulti(seed, t.m11, t.m12, t.m21, t.m22);
}

struct TurnedKey {
    QFont font;
    QString family; // of the run's face: a fallback face's runs are drawn as they come
    int engine;
    bool operator==(const TurnedKey&) const = default;
};

size_t qHash(const TurnedKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.font, key.family, key.engine);
}

QHash<Turning, int>& Turnings()
{
    static QHash<Turning, int> turnings;
    return turnings;
}

// An invalid raw font: the run is drawn with its own.
QHash<TurnedKey, QRawFont>& TurnedFonts()
{
    static QHash<TurnedKey, QRawFont> fonts;
    return fonts;
}

void ForgetTurnedFonts()
{
    Turnings().clear();
    TurnedFonts().clear();
}

int EngineOfTurning(const QTransform& m)
{
    QHash<Turning, int>& turnings = Turnings();
    const Turning turning{m.m11(), m.m12(), m.m21(), m.m22()};
    if (const auto found = turnings.constFind(turning); found != turnings.cend())
        return *found;
    if (turnings.size() >= kMostTurnings)
        ForgetTurnedFonts();
    const int engine = static_cast<int>(turnings.size() / kTurningsPerEngine % kEngines);
    turnings.insert(turning, engine);
    return engine;
}

// The face of `run` (laid out in `font`) in the font of the given engine, when choosing
// it that way gives the very face at the very size.
QRawFont TurnedFont(const QFont& font, const QRawFont& run, int engine)
{
    QHash<TurnedKey, QRawFont>& fonts = TurnedFonts();
    TurnedKey key{font, run.familyName(), engine};
    if (const auto found = fonts.constFind(key); found != fonts.cend())
        return *found;
    if (fonts.size() >= kMostFonts)
        fonts.clear();
    QFont chosen = font;
    chosen.setStyleStrategy(static_cast<QFont::StyleStrategy>((font.styleStrategy() & ~kChoiceBits) | ChoiceBitsOfEngine(engine)));
    QRawFont own = QRawFont::fromFont(chosen);
    if (own.familyName() != run.familyName() || own.styleName() != run.styleName() || own.weight() != run.weight()
        || own.style() != run.style() || own.pixelSize() != run.pixelSize())
        own = QRawFont();
    fonts.insert(std::move(key), own);
    return own;
}

// The runs of the text, each drawn through the engine of the painter's turning.
void DrawTurned(QPainter* pDC, const QPointF& at, Shaped& shaped)
{
    if (!shaped.runs)
        shaped.runs = shaped.layout.glyphRuns();
    const int engine = EngineOfTurning(pDC->transform());
    for (QGlyphRun run : *shaped.runs) {
        const QRawFont own = TurnedFont(shaped.layout.font(), run.rawFont(), engine);
        if (own.isValid())
            run.setRawFont(own);
        pDC->drawGlyphRun(at, run);
    }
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
    Shaped* shaped = ShapedLayout(pDC, device, text);
    if (!shaped) {
        pDC->drawText(baseline, text);
        return;
    }
    // The layout's position is the top of its line; its baseline lies its ascent below.
    const QPointF at(baseline.x(), baseline.y() - shaped->layout.lineAt(0).ascent());
    const QTransform::TransformationType turned = pDC->transform().type();
    if (turned == QTransform::TxRotate || turned == QTransform::TxShear)
        DrawTurned(pDC, at, *shaped);
    else
        shaped->layout.draw(pDC, at);
}

void DrawShapedTextCentred(QPainter* pDC, const QRect& box, const QString& text)
{
    constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine;
    const QPaintDevice* device = pDC->device();
    const QFont& font = pDC->font();
    if (!device || device->devType() != QInternal::Image || text.isEmpty() || pDC->pen().style() == Qt::NoPen
        || font.underline() || font.strikeOut() || font.overline() || HasBreaks(text)
        || pDC->transform().type() > QTransform::TxTranslate) {
        pDC->drawText(box, kFlags, text);
        return;
    }
    const Shaped* shaped = ShapedLayout(pDC, device, text);
    const QTextLine line = shaped ? shaped->layout.lineAt(0) : QTextLine();
    // drawText clips a text that does not fit its box.
    if (!line.isValid() || line.horizontalAdvance() > box.width() || line.height() > box.height()) {
        pDC->drawText(box, kFlags, text);
        return;
    }
    // drawText lays the line out at the top of its box and puts it where the spare width
    // and height are shared alike on both sides.
    const QPointF at(box.x() + (box.width() - line.horizontalAdvance()) / 2, box.y() + (box.height() - line.height()) / 2);
    line.draw(pDC, at);
}

int ShapedTextCount()
{
    return static_cast<int>(Cache().size());
}

int ShapedTextLimit()
{
    return kLimit;
}
