// Object text layout and drawing.
//
// Layout (MeasureObjectText) breaks the text into lines of whole Shift-JIS characters
// that fit the line extent and keeps, per line, the bytes it takes from the source, the
// bytes it draws and its width. Drawing (DrawTextRects) turns the text rectangle by the
// text angle, paints its shadow, face and frame, and places the cached lines in it by
// the alignment; nothing is measured again.
//
// Vertical text is written as the platform's vertical fonts write it: the column is a
// line turned a quarter turn clockwise, full-width characters stand upright in it,
// half-width characters, brackets and dashes lie along it. Its extent along the column
// is the line's advance, as the platform reports it for those fonts.
#include "shapes/ObjectText.h"

#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/CanvasClamps.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/MathSub.h"
#include "graphics/PaintWindow.h"
#include "graphics/PlainImage.h"
#include "graphics/ShapedText.h"
#include "graphics/StyledLine.h"
#include "graphics/TextExtent.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "platform/Sjis.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;


// A record's NUL-terminated text field as bytes, never more than size bytes.
QByteArray FieldBytes(const char* field, int size)
{
    return QByteArray(field, static_cast<qsizetype>(qstrnlen(field, static_cast<size_t>(size))));
}

// An object's text: at most 300 bytes, even when a damaged record has no terminator
// within them.
QByteArray ObjectTextBytes(const ObjectRecord& o)
{
    return FieldBytes(o.szText, MAX_TEXT_BYTES);
}

// Shift-JIS to Unicode, with the conversions of the texts on the canvas remembered: the
// same few lines are drawn on every paint.
QString ToUnicode(const QByteArray& bytes)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    static QHash<QByteArray, QString> cache;
    const auto found = cache.constFind(bytes);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > 4096)
        cache.clear();
    const QString text = Sjis::ToUnicode(bytes);
    cache.insert(bytes, text);
    return text;
}

// What a line draws: the carriage return that ends a source line takes no room.
QString DrawnText(const QByteArray& bytes)
{
    QString text = ToUnicode(bytes);
    text.remove(QLatin1Char('\r'));
    return text;
}

// A text in a font (Unicode, or Shift-JIS bytes): the key of the caches of laid-out lines
// and advances. Fonts are compared as QFont compares them, which is cheaper than spelling
// out their keys.
template <typename Text>
struct FontText {
    QFont font;
    Text text;
    bool operator==(const FontText& other) const { return text == other.text && font == other.font; }
};

template <typename Text>
size_t qHash(const FontText<Text>& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.font, key.text);
}

// A line laid out once for its font: the same lines are drawn on every paint.
const QStaticText& PreparedText(const QString& text, const QFont& font)
{
    static QHash<FontText<QString>, QStaticText> cache;
    const FontText<QString> key{font, text};
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() > 4096)
            cache.clear();
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        prepared.prepare(QTransform(), font);
        found = cache.insert(key, prepared);
    }
    return *found;
}

// The advance `measure` gives a text in a font, remembered: measuring shapes the text. The
// same columns are drawn on every paint, and a zoom lays every text out again, measuring
// each line start by start, mostly at zooms it has been laid out at.
template <typename Text, typename Measure>
int RememberedAdvance(const QFont& font, const Text& text, const Measure& measure)
{
    static QHash<FontText<Text>, int> cache;
    const FontText<Text> key{font, text};
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > 65536)
        cache.clear();
    const int advance = measure(text);
    cache.insert(key, advance);
    return advance;
}

// Widths of Shift-JIS texts in the object's font.
class ObjectTextExtent : public TextExtent {
public:
    explicit ObjectTextExtent(const QFont& font)
        : m_font(font),
          m_metrics(font)
    {
    }
    int Width(const QByteArray& sjisText) const override
    {
        // Keyed by the bytes: turning them into Unicode costs about as much as a lookup.
        return RememberedAdvance(m_font, sjisText, [this](const QByteArray& text) {
            return m_metrics.horizontalAdvance(DrawnText(text));
        });
    }

private:
    QFont m_font;
    QFontMetrics m_metrics;
};

bool IsPrinter(QPainter* pDC)
{
    return pDC && pDC->device() && pDC->device()->devType() == QInternal::Printer;
}

bool IsVertical(const ObjectRecord& o)
{
    return o.nTextDirection == TEXTDIR_VERTICAL || o.nTextDirection == TEXTDIR_VERTICAL_LEFT;
}

