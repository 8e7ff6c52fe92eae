#include "view/SelectionMarks.h"

#include "graphics/RingDots.h"

#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/MathSub.h"
#include "graphics/ObjectSides.h"
#include "graphics/ShapedText.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "view/CorvinView.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kMainFrame = 0x7B0000;
constexpr COLORREF kOtherFrame = 0x0000FF;

// The small label font of the marks, made once for each resolution: finding the face
// for every circle of a large selection would cost more than drawing it.
QFont LabelFont(QPainter* pDC)
{
    static std::map<int, QFont> fonts;
    const int dpi = pDC->device() ? pDC->device()->logicalDpiY() : 0;
    auto it = fonts.find(dpi);
    if (it == fonts.end())
        it = fonts.emplace(dpi, SelectNewFont(pDC->device(), QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE))
                 .first;
    return it->second;
}

// The marks a large selection repeats hundreds of times are drawn once into an image and
// copied from there. Without antialiasing every pixel of a mark is either the mark's own
// colour or left alone, so the copy puts down exactly the pixels the drawing would.
constexpr int kSpritePad = 3;
constexpr int64_t kMaxSpriteArea = 64 * 1024;

// A transparent image of the box from -nPad to w + nPad across and likewise down.
QImage BlankSprite(int w, int h, int nPad)
{
    QImage sprite(w + 2 * nPad + 1, h + 2 * nPad + 1, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    return sprite;
}

// A sprite and its opaque pixels as runs along its rows. Every pixel of a mark is opaque
// or transparent: an opaque one replaces what lies under it, a transparent one leaves it,
// so the runs copied straight into a 32-bit picture put down what drawImage puts down,
// without blending every pixel of the sprite's box (a ring's box is mostly empty).
struct Sprite {
    struct Run {
        int y, x, n;
    };
    QImage image;
    std::vector<Run> runs;
    bool bRuns = false; // the runs hold every pixel that is not transparent
};

// Finds the runs once the sprite is drawn; a pixel neither opaque nor transparent leaves
// the sprite to drawImage.
void MakeRuns(Sprite& sprite)
{
    sprite.runs.clear();
    sprite.bRuns = false;
    const QImage& image = sprite.image;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            if (alpha != 255) {
                sprite.runs.clear();
                return;
            }
            const int from = x;
            while (x < image.width() && qAlpha(row[x]) == 255)
                ++x;
            sprite.runs.push_back({y, from, x - from});
        }
    }
    sprite.bRuns = true;
}

// The 32-bit picture the painter draws on when its pixels may be written straight: no
// clip, no opacity or other composition, moved by whole pixels only; else null.
QImage* PictureWrittenStraight(QPainter* pDC, QPoint& offset)
{
    QPaintDevice* device = pDC->device();
    if (!device || device->devType() != QInternal::Image || pDC->hasClipping() || pDC->opacity() != 1.0
        || pDC->compositionMode() != QPainter::CompositionMode_SourceOver || !pDC->paintEngine()
        || !pDC->paintEngine()->systemClip().isEmpty())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || !image->isDetached())
        return nullptr;
    const QTransform m = pDC->deviceTransform();
    if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy())
        || std::abs(m.dx()) > 1e9 || std::abs(m.dy()) > 1e9)
        return nullptr;
    offset = QPoint(static_cast<int>(m.dx()), static_cast<int>(m.dy()));
    return image;
}