// The text box: the node's own box (moved with a cast's centre), or the text rectangle
// (separated texts and arcs).
RECT TextBox(int i, const TextCast* pCast = nullptr)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.nKind == OBJ_NODE && !o.bTextSeparate)
        return pCast ? GetObjectRect(i, FALSE, pCast->dx, pCast->dy) : GetObjectRect(i, FALSE);
    const float z = Doc().m_docHeader.fZoom;
    const int left = ZoomedValue(o.rcText.left, z);
    const int top = ZoomedValue(o.rcText.top, z);
    // A damaged record can hold any corners: the sizes are taken in 64 bits, and the box
    // stays within the drawing reach.
    const int width = ZoomedValue(SaturateToInt(int64_t{o.rcText.right} - o.rcText.left), z);
    const int height = ZoomedValue(SaturateToInt(int64_t{o.rcText.bottom} - o.rcText.top), z);
    return {left, top, ClampToReach(int64_t{left} + width), ClampToReach(int64_t{top} + height)};
}

// The zoomed centre of the text rectangle, halved in 64 bits: a damaged record's corners
// can be anywhere.
POINT TextRectCentre(const ObjectRecord& o)
{
    const float z = Doc().m_docHeader.fZoom;
    return {ZoomedValue(SaturateToInt((int64_t{o.rcText.left} + o.rcText.right) / 2), z),
            ZoomedValue(SaturateToInt((int64_t{o.rcText.top} + o.rcText.bottom) / 2), z)};
}

struct Margins {
    int left, top, right, bottom;
};

Margins ZoomedMargins(const ObjectRecord& o)
{
    const float z = Doc().m_docHeader.fZoom;
    return {ZoomedValue(o.anMargin[0], z), ZoomedValue(o.anMargin[1], z), ZoomedValue(o.anMargin[2], z),
            ZoomedValue(o.anMargin[3], z)};
}

// The distance from one line to the next. Kept at least one pixel: lines never stack
// upwards, and the number of visible lines is never divided by zero.
int LineStep(const ObjectRecord& o, const ObjectWork& w)
{
    // The spacing is stored as it was typed; a damaged record can hold any number there.
    const int m = w.nLineHeight - ZoomedValue(SaturateToInt(5 - int64_t{o.nLineSpacing}), Doc().m_docHeader.fZoom);
    return std::max(m, 1);
}

// The text angle of the drawing, in 0 .. 2 pi.
double TextAngle(const ObjectRecord& o)
{
    double t = 0.0;
    if (o.bTextSeparate) {
        t = o.dTextAngle;
    } else if (o.bTextRotate) {
        t = o.dAngle;
        if (o.bFlipH)
            t = kPi - t;
        if (o.bFlipV)
            t = kPi - t;
    }
    if (t < 0.0)
        t += 2.0 * kPi;
    else if (t > 2.0 * kPi)
        t -= 2.0 * kPi;
    return t;
}

// The escapement of the drawing in whole degrees (counterclockwise), vertical columns
// turned a further 270.
int TextEscapement(const ObjectRecord& o)
{
    int degrees = TruncToInt(TextAngle(o) * 180.0 / kPi);
    if (IsVertical(o))
        degrees += 270;
    return degrees;
}

// ---- Vertical columns -------------------------------------------------------------------------

bool IsFullWidth(char16_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c == 0x2025 || c == 0x2026
           || c == 0x2015 || c == 0x203B || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x25FF)
           || (c >= 0x2600 && c <= 0x26FF);
}

// Full-width characters that lie along the column like half-width text: brackets,
// dashes, the long vowel mark and the wave dash.
bool LiesAlongColumn(char16_t c)
{
    switch (c) {
    case 0x30FC: case 0xFF5E: case 0x301C: case 0xFF0D: case 0x2015: case 0x2025: case 0x2026:
    case 0xFF08: case 0xFF09: case 0xFF3B: case 0xFF3D: case 0xFF5B: case 0xFF5D: case 0xFF1C:
    case 0xFF1E: case 0xFF1D: case 0xFF1A: case 0xFF1B:
        return true;
    default:
        return c >= 0x3008 && c <= 0x301B;
    }
}

// Small marks that sit in the upper right corner of their cell in a column.
bool SitsTopRight(char16_t c)
{
    switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E:
        return true;
    default:
        return false;
    }
}

bool IsSmallKana(char16_t c)
{
    switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
    case 0x3087: case 0x308E: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3:
    case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6:
        return true;
    default:
        return false;
    }
}

// The column in the painter's turned frame: the line runs along +x with the top of its
// cells at y = 0.
// Walks the letters of a column (a surrogate pair as one), each with its advance.
template <typename Each>
void ForEachColumnLetter(const QFont& font, const QString& text, const QFontMetrics& metrics, Each each)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar ch = text.at(k);
        QString glyph(ch);
        if (ch.isHighSurrogate() && k + 1 < text.size())
            glyph += text.at(++k);
        const int advance =
            RememberedAdvance(font, glyph, [&metrics](const QString& g) { return metrics.horizontalAdvance(g); });
        each(ch, glyph, advance);
    }
}

void DrawColumn(QPainter* pDC, const QString& text, const QFontMetrics& metrics)
{
    const int ascent = metrics.ascent();
    const int height = metrics.height();
    int x = 0;
    ForEachColumnLetter(pDC->font(), text, metrics, [&](QChar ch, const QString& glyph, int advance) {
        const char16_t code = ch.unicode();
        if (!IsFullWidth(code) || LiesAlongColumn(code)) {
            DrawShapedText(pDC, QPointF(x, ascent), glyph);
        } else {
            // Upright in its cell: turned back a quarter turn about the cell's centre.
            pDC->save();
            pDC->translate(x + advance / 2.0, height / 2.0);
            pDC->rotate(-90.0);
            double dx = -advance / 2.0;
            double dy = (metrics.ascent() - metrics.descent()) / 2.0;
            if (SitsTopRight(code)) {
                dx += advance * 0.55;
                dy -= height * 0.55;
            } else if (IsSmallKana(code)) {
                dx += advance * 0.1;
                dy -= height * 0.1;
            }
            DrawShapedText(pDC, QPointF(dx, dy), glyph);
            pDC->restore();
        }
        x += advance;
    });
}

// How far a column runs: its letters' advances.
qint64 ColumnLength(const QFont& font, const QString& text, const QFontMetrics& metrics)
{
    qint64 length = 0;
    ForEachColumnLetter(font, text, metrics, [&length](QChar, const QString&, int advance) { length += advance; });
    return length;
}

// Lines taller than this are drawn as the image's edge cuts them: the image a line is
// drawn whole on would grow past the buffer by several times their height.
constexpr int kMostUncutLineHeight = 512;

// How far beyond the image's edge a line the edge cuts is drawn whole: a letter's ink lies
// within a few line heights of where it is cut.
int TurnedLetterMargin(int nLineHeight)
{
    return 4 * std::clamp(nLineHeight, 0, kMostUncutLineHeight) + 8;
}

} // namespace

// ---- Shared pieces ------------------------------------------------------------------------------

QByteArray ExpandTabs(const QByteArray& text)
{
    QByteArray out = text;
    out.replace('\t', "    ");
    return out;
}

namespace {

// What an object text's font is made from: the face's bytes, the size, the device's
// vertical resolution and the styles.
struct ObjectFontKey {
    QByteArray face;
    int size;
    int dpi;
    int styles;
    bool operator==(const ObjectFontKey&) const = default;
};

size_t qHash(const ObjectFontKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.face, key.size, key.dpi, key.styles);
}

// The fonts of the object texts, remembered: every text's font is asked for when it is
// measured and again when it is drawn, on every paint. A font takes the fields it does
// not set from the application's font: they are forgotten when that changes.
QHash<ObjectFontKey, QFont>& ObjectFonts();

class ApplicationFontWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange)
            ObjectFonts().clear();
        return QObject::eventFilter(watched, event);
    }
};

QHash<ObjectFontKey, QFont>& ObjectFonts()
{
    static QHash<ObjectFontKey, QFont> fonts;
    static const bool watched = [] {
        if (qGuiApp)
            qGuiApp->installEventFilter(new ApplicationFontWatch(qGuiApp));
        return true;
    }();
    (void)watched;
    return fonts;
}

} // namespace

QFont ObjectTextFont(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int size = IsPrinter(pDC) ? o.nFontSize : ZoomedValue(o.nFontSize, Doc().m_docHeader.fZoom);
    const QPaintDevice* device = pDC ? pDC->device() : nullptr;
    const int dpi = device ? device->logicalDpiY() : 0;
    const int styles = (o.bBold ? 1 : 0) | (o.bItalic ? 2 : 0) | (o.bStrikeOut ? 4 : 0) | (o.bUnderline ? 8 : 0);
    ObjectFontKey key{FieldBytes(o.szFontName, sizeof o.szFontName), size, dpi, styles};
    QHash<ObjectFontKey, QFont>& fonts = ObjectFonts();
    const auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    if (fonts.size() > 1024)
        fonts.clear();
    const QString face = ToUnicode(key.face);
    const QFont font = SelectNewFont(device, face, size, o.bBold, o.bItalic, o.bStrikeOut, o.bUnderline);
    fonts.insert(std::move(key), font);
    return font;
}