// The sprite put down with its top left at (x, y), as pDC->drawImage(x, y, sprite) puts it.
void PutSprite(QPainter* pDC, int x, int y, const Sprite& sprite)
{
    QPoint offset;
    QImage* image = sprite.bRuns ? PictureWrittenStraight(pDC, offset) : nullptr;
    if (!image) {
        pDC->drawImage(x, y, sprite.image);
        return;
    }
    const int64_t left = int64_t{x} + offset.x();
    const int64_t top = int64_t{y} + offset.y();
    const int64_t w = image->width();
    const int64_t h = image->height();
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (const Sprite::Run& run : sprite.runs) {
        const int64_t row = top + run.y;
        const int64_t from = std::max<int64_t>(left + run.x, 0);
        const int64_t to = std::min<int64_t>(left + run.x + run.n, w);
        if (row < 0 || row >= h || from >= to)
            continue;
        const auto* source = reinterpret_cast<const QRgb*>(sprite.image.constScanLine(run.y)) + (from - left);
        std::memcpy(bits + row * stride + from * static_cast<int64_t>(sizeof(QRgb)), source,
                    static_cast<size_t>(to - from) * sizeof(QRgb));
    }
}

// Sprites by key, dropped all together once they hold more than a few megabytes.
struct SpriteCache {
    std::map<uint64_t, Sprite> sprites;
    qsizetype nBytes = 0;
};

// Sprites drawn so far, by every cache.
int& SpritesMade()
{
    static int made = 0;
    return made;
}

constexpr qsizetype kMaxSpriteBytes = qsizetype{16} << 20;

Sprite& CachedSprite(SpriteCache& cache, uint64_t key, int w, int h, int nPad, bool& bNew)
{
    constexpr qsizetype kMaxBytes = kMaxSpriteBytes;
    auto it = cache.sprites.find(key);
    bNew = it == cache.sprites.end();
    if (!bNew)
        return it->second;
    if (cache.nBytes > kMaxBytes) {
        cache.sprites.clear();
        cache.nBytes = 0;
    }
    Sprite& sprite = cache.sprites[key];
    sprite.image = BlankSprite(w, h, nPad);
    cache.nBytes += sprite.image.sizeInBytes();
    ++SpritesMade();
    return sprite;
}

} // namespace

void PaintHandle(QPainter* pDC, POINT p, int r, COLORREF crFill, COLORREF crLine)
{
    POINT box[2] = {{p.x - r, p.y - r}, {p.x + r + 1, p.y + r + 1}};
    DrawFigurePass(1, pDC, box, FIGURE_ELLIPSE, crFill, crLine, DASH_SOLID, LINECAP_ROUND, LINEJOIN_ROUND, RECT{});
}

void DrawHandle(QPainter* pDC, POINT p, int r, COLORREF crFill, COLORREF crLine)
{
    static SpriteCache cache;
    const uint64_t key = (uint64_t{static_cast<uint32_t>(r) & 0xFFFF} << 48) | (uint64_t{crFill & 0xFFFFFF} << 24)
                         | (crLine & 0xFFFFFF);
    bool bNew = false;
    Sprite& sprite = CachedSprite(cache, key, 2 * r, 2 * r, kSpritePad, bNew);
    if (bNew) {
        QPainter sp(&sprite.image);
        PaintHandle(&sp, POINT{r + kSpritePad, r + kSpritePad}, r, crFill, crLine);
        sp.end();
        MakeRuns(sprite);
    }
    PutSprite(pDC, p.x - r - kSpritePad, p.y - r - kSpritePad, sprite);
}

void PaintRingDots(QPainter* pDC, POINT c, int r, bool bMain)
{
    if (r < 2)
        return;
    PaintRingDotsWith(pDC, c, r, [bMain](int d) { return RingDotColour(bMain ? 0 : 1, d); });
}

void DrawRingDots(QPainter* pDC, POINT c, int r, bool bMain)
{
    if (r < 2)
        return;
    static SpriteCache cache;
    bool bNew = false;
    Sprite& sprite = CachedSprite(cache, (uint64_t{static_cast<uint32_t>(r)} << 1) | (bMain ? 1 : 0), 2 * r, 2 * r, kSpritePad, bNew);
    if (bNew) {
        QPainter sp(&sprite.image);
        PaintRingDots(&sp, POINT{r + kSpritePad, r + kSpritePad}, r, bMain);
        sp.end();
        MakeRuns(sprite);
    }
    PutSprite(pDC, c.x - r - kSpritePad, c.y - r - kSpritePad, sprite);
}