POINT GetObjectAnchor(int i, BOOL bDocument)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    POINT p = (o.nKind == OBJ_ARC) ? CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1])
                                   : POINT{o.xCenter, o.yCenter};
    if (!bDocument) {
        const float z = Doc().m_docHeader.fZoom;
        p = {ZoomedValue(p.x, z), ZoomedValue(p.y, z)};
    }
    return p;
}

// ---- Layout -------------------------------------------------------------------------------------

namespace {

// What a text's layout comes to: the lines and the line height. It follows from the font,
// the text, the extent lines are broken at and whether they are: the same text in the same
// font at the same extent is laid out alike wherever it stands.
struct LayoutKey {
    QFont font;
    QByteArray text;
    int wrapExtent;
    bool wordWrap;
    bool operator==(const LayoutKey& other) const
    {
        return wrapExtent == other.wrapExtent && wordWrap == other.wordWrap && text == other.text
               && font == other.font;
    }
};

size_t qHash(const LayoutKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.font, key.text, key.wrapExtent, key.wordWrap);
}

struct Layout {
    int lines = 0;
    int lineHeight = 0;
    // Per line: the bytes taken from the source, the bytes drawn, the width.
    std::vector<std::array<WORD, 3>> line;
};

// Breaks the text into lines of the extent, as MeasureObjectText keeps them.
Layout LayOutText(const QFont& font, const QByteArray& text, int wrapExtent, bool wordWrap)
{
    const ObjectTextExtent extent(font);
    const QList<QByteArray> sourceLines = text.split('\n');

    int count = 0;
    if (wordWrap) {
        for (const QByteArray& line : sourceLines) {
            count += CMathSub::GetLineCount(extent, wrapExtent, line);
            if (count >= MAX_TEXT_LINES)
                break;
        }
    } else {
        count = static_cast<int>(sourceLines.size());
    }
    count = std::min(count, MAX_TEXT_LINES);

    // Lines the count has room for but the breaking does not fill (a character wider
    // than the extent ends its source line) draw nothing.
    Layout layout;
    layout.lines = count;
    layout.line.assign(static_cast<size_t>(count), {WORD{0}, WORD{0}, WORD{0}});
    enum { kSrcLen, kLen, kWidth };
    int k = 0;
    for (const QByteArray& line : sourceLines) {
        if (k >= count)
            break;
        if (!wordWrap)
            layout.line[k][kSrcLen] = static_cast<WORD>(line.size());
        QByteArray rest = line;
        while (k < count) {
            const int fit = CMathSub::GetFitLength(extent, wrapExtent, rest);
            const QByteArray piece = rest.left(fit);
            if (wordWrap)
                layout.line[k][kSrcLen] = static_cast<WORD>(fit);
            layout.line[k][kLen] = static_cast<WORD>(fit);
            layout.line[k][kWidth] = static_cast<WORD>(std::clamp(extent.Width(piece), 0, 0xFFFF));
            // A character wider than the extent ends its source line. The line that
            // stops there consumes the dropped rest, so that the next source line is
            // drawn from its own first byte and not from the middle of the rest.
            if (wordWrap && fit == 0)
                layout.line[k][kSrcLen] = static_cast<WORD>(rest.size());
            ++k;
            if (!wordWrap || fit == 0)
                break;
            rest = rest.mid(fit);
            if (rest.isEmpty())
                break;
        }
    }
    layout.lineHeight = QFontMetrics(font).height();
    return layout;
}

// The layout of a text, remembered: every text is laid out again after a zoom, mostly at
// zooms it has been laid out at, and many objects carry the same text in the same font.
const Layout& RememberedLayout(const QFont& font, const QByteArray& text, int wrapExtent, bool wordWrap)
{
    static QHash<LayoutKey, Layout> cache;
    LayoutKey key{font, text, wrapExtent, wordWrap};
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > 16384)
        cache.clear();
    return *cache.insert(std::move(key), LayOutText(font, text, wrapExtent, wordWrap));
}

} // namespace