void DrawSelectionHandles(QPainter* pDC, int i, const CCorvinView* pView, BOOL bObject)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const POINT quad[4] = {w.ptBox[0], w.ptBox[1], w.ptBox[2], w.ptBox[3]};

    if (bObject && HasSideAttributes(o))
        DrawEdgeMarkers(quad, pView, pDC, i);

    const COLORREF frame = (i == Doc().m_docHeader.nMainSel) ? kMainFrame : kOtherFrame;
    const COLORREF fill = bObject ? 0xFFFFFF : 0xC0F7FF;

    POINT* points = bObject ? w.ptBox : w.ptTextBox;
    if (bObject) {
        if (!o.bFixed) {
            for (int k = 0; k < 4; ++k) {
                const POINT& a = quad[k];
                const POINT& b = quad[(k + 1) % 4];
                if (HasSideAttributes(o))
                    points[4 + k] = {a.x + TruncToInt(0.55 * (b.x - a.x)), a.y + TruncToInt(0.55 * (b.y - a.y))};
                else
                    points[4 + k] = CMathSub::GetCenterPoint(a, b);
            }
        }
    } else {
        for (int k = 0; k < 4; ++k)
            points[4 + k] = CMathSub::GetCenterPoint(points[k], points[(k + 1) % 4]);
    }

    if (!o.bFixed) {
        for (int k = 0; k < 4; ++k)
            DrawHandle(pDC, points[k], 5, fill, frame);
        for (int k = 4; k < 8; ++k)
            DrawHandle(pDC, points[k], 3, fill, frame);
        return;
    }

    if (pView && pView->m_bTextRectSelected)
        return;
    POINT polygon[4] = {quad[0], quad[1], quad[2], quad[3]};
    DrawStyledLine(pDC, FIGURE_QUAD, polygon, fill, frame, LINE_DASH, o.nLineCap, o.nLineJoin, 1, 0, FALSE);
    pDC->save();
    pDC->setFont(LabelFont(pDC));
    const int ascent = pDC->fontMetrics().ascent();
    const QString label = QStringLiteral("固定中");
    pDC->setPen(Qt::white);
    pDC->drawText(quad[0].x + 6, quad[0].y + 6 + ascent, label);
    pDC->setPen(Qt::black);
    pDC->drawText(quad[0].x + 4, quad[0].y + 4 + ascent, label);
    pDC->restore();
}

void DrawEdgeMarkers(const POINT apt[4], const CCorvinView* pView, QPainter* pDC, int i)
{
    POINT seg[4][2];
    GetSideSegments(Doc().m_pObjects[i], apt, seg);

    const int selected = pView ? pView->m_nSelEdge : -1;
    for (int k = 0; k < 4; ++k)
        DrawSideMarker(pDC, seg[k][0], seg[k][1], k == selected);
}

void PaintSideMarker(QPainter* pDC, POINT a, POINT b, bool bChosen)
{
    POINT wide[2] = {a, b};
    DrawStyledLine(pDC, FIGURE_SEGMENT, wide, CLR_NONE_VALUE, bChosen ? 0xC0A8F5 : 0xF0E6DD, LINE_DASH, LINECAP_ROUND,
                   LINEJOIN_ROUND, 3, 0, FALSE);
    POINT thin[2] = {a, b};
    DrawStyledLine(pDC, FIGURE_SEGMENT, thin, CLR_NONE_VALUE, bChosen ? 0x241CED : 0xC47D7D, LINE_DASH, LINECAP_ROUND,
                   LINEJOIN_ROUND, 1, 0, FALSE);
}

void DrawSideMarker(QPainter* pDC, POINT a, POINT b, bool bChosen)
{
    const int64_t dx64 = int64_t{b.x} - a.x;
    const int64_t dy64 = int64_t{b.y} - a.y;
    // A long slanting side (a large turned object, a damaged record) is drawn as it is:
    // copying its image would cost more than drawing it.
    if ((std::abs(dx64) + 16) * (std::abs(dy64) + 16) > kMaxSpriteArea) {
        PaintSideMarker(pDC, a, b, bChosen);
        return;
    }
    const int dx = static_cast<int>(dx64);
    const int dy = static_cast<int>(dy64);
    // The markers' pens widen with the zoom.
    const float zoom = Doc().m_docHeader.fZoom;
    const uint64_t wide = static_cast<uint64_t>(std::clamp(ZoomedValue(3, zoom), 0, 0xFFF));
    const uint64_t thin = static_cast<uint64_t>(std::clamp(ZoomedValue(1, zoom), 0, 0x7FF));
    static SpriteCache cache;
    const uint64_t key = (thin << 53) | (wide << 41) | (uint64_t{static_cast<uint32_t>(dx) & 0xFFFFF} << 21)
                         | (uint64_t{static_cast<uint32_t>(dy) & 0xFFFFF} << 1) | (bChosen ? 1 : 0);
    bool bNew = false;
    // The sprite covers the side's box and a margin for the wide pen and its round caps.
    const int pad = static_cast<int>(wide) / 2 + kSpritePad;
    Sprite& sprite = CachedSprite(cache, key, std::abs(dx), std::abs(dy), pad, bNew);
    const POINT origin{std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad};
    if (bNew) {
        QPainter sp(&sprite.image);
        PaintSideMarker(&sp, POINT{a.x - origin.x, a.y - origin.y}, POINT{b.x - origin.x, b.y - origin.y}, bChosen);
        sp.end();
        MakeRuns(sprite);
    }
    PutSprite(pDC, origin.x, origin.y, sprite);
}

void DrawRotationCircle(int i, QPainter* pDC, BOOL bObject)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const float z = Doc().m_docHeader.fZoom;
    const bool main = i == Doc().m_docHeader.nMainSel;
    POINT c;
    if (bObject)
        c = {ZoomedValue(o.xCenter, z), ZoomedValue(o.yCenter, z)};
    else
        c = {ZoomedValue((o.rcText.left + o.rcText.right) / 2, z), ZoomedValue((o.rcText.top + o.rcText.bottom) / 2, z)};
    const int r = UsableRingRadius(o.nRoundRadius);

    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    DrawRingDots(pDC, c, r, main);

    pDC->setFont(LabelFont(pDC));
    pDC->setPen(ToQColor(main ? 0xBE9270 : 0x4E55E0));
    // A large selection draws hundreds of labels of a few angles: their shaping is kept.
    DrawShapedTextCentred(pDC, QRect(QPoint(c.x + r - 20, c.y - 24), QPoint(c.x + r + 19, c.y + 15)),
                          RotationAngleText(bObject ? o.dAngle : o.dTextAngle));
    pDC->restore();
}