BOOL MeasureObjectText(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const RECT box = TextBox(i);
    const Margins mg = ZoomedMargins(o);
    const int innerWidth = box.right - box.left - mg.left - mg.right;
    const int innerHeight = box.bottom - box.top - mg.top - mg.bottom;
    const int wrapExtent = IsVertical(o) ? innerHeight : innerWidth;
    const Layout& layout =
        RememberedLayout(ObjectTextFont(pDC, i), ExpandTabs(ObjectTextBytes(o)), wrapExtent, o.bWordWrap != FALSE);

    std::fill(std::begin(w.awLineSrcLen), std::end(w.awLineSrcLen), WORD{0});
    std::fill(std::begin(w.awLineLen), std::end(w.awLineLen), WORD{0});
    std::fill(std::begin(w.awLineWidth), std::end(w.awLineWidth), WORD{0});
    for (int k = 0; k < layout.lines; ++k) {
        w.awLineSrcLen[k] = layout.line[k][0];
        w.awLineLen[k] = layout.line[k][1];
        w.awLineWidth[k] = layout.line[k][2];
    }
    w.nTextLines = layout.lines;
    w.nLineHeight = layout.lineHeight;
    return TRUE;
}

// ---- Drawing ------------------------------------------------------------------------------------

bool TextDrawnTurned(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    return o.szText[0] != '\0' && TextEscapement(o) != 0;
}

void DrawTextPiece(const QByteArray& text, int x, int y, int i, QPainter* pDC)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const QString drawn = DrawnText(text);
    if (drawn.isEmpty())
        return;
    const int escapement = TextEscapement(o);
    if (escapement == 0 && o.crTextBack == CLR_NONE_VALUE) {
        // The usual case, level text on no background: its layout is kept between paints.
        const QStaticText& prepared = PreparedText(drawn, pDC->font());
        // A letter's ink may stand out of the line's box by up to a line's height.
        const QSizeF size = prepared.size();
        const qreal h = size.height();
        if (!PaintWindowMisses(pDC, QRectF(QPointF(x, y), size).adjusted(-h, -h, h, h)))
            pDC->drawStaticText(x, y, prepared);
        return;
    }
    const QFontMetrics metrics(pDC->font());
    // Turned about (x, y) by any angle, the line (a column's cells too) lies within its
    // longest extent of it, the letters' ink within a line's height or two more.
    const qreal reach = qreal(drawn.size()) * (metrics.maxWidth() + metrics.height()) + 3.0 * metrics.height();
    const QRectF loose(x - reach, y - reach, 2 * reach, 2 * reach);
    if (PaintWindowMisses(pDC, loose))
        return;
    const auto draw = [&](QPainter* p) {
        p->save();
        p->translate(x, y);
        p->rotate(-escapement);
        if (o.crTextBack != CLR_NONE_VALUE)
            p->fillRect(QRect(0, 0, metrics.horizontalAdvance(drawn), metrics.height()), ToQColor(o.crTextBack));
        if (IsVertical(o))
            DrawColumn(p, drawn, metrics);
        else
            DrawShapedText(p, QPointF(0, metrics.ascent()), drawn);
        p->restore();
    };
    // A line the image's edge cuts is drawn as it is drawn wholly within the image, so
    // that a scroll may move its pixels: its letters lie within a line's height of its
    // box, the box of its advance and height turned about (x, y).
    const int h = metrics.height();
    if (escapement != 0 && TurnedLettersDrawnUncut(h)
        && !DeviceAreaInPainter(pDC).contains(loose.toAlignedRect())) {
        const qint64 length = IsVertical(o) ? ColumnLength(pDC->font(), drawn, metrics) : metrics.horizontalAdvance(drawn);
        const QRectF box(-h, -h, static_cast<qreal>(length) + 2.0 * h, 3.0 * h);
        if (DrawUncutByEdge(pDC, QTransform().translate(x, y).rotate(-escapement).mapRect(box), TurnedLetterMargin(h), draw))
            return;
    }
    draw(pDC);
}

bool TurnedLettersDrawnUncut(int nLineHeight)
{
    return nLineHeight >= 0 && nLineHeight <= kMostUncutLineHeight;
}

namespace {

// Where the laid-out lines begin and how far they are set off, for the three kinds of
// alignment across the lines: the start (top, or the first column's side), the centre
// and the end.
enum class Across { Start, Centre, End };

struct LinePlan {
    int visible = 0; // lines that fit the stacking extent
    int first = 0;   // first line drawn
    int offset = 0;  // lines left empty before it
};

LinePlan PlanLines(int nStackExtent, int m, int nLineHeight, int n, Across across)
{
    LinePlan plan;
    plan.visible = nStackExtent / m;
    if (plan.visible == 0 && nStackExtent > nLineHeight / 2)
        plan.visible = 1;
    const int v = plan.visible;
    if (across == Across::Centre) {
        if (v >= n)
            plan.offset = (v - n) / 2;
        else
            plan.first = (n - v) / 2;
    } else if (across == Across::End) {
        if (v >= n)
            plan.offset = v - n;
        else
            plan.first = n - v;
    }
    return plan;
}

// The distance of line j from the start edge, in 64 bits: a line step from a damaged
// record's spacing can be as large as the drawing reach.
int64_t LineDistance(Across across, int64_t j, int n, int64_t m, int nLineHeight, int64_t nStackExtent, int offset)
{
    if (across == Across::Start)
        return j * m;
    if (n == 1)
        return across == Across::Centre ? (nStackExtent - nLineHeight) / 2 : nStackExtent - nLineHeight;
    if (n == 2)
        return across == Across::Centre ? (nStackExtent - 2 * m) / 2 + j * m : nStackExtent - 2 * m + j * m;
    return (offset + j) * m;
}

// The drawing text: tabs as four blanks, line feeds gone.
QByteArray DrawingText(const ObjectRecord& o)
{
    QByteArray text = ExpandTabs(ObjectTextBytes(o));
    text.replace("\n", "");
    return text;
}

// Draws the planned lines; a and b give the start and end point of line j.
template <typename StartOf, typename EndOf>
void DrawLines(QPainter* pDC, int i, int nLineExtent, int nStackExtent, Across across, int nAlongAlign,
               int nExtraDistance, StartOf startOf, EndOf endOf)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const int n = std::clamp(w.nTextLines, 0, MAX_TEXT_LINES);
    const int h = w.nLineHeight;
    const int m = LineStep(o, w);
    const LinePlan plan = PlanLines(nStackExtent, m, h, n, across);

    const QByteArray text = DrawingText(o);
    qsizetype start = 0;
    for (int l = 0; l < plan.first && l < n; ++l)
        start += w.awLineSrcLen[l];

    QRect drawnUnion;
    QByteArray lastPiece;
    bool drewAny = false;
    for (int j = 0; j < plan.visible && plan.first + j < n; ++j) {
        const int l = plan.first + j;
        const int k = ClampToReach(LineDistance(across, j, n, m, h, nStackExtent, plan.offset) + nExtraDistance);
        POINT a = startOf(k);
        const POINT b = endOf(k);
        const int width = w.awLineWidth[l];
        if (nAlongAlign == 1)
            a = CMathSub::GetPointAtLength((nLineExtent - width) / 2, a, b);
        else if (nAlongAlign == 2)
            a = CMathSub::GetPointAtLength(nLineExtent - width, a, b);

        const QByteArray piece = (start < text.size()) ? text.mid(start, w.awLineLen[l]) : QByteArray();
        DrawTextPiece(piece, a.x, a.y, i, pDC);
        start += w.awLineSrcLen[l];
        drawnUnion |= QRect(a.x, a.y, width, h);
        lastPiece = piece;
        drewAny = true;
    }

    w.rcTextLines = drawnUnion.isNull() ? RECT{}
                                        : RECT{drawnUnion.left(), drawnUnion.top(), drawnUnion.left() + drawnUnion.width(),
                                               drawnUnion.top() + drawnUnion.height()};
    // The extent of the text is known only when its end was drawn.
    const QByteArray whole = ObjectTextBytes(o);
    if (drewAny && whole.endsWith(lastPiece) && !drawnUnion.isNull())
        w.rcTextDrawn = {drawnUnion.left(), drawnUnion.top(), drawnUnion.left() + drawnUnion.width(),
                         drawnUnion.top() + drawnUnion.height()};
    else
        w.rcTextDrawn = {};
}

Across AcrossOf(int nAlign, int nStartAlign)
{
    if (nAlign == 1)
        return Across::Centre;
    return nAlign == nStartAlign ? Across::Start : Across::End;
}

} // namespace

void DrawTextLinesHorizontal(int nLineExtent, const POINT aptQuad[4], QPainter* pDC, int i, int nStackExtent)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT q0 = aptQuad[0], q1 = aptQuad[1], q2 = aptQuad[2], q3 = aptQuad[3];
    DrawLines(
        pDC, i, nLineExtent, nStackExtent, AcrossOf(o.nAlignV, 0), o.nAlignH, 0,
        [&](int k) { return CMathSub::GetPointAtLength(k, q0, q3); },
        [&](int k) { return CMathSub::GetPointAtLength(k, q1, q2); });
}