bool PrepareMarkLabels(const QImage& like, int& nNext)
{
    if (like.isNull())
        return false;
    QImage scratch(96, 32, like.format());
    scratch.setDotsPerMeterX(like.dotsPerMeterX());
    scratch.setDotsPerMeterY(like.dotsPerMeterY());
    scratch.setDevicePixelRatio(like.devicePixelRatio());
    QPainter p(&scratch);
    // Found through fontconfig the first time: a call of its own.
    p.setFont(LabelFont(&p));
    constexpr int kFont = 0;
    constexpr int kDigits = 1;
    constexpr int kLock = 2;
    constexpr int kAngles = 3;
    // Shaping an angle takes a small part of a slice.
    constexpr int kAnglesACall = 8;
    switch (nNext) {
    case kFont:
        ++nNext;
        return true;
    case kDigits:
        p.drawText(QRect(0, 0, 96, 32), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("-0123456789"));
        ++nNext;
        return true;
    case kLock:
        p.drawText(0, 24, QStringLiteral("固定中"));
        ++nNext;
        return true;
    default: break;
    }
    // The angles the document's rings show, each once, in a fixed order.
    std::set<QString> angles;
    for (int i = 0; i < Doc().ObjectCount(); ++i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind == OBJ_NODE)
            angles.insert(RotationAngleText(o.dAngle));
        if (o.bTextSeparate)
            angles.insert(RotationAngleText(o.dTextAngle));
    }
    auto angle = angles.begin();
    std::advance(angle, std::min<size_t>(static_cast<size_t>(nNext - kAngles), angles.size()));
    for (int k = 0; k < kAnglesACall && angle != angles.end(); ++k, ++angle, ++nNext)
        DrawShapedTextCentred(&p, QRect(0, 0, 40, 40), *angle);
    return angle != angles.end();
}

bool PrepareMarkSprites(int& nNext)
{
    // Put down far off a pixel of its own: only the sprites are wanted.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    constexpr POINT kAway{-10000, -10000};
    if (nNext == 0) {
        // The handles of an object and of its text, of the main selection and the others.
        for (const COLORREF frame : {kMainFrame, kOtherFrame})
            for (const COLORREF fill : {COLORREF{0xFFFFFF}, COLORREF{0xC0F7FF}})
                for (const int r : {5, 3})
                    DrawHandle(&p, kAway, r, fill, frame);
        ++nNext;
        return true;
    }
    // The rings of the document's nodes as the first selection shows them, its main one,
    // a few radii a call; no more than half of what the rings' sprites may hold, so that
    // none a paint makes puts them out.
    std::set<int> radii;
    for (int i = 0; i < Doc().ObjectCount(); ++i)
        if (Doc().m_pObjects[i].nKind == OBJ_NODE)
            radii.insert(UsableRingRadius(Doc().m_pObjects[i].nRoundRadius));
    qsizetype bytes = 0;
    auto radius = radii.begin();
    for (int k = 1; k < nNext && radius != radii.end(); ++k, ++radius) {
        const qsizetype side = 2 * *radius + 2 * kSpritePad + 1;
        bytes += side * side * 4;
    }
    constexpr int kRingsACall = 4;
    for (int k = 0; k < kRingsACall && radius != radii.end(); ++k, ++radius, ++nNext) {
        const qsizetype side = 2 * *radius + 2 * kSpritePad + 1;
        bytes += side * side * 4;
        if (bytes > kMaxSpriteBytes / 2)
            return false;
        DrawRingDots(&p, kAway, *radius, true);
    }
    return radius != radii.end();
}

int MarkSpritesMade()
{
    return SpritesMade();
}

QString RotationAngleText(double dAngle)
{
    // The label counts the stored angle the other way round; an unturned object reads
    // 0, not 360.
    int d = TruncToInt(dAngle * 180.0 / kPi);
    if (d == 0)
        d = 360;
    return QString::number(360 - d);
}

void DrawEditFrame(QPainter* pDC, const CCorvinView* pView)
{
    if (!pView || pView->m_nEditObject == -1)
        return;
    const RECT& e = pView->m_rcEdit;
    const RECT r{e.left - 3, e.top - 3, e.right + 3, e.bottom + 3};
    POINT frame[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    DrawStyledLine(pDC, FIGURE_QUAD, frame, CLR_NONE_VALUE, 0x7B0000, LINE_DOT, LINECAP_ROUND, LINEJOIN_ROUND, 1, 0,
                   FALSE);
    POINT points[8];
    CMathSub::SetRectPoints(8, points, r.left, r.top, r.right, r.bottom);
    for (int k = 0; k < 8; ++k)
        DrawHandle(pDC, points[k], k < 4 ? 5 : 4, 0x7B0000, 0x7B7B7B);
}