void DrawTextLinesVertical(int nLineExtent, int i, QPainter* pDC, int nStackExtent, const POINT aptQuad[4])
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT q0 = aptQuad[0], q1 = aptQuad[1], q2 = aptQuad[2], q3 = aptQuad[3];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    if (o.nTextDirection == TEXTDIR_VERTICAL_LEFT) {
        // A column's reference point lies at its far side.
        DrawLines(
            pDC, i, nLineExtent, nStackExtent, AcrossOf(o.nAlignH, 0), o.nAlignV, LineStep(o, w),
            [&](int k) { return CMathSub::GetPointAtLength(k, q0, q1); },
            [&](int k) { return CMathSub::GetPointAtLength(k, q3, q2); });
    } else {
        DrawLines(
            pDC, i, nLineExtent, nStackExtent, AcrossOf(o.nAlignH, 2), o.nAlignV, 0,
            [&](int k) { return CMathSub::GetPointAtLength(k, q1, q0); },
            [&](int k) { return CMathSub::GetPointAtLength(k, q2, q3); });
    }
}

namespace {

// The zoomed point the text of a node or arc is centred on; a cast moves a node's centre.
POINT TextAnchor(int i, const TextCast* pCast)
{
    if (!pCast || Doc().m_pObjects[i].nKind == OBJ_ARC)
        return GetObjectAnchor(i, FALSE);
    const POINT p = GetObjectAnchor(i, TRUE);
    const float z = Doc().m_docHeader.fZoom;
    return {ZoomedValue(SaturateToInt(int64_t{p.x} + pCast->dx), z),
            ZoomedValue(SaturateToInt(int64_t{p.y} + pCast->dy), z)};
}

// The text rectangle and text of node or arc i, in its own colour or cast as a shadow.
BOOL DrawTextAs(QPainter* pDC, int i, const TextCast* pCast)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const bool vertical = IsVertical(o);
    const bool rightToLeft = o.nTextDirection == TEXTDIR_VERTICAL;
    const double t = TextAngle(o);

    pDC->save();
    pDC->setFont(ObjectTextFont(pDC, i));
    pDC->setBackgroundMode(Qt::TransparentMode);

    const RECT box = TextBox(i, pCast);
    const Margins mg = ZoomedMargins(o);
    const int innerWidth = box.right - box.left - mg.left - mg.right;
    const int innerHeight = box.bottom - box.top - mg.top - mg.bottom;

    POINT anchor;
    if (o.bTextSeparate)
        anchor = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    else
        anchor = TextAnchor(i, pCast);
    const int w2 = (box.right - box.left) - 2 * (rightToLeft ? mg.right : mg.left);
    const int h2 = (box.bottom - box.top) - 2 * mg.top;
    RECT rect;
    rect.top = anchor.y - h2 / 2;
    if (rightToLeft) {
        rect.right = anchor.x + w2 / 2;
        rect.left = rect.right - w2 - mg.right;
    } else {
        rect.left = anchor.x - w2 / 2;
        rect.right = rect.left + w2 + mg.left;
    }
    rect.bottom = rect.top + h2 + mg.top;

    POINT quad[5];
    POINT boxQuad[5];
    RECT bound{};
    GetRotatedRectCorners(quad, bound, t, rect);
    GetRotatedRectCorners(boxQuad, bound, t, box);
    std::copy(boxQuad, boxQuad + 4, w.ptTextBox);
    POINT outline[25];
    CMathSub::MakeRoundRectPoints(boxQuad, o.nTextRectRound, 0, 0, 0, 0, outline);

    const auto drawLines = [&](const POINT* q) {
        if (vertical)
            DrawTextLinesVertical(innerHeight, i, pDC, innerWidth, q);
        else
            DrawTextLinesHorizontal(innerWidth, q, pDC, i, innerHeight);
    };

    // The letters' own shadow, when the rectangle has no face to cast it.
    if (o.crTextRectShadow != CLR_NONE_VALUE && o.crTextRectFill == CLR_NONE_VALUE && o.nTextRectLight != 4) {
        POINT moved[4];
        GetTextRectShadowPoints(i, 4, quad, moved);
        pDC->setPen(ToQColor(o.crTextRectShadow));
        drawLines(moved);
    }

    if (o.bTextSeparate) {
        if (o.crTextRectShadow != CLR_NONE_VALUE && o.crTextRectFill != CLR_NONE_VALUE) {
            POINT moved[25];
            GetTextRectShadowPoints(i, 25, outline, moved);
            DrawStyledLine(pDC, FIGURE_BEZIER25, moved, o.crTextRectShadow, o.crTextRectShadow, LINE_SOLID,
                           o.nLineCap, o.nLineJoin, 1, 0, FALSE);
        }
        if (o.crTextRectFill != CLR_NONE_VALUE)
            DrawStyledLine(pDC, FIGURE_BEZIER25, outline, o.crTextRectFill, o.crTextRectFill, LINE_SOLID, o.nLineCap,
                           o.nLineJoin, 1, 0, FALSE);
        if (o.crTextRectLine != CLR_NONE_VALUE)
            DrawStyledLine(pDC, FIGURE_BEZIER25, outline, o.crTextRectFill, o.crTextRectLine, o.nTextRectLineStyle,
                           o.nLineCap, o.nLineJoin, o.nTextRectLineWidth, 0, FALSE);
    }

    // Black stays off the letters' mask colour; the decorated texts' near-white key
    // colour is drawn black.
    COLORREF colour = pCast ? pCast->crText : o.crText;
    if (colour == 0)
        colour = 0x000100;
    else if (colour == 0xFFF7FF)
        colour = 0;
    pDC->setPen(ToQColor(colour));
    drawLines(quad);
    pDC->restore();
    return TRUE;
}

} // namespace

BOOL DrawTextRects(QPainter* pDC, int i, int nEditIndex)
{
    return i != nEditIndex && DrawTextAs(pDC, i, nullptr);
}

void DrawObjectTextForShadow(QPainter* pDC, int i, int nEditIndex, const TextCast& cast)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (o.szText[0] == '\0')
        return;
    if (Doc().m_pObjectWork[i].nTextLines == 0 && !MeasureObjectText(pDC, i))
        return;
    if (i != nEditIndex)
        DrawTextAs(pDC, i, &cast);
}

void InvalidateTextLayouts()
{
    const int count = Doc().ObjectCount();
    for (int i = 0; i < count; ++i)
        Doc().m_pObjectWork[i].nTextLines = 0;
}

// ---- Separated text rectangles ------------------------------------------------------------

namespace {

// The nearest crossing of segment a-b with the closed polygon's sides, measured from
// ref; FALSE when it crosses none.
bool NearestCrossing(const POINT& a, const POINT& b, const POINT* apt, int n, const POINT& ref, POINT& out)
{
    bool found = false;
    int best = 0;
    for (int k = 0; k < n; ++k) {
        POINT cross;
        if (!CMathSub::GetCrossPoint(cross, FALSE, a, b, apt[k], apt[(k + 1) % n]))
            continue;
        const int d = CMathSub::GetLength(cross, ref);
        if (!found || d < best) {
            best = d;
            out = cross;
            found = true;
        }
    }
    return found;
}

} // namespace

void GetTextRectShadowPoints(int n, int nCount, const POINT* src, POINT* dst)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const float z = Doc().m_docHeader.fZoom;
    const int dx = ZoomedValue(o.nTextRectShadowDx, z);
    const int dy = ZoomedValue(o.nTextRectShadowDy, z);

    int ox = -dx, oy = -dy; // light from the bottom right, and any other value
    switch (o.nTextRectLight) {
    case 0: ox = dx; oy = dy; break;
    case 1: ox = 0; oy = dy; break;
    case 2: ox = -dx; oy = dy; break;
    case 3: ox = dx; oy = 0; break;
    case 5: ox = -dx; oy = 0; break;
    case 6: ox = dx; oy = -dy; break;
    case 7: ox = 0; oy = -dy; break;
    case 4: {
        // Overhead: the shadow grows around the rectangle.
        const POINT c = TextRectCentre(o);
        const int cx = c.x, cy = c.y;
        for (int k = 0; k < nCount; ++k)
            dst[k] = {src[k].x + (src[k].x > cx ? dx : -dx), src[k].y + (src[k].y > cy ? dy : -dy)};
        return;
    }
    default: break;
    }
    for (int k = 0; k < nCount; ++k)
        dst[k] = {src[k].x + ox, src[k].y + oy};
}

void DrawTextLink(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const POINT anchor = GetObjectAnchor(i, FALSE);
    const POINT text = TextRectCentre(o);

    POINT objectEnd = anchor;
    if (o.nKind == OBJ_NODE) {
        const int n = std::clamp(o.nPointCount, 0, MAX_OUTLINE_POINTS);
        POINT cross;
        if (n >= 2 && NearestCrossing(anchor, text, w.ptOutline, n, text, cross))
            objectEnd = cross;
    }
    POINT textEnd = text;
    POINT cross;
    if (NearestCrossing(anchor, text, w.ptTextBox, 4, anchor, cross))
        textEnd = cross;

    POINT line[2] = {objectEnd, textEnd};
    DrawStyledLine(pDC, FIGURE_SEGMENT, line, CLR_NONE_VALUE, 0xBE9270, LINE_SOLID, o.nLineCap, o.nLineJoin, 1, 0,
                   FALSE);
}
