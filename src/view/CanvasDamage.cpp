#include "view/CanvasDamage.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "document/WorkBytes.h"
#include "platform/Picture.h"
#include "graphics/Zoom.h"
#include "shapes/ArcMarks.h"
#include "shapes/FigureReach.h"
#include "shapes/ObjectText.h"

#include <QRegion>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr POINT kUnusedPoint{-1, -1};
constexpr size_t kHashSeed = 0x9e3779b97f4a7c15u;
// How far a handle's sprite reaches past its point, and the position label drawn beside
// the active handle (its box runs 99 pixels right of the point and 49 below it).
constexpr int kHandleReach = 12;
constexpr int kLabelRight = 104;
constexpr int kLabelBelow = 54;
// How far a rotation ring's dots reach past its radius, and its angle's label to the right
// (the label's box ends 19 pixels past the radius); an arc's ring with its marks.
constexpr int kRingReach = 8;
constexpr int kRingLabelRight = 28;
constexpr int kArcRingReach = 30;
// Pixels past the drawn text's box that its glyphs may touch beyond their height.
constexpr int kGlyphSlack = 8;

void Include(QRect& bound, const POINT& p)
{
    bound |= QRect(p.x, p.y, 1, 1);
}

// How far a mark reaches past its point: a handle of radius 5 with its pen, the side
// markers' pen that widens with the zoom.
int MarkSide()
{
    return kHandleReach + std::clamp(ZoomedValue(3, Doc().m_docHeader.fZoom), 0, 0xFFF);
}

// The marks at `at` with the position label to their right and below them.
QRect LabelledBox(const QRect& at, int side)
{
    return at.adjusted(-side, -side, side + kLabelRight, side + kLabelBelow);
}

// A rotation ring of radius r round c with its dots, `grow` past the radius and `right`
// past it on the right, where its angle's label goes.
QRect RingBox(POINT c, int r, int grow, int right)
{
    return QRect(QPoint(c.x - r - grow, c.y - r - grow), QPoint(c.x + r + right, c.y + r + grow));
}

} // namespace

QRect MarksReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    // A decorated text's marks are placed as it is drawn: told from its record.
    if (o.nKind == OBJ_TEXT)
        return C3DText::Get().SelectionMarksReach(i);
    // The corners of the boxes (the handles in the middle of the sides lie between them);
    // an arc has no box: its marks lie on its path's ends and its handles, within its
    // figure's reach (a paint places the handles: before it they may not be known).
    QRect points;
    const bool arc = o.nKind == OBJ_ARC;
    const std::optional<QRect> figure = arc ? ChangedFigureReach(i) : std::nullopt;
    if (figure) {
        points = *figure;
    } else {
        for (int k = 0; k < 4; ++k)
            Include(points, w.ptBox[k]);
    }
    if (o.bTextSeparate) {
        for (int k = 0; k < 4; ++k)
            Include(points, w.ptTextBox[k]);
    }
    for (const POINT& p : w.ptHandle) {
        if (p == kUnusedPoint)
            break;
        Include(points, p);
    }
    // The position label of the active handle lies to its right and below it.
    const float z = Doc().m_docHeader.fZoom;
    const int side = MarkSide();
    QRect marks = points.adjusted(-side, -side, side, side);
    const auto addLabel = [&](const QRect& at) { marks |= LabelledBox(at, side); };
    // A node shows the position label only beside its active handle, and a fixed one
    // its word in the box's corner; an arc's label goes with any of its handles and ends.
    const int active = Doc().m_docHeader.nActiveHandle;
    if (o.nKind != OBJ_NODE || o.bFixed)
        addLabel(points);
    else if (active >= 0 && active < static_cast<int>(std::size(w.ptHandle)) && w.ptHandle[active] != kUnusedPoint)
        addLabel(QRect(w.ptHandle[active].x, w.ptHandle[active].y, 1, 1));
    // The rotation circles: a node's round its centre, a separated text's round the
    // text's, an arc's round its first handle.
    // A node's or a text's ring of dots has its angle inside the ring's right end.
    const int r = UsableRingRadius(o.nRoundRadius);
    const auto addRing = [&](POINT c, int grow, int right) { marks |= RingBox(c, r, grow, right); };
    if (o.nKind == OBJ_NODE)
        addRing({ZoomedValue(o.xCenter, z), ZoomedValue(o.yCenter, z)}, kRingReach, kRingLabelRight);
    if (o.bTextSeparate) {
        const POINT text{ZoomedValue((o.rcText.left + o.rcText.right) / 2, z),
                         ZoomedValue((o.rcText.top + o.rcText.bottom) / 2, z)};
        addRing(text, kRingReach, kRingLabelRight);
    }
    if (figure) {
        // Round its first handle, wherever within the figure a paint puts it.
        marks |= figure->adjusted(-r - kArcRingReach, -r - kArcRingReach, r + kArcRingReach, r + kArcRingReach);
    } else if (arc && w.ptHandle[0] != kUnusedPoint) {
        addRing(w.ptHandle[0], kArcRingReach, kArcRingReach);
    }
    return marks;
}

namespace {

int Magnitude(int v)
{
    return std::min(std::abs(v), 100000);
}

// How far the text's letters' shadow is set off.
int RectShadowReach(const ObjectRecord& o, float z)
{
    if (o.crTextRectShadow == CLR_NONE_VALUE)
        return 0;
    return static_cast<int>(std::ceil((Magnitude(o.nTextRectShadowDx) + Magnitude(o.nTextRectShadowDy)) * z));
}

// A separated text's rectangle with its line and shadow.
QRect SeparateBoxReach(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    const float z = std::max(1.0f, Doc().m_docHeader.fZoom);
    QRect box;
    for (int k = 0; k < 4; ++k)
        Include(box, w.ptTextBox[k]);
    const int line = static_cast<int>(std::ceil(Magnitude(o.nTextRectLineWidth) * z)) + kGlyphSlack + RectShadowReach(o, z);
    box.adjust(-line, -line, line, line);
    // The link line runs from the object's anchor to the box, a pixel wide: the anchor of
    // a connector whose path is not drawn (a free one of the automatic kind) lies outside
    // its figure's reach.
    if (o.bTextLink) {
        const POINT anchor = GetObjectAnchor(i, FALSE);
        box |= QRect(anchor.x - 2, anchor.y - 2, 5, 5);
    }
    return box;
}

// What is kept of a work record as drawn: its bytes without the letters (WorkBytes.h),
// one after the other for all objects.
using workbytes::BytesOf;
using workbytes::kLettersFrom;
constexpr size_t kKeptWork = workbytes::kKept;
constexpr auto SameWork = workbytes::Same;
constexpr auto KeepWork = workbytes::Keep;
constexpr auto RestoreWork = workbytes::Restore;

bool KeptSelected(const unsigned char* kept)
{
    static_assert(offsetof(ObjectWork, bSelected) + sizeof(BOOL) <= kLettersFrom);
    BOOL selected = FALSE;
    std::memcpy(&selected, kept + offsetof(ObjectWork, bSelected), sizeof selected);
    return selected != FALSE;
}

// TRUE when the work record's kept bytes are those kept but for its selection.
bool SameWorkButSelection(const ObjectWork& w, const unsigned char* kept)
{
    static_assert(offsetof(ObjectWork, bSelected) == 0);
    constexpr size_t from = sizeof(BOOL);
    const unsigned char* pw = BytesOf(w);
    return std::memcmp(pw + from, kept + from, kLettersFrom - from) == 0
           && std::memcmp(pw + workbytes::kLettersTo, kept + kLettersFrom, kKeptWork - kLettersFrom) == 0;
}

} // namespace

std::vector<FigurePiece> ArcMarkPieces(int i, const ObjectWork& w, int nSubSel)
{
    constexpr int kGuidePiece = 64;
    const int side = MarkSide();
    const ArcMarks marks = SelectedArcMarks(i, w, nSubSel);
    std::vector<FigurePiece> pieces;
    const auto around = [side](const QRect& r) { return r.adjusted(-side, -side, side, side); };
    const auto one = [&pieces](const QRect& box) { pieces.push_back(FigurePiece{box, {box}}); };
    for (const ArcMarks::Mark& mark : marks.points) {
        const QRect at(mark.pt.x, mark.pt.y, 1, 1);
        one(mark.bLabelled ? LabelledBox(at, side) : around(at));
    }
    for (const std::array<POINT, 2>& guide : marks.guides) {
        const QPoint a(guide[0].x, guide[0].y);
        const QPoint b(guide[1].x, guide[1].y);
        const int64_t length = std::max(std::abs(int64_t{b.x()} - a.x()), std::abs(int64_t{b.y()} - a.y()));
        const int64_t count = std::clamp<int64_t>(length / kGuidePiece + 1, 1, 64);
        const auto along = [&](int64_t k, int from, int to) {
            return static_cast<int>(from + (int64_t{to} - from) * k / count);
        };
        FigurePiece piece;
        QPoint start = a;
        for (int64_t k = 1; k <= count; ++k) {
            const QPoint end(along(k, a.x(), b.x()), along(k, a.y(), b.y()));
            piece.cover.push_back(around(QRect(start, end).normalized()));
            piece.reach |= piece.cover.back();
            start = end;
        }
        pieces.push_back(std::move(piece));
    }
    if (marks.ring)
        one(RingBox(*marks.ring, UsableRingRadius(Doc().m_pObjects[i].nRoundRadius), kArcRingReach, kArcRingReach));
    return pieces;
}

namespace {

// The parts the marks of arc i cover (ArcMarkPieces), each box of each piece.
std::vector<QRect> ArcMarkParts(int i, const ObjectWork& w, int nSubSel)
{
    std::vector<QRect> parts;
    for (const FigurePiece& piece : ArcMarkPieces(i, w, nSubSel))
        parts.insert(parts.end(), piece.cover.begin(), piece.cover.end());
    return parts;
}

// The work record kept of object i with its selection as it stands.
ObjectWork KeptWorkSelectedAs(const unsigned char* kept, BOOL bSelected)
{
    ObjectWork w{};
    RestoreWork(w, kept);
    w.bSelected = bSelected;
    return w;
}

// The parts where an arc's marks went and go: where the work record kept drew them, when
// it was selected, with the part selected before; where `now` draws them, selected, with
// the part selected now.
std::vector<QRect> ArcMarksMoved(int i, const unsigned char* kept, int nSubBefore, const ObjectWork& now, int nSubNow)
{
    std::vector<QRect> parts;
    if (KeptSelected(kept))
        parts = ArcMarkParts(i, KeptWorkSelectedAs(kept, TRUE), nSubBefore);
    if (now.bSelected) {
        const std::vector<QRect> more = ArcMarkParts(i, now, nSubNow);
        parts.insert(parts.end(), more.begin(), more.end());
    }
    return parts;
}

// Adds a rectangle to parts that do not overlap, joining every part it overlaps: objects
// far apart are painted in parts of their own rather than in one box spanning both.
void AddPart(std::vector<QRect>& parts, QRect rect)
{
    if (rect.isEmpty())
        return;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t k = 0; k < parts.size(); ++k) {
            if (parts[k].intersects(rect)) {
                rect |= parts[k];
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(k));
                joined = true;
                break;
            }
        }
    }
    parts.push_back(rect);
}

bool WithinParts(const std::vector<QRect>& parts, const QRect& rect)
{
    return rect.isEmpty() || std::any_of(parts.begin(), parts.end(), [&](const QRect& p) { return p.contains(rect); });
}

// TRUE when the parts together cover the rectangle.
bool CoveredByParts(const std::vector<QRect>& parts, const QRect& rect)
{
    if (WithinParts(parts, rect))
        return true;
    QRegion left(rect);
    for (const QRect& part : parts)
        left -= part;
    return left.isEmpty();
}

} // namespace

std::optional<QRect> CanvasDamage::TextReachOf(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    // A decorated text's letters are its figure's picture.
    if (o.szText[0] == '\0' || o.nKind == OBJ_TEXT)
        return QRect();
    // A text not measured since it changed has not been drawn since either.
    if (w.nTextLines == 0)
        return std::nullopt;
    // A measured text is drawn in the same paint; lines that did not fit drew nothing.
    const RECT& d = w.rcTextLines;
    if (d.right <= d.left || d.bottom <= d.top)
        return o.bTextSeparate ? SeparateBoxReach(i) : QRect();
    QRect text(QPoint(d.left, d.top), QPoint(d.right - 1, d.bottom - 1));
    // The box holds each line's advance from where it starts; a turned or vertical line
    // runs off in another direction from there, and a cast shadow lies beside it.
    int grow = text.height() + kGlyphSlack;
    if (o.bTextRotate || o.dAngle != 0.0 || o.dTextAngle != 0.0 || o.nTextDirection != TEXTDIR_HORIZONTAL)
        grow += std::max(text.width(), text.height());
    const float z = std::max(1.0f, Doc().m_docHeader.fZoom);
    if (o.crShadow != CLR_NONE_VALUE)
        grow += static_cast<int>(std::ceil((Magnitude(o.nShadowDx) + Magnitude(o.nShadowDy) + 2 * Magnitude(o.nShadowSize)) * z));
    // The text rectangle's shadow moves the letters by its offset.
    grow += RectShadowReach(o, z);
    text.adjust(-grow, -grow, grow, grow);
    if (o.bTextSeparate)
        text |= SeparateBoxReach(i);
    return text;
}

std::optional<QRect> CanvasDamage::ReachOf(int i, const std::optional<QRect>& figure, const std::optional<QRect>& text)
{
    std::optional<QRect> reach = figure;
    if (!reach || !text)
        return std::nullopt;
    *reach |= *text;
    if (Doc().m_pObjectWork[i].bSelected)
        *reach |= MarksReach(i);
    return reach;
}

std::optional<QRect> CanvasDamage::TextReachNow(int i) const
{
    std::optional<QRect> text = TextReachOf(i);
    if (!text && i < static_cast<int>(m_textReach.size()))
        text = m_textReach[i];
    return text;
}

size_t CanvasDamage::WorkHash(const ObjectWork& w)
{
    // What computing the outlines and paths writes: the geometry up to the text's
    // measures. Those are filled when a text is first drawn, after the paths were
    // computed, so that the first paint after opening would otherwise find every arc
    // with a label changed at the next one; a change of them by an edit shows in the
    // comparison of the work records before. Nor is the selection computed: an arc
    // selected or no longer selected changes by its marks alone (MarksAlone).
    constexpr size_t kComputed = offsetof(ObjectWork, nTextLines);
    // Four lanes of 64 bits side by side, mixed at the end: a redraw hashes the work
    // record of every arc, so this has to run near the speed of memory.
    static_assert(kComputed % 8 == 0);
    constexpr uint64_t kMul = 0x9e3779b97f4a7c15u;
    const unsigned char* bytes = BytesOf(w);
    uint64_t lane[4] = {kHashSeed, kHashSeed ^ 0x2545f4914f6cdd1du, kHashSeed + 0x632be59bd9b4e019u, ~kHashSeed};
    size_t at = 0;
    const auto mix = [](uint64_t h, uint64_t v) { return std::rotl(h ^ v, 29) * kMul; };
    static_assert(offsetof(ObjectWork, bSelected) + sizeof(BOOL) <= 32);
    for (; at + 32 <= kComputed; at += 32) {
        uint64_t v[4];
        std::memcpy(v, bytes + at, sizeof v);
        if (at == 0) {
            const BOOL unselected = FALSE;
            std::memcpy(reinterpret_cast<unsigned char*>(v) + offsetof(ObjectWork, bSelected), &unselected, sizeof unselected);
        }
        for (int k = 0; k < 4; ++k)
            lane[k] = mix(lane[k], v[k]);
    }
    for (int k = 0; at < kComputed; at += 8, ++k) {
        uint64_t v = 0;
        std::memcpy(&v, bytes + at, 8);
        lane[k] = mix(lane[k], v);
    }
    uint64_t h = lane[0] ^ std::rotl(lane[1], 17) ^ std::rotl(lane[2], 31) ^ std::rotl(lane[3], 47);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 29;
    return static_cast<size_t>(h);
}

bool CanvasDamage::BeginPaint(const QByteArray& content, const QByteArray& place, const MainSelection& main,
                             bool bCompare)
{
    const int count = Doc().ObjectCount();
    // Objects added at the end of the table are new there, and those gone from its end
    // leave their reach to paint: only the objects both paints drew are compared.
    const int kept = static_cast<int>(m_records.size());
    const int both = std::min(count, kept);
    m_bSameContent = m_bValid && content == m_content;
    m_bSamePlace = m_bSameContent && place == m_place;
    m_refusal = !m_bValid               ? "nothing kept of the last paint"
                : content != m_content  ? "another view state"
                : !bCompare             ? "not compared"
                : !m_bSamePlace         ? "another place"
                                        : "";
    m_content = content;
    m_place = place;
    m_changed.assign(static_cast<size_t>(count), 1);
    m_marksOnly.assign(static_cast<size_t>(count), 0);
    m_bFound.assign(static_cast<size_t>(count), 0);
    m_found.resize(static_cast<size_t>(count));
    m_parts.clear();
    const MainSelection mainBefore = m_main;
    m_mainBefore = mainBefore;
    m_main = main;
    m_bCompared = false;
    if (!m_bSameContent || !bCompare)
        return false;
    m_bCompared = true;
    const ObjectRecord* objects = Doc().m_pObjects;
    const ObjectWork* works = Doc().m_pObjectWork;
    // An arc added or gone may hang on the ends of a selected arc. Each object is read
    // once, while its bytes are at hand: the records of every object fill the caches
    // several times over, so that a second pass would read them from memory again.
    bool recordChanged = count != kept;
    bool reachUnknown = false;
    m_selected.clear();
    for (int i = 0; i < both; ++i) {
        const bool record = !SameSources(i) || std::memcmp(&objects[i], &m_records[i], sizeof(ObjectRecord)) != 0;
        recordChanged = recordChanged || record;
        const bool work = !record && !SameWork(works[i], DrawnWork(i));
        m_changed[i] = record || work;
        m_marksOnly[i] = !record && (!work || SameWorkButSelection(works[i], DrawnWork(i)));
        if (works[i].bSelected)
            m_selected.push_back(i);
        reachUnknown = reachUnknown || (objects[i].nKind != OBJ_ARC && !m_figureReach[i]);
    }
    // The main object's marks differ from the others'; the active handle or end of every
    // selected object is told by the selected part; the ends of a selected arc show whether
    // another arc hangs on them. (The objects new at the end of the table count as changed.)
    const bool partMoved = !std::equal(main.begin() + 1, main.end(), mainBefore.begin() + 1);
    for (const int i : m_selected) {
        if (partMoved || (recordChanged && objects[i].nKind == OBJ_ARC))
            m_changed[i] = 1;
    }
    if (main != mainBefore) {
        for (const int n : {mainBefore[0], main[0]}) {
            if (n >= 0 && n < count)
                m_changed[n] = 1;
        }
    }
    if (!m_bSamePlace)
        return false;
    // Where a figure of a damaged record (sizes beyond any sane reach) changed cannot be
    // told: such documents are painted whole.
    if (reachUnknown) {
        m_refusal = "a figure of unknown reach";
        return false;
    }
    return true;
}

bool CanvasDamage::Unchanged() const
{
    // An object gone from the end of the table may have held an arc's end.
    return m_bCompared && m_changed.size() == m_records.size()
           && std::none_of(m_changed.begin(), m_changed.end(), [](char c) { return c != 0; });
}

bool CanvasDamage::NodeUnchanged(int i) const
{
    return m_bCompared && i >= 0 && i < static_cast<int>(m_changed.size()) && !m_changed[i]
           && Doc().m_pObjects[i].nKind == OBJ_NODE;
}

void CanvasDamage::AfterCompute()
{
    const int count = Doc().ObjectCount();
    const ObjectWork* works = Doc().m_pObjectWork;
    // An object can change by what its outline or path is computed from: the node an arc
    // hangs on.
    const int compared = m_bSameContent ? std::min(count, static_cast<int>(m_computedHash.size())) : 0;
    m_computedHash.resize(static_cast<size_t>(count));
    // A node's outline follows from its record alone (and the header, which the paint's
    // view state holds): only the arcs are compared.
    const ObjectRecord* objects = Doc().m_pObjects;
    for (int i = 0; i < count; ++i) {
        if (objects[i].nKind != OBJ_ARC)
            continue;
        const size_t hash = WorkHash(works[i]);
        if (i < compared && hash != m_computedHash[i]) {
            m_changed[i] = 1;
            m_marksOnly[i] = 0;
        }
        m_computedHash[i] = hash;
    }
}

bool CanvasDamage::MarksAlone(int i) const
{
    // A separated text's marks and rectangle are not followed.
    const ObjectRecord& o = Doc().m_pObjects[i];
    return m_bSamePlace && i < static_cast<int>(m_marksOnly.size()) && m_marksOnly[i] && o.nKind == OBJ_ARC
           && !o.bTextSeparate && i < static_cast<int>(m_reach.size()) && m_reach[i];
}

std::vector<QRect> CanvasDamage::MarksAloneParts(int i, const ObjectWork& now) const
{
    return ArcMarksMoved(i, DrawnWork(i), m_mainBefore[1], now, m_main[1]);
}

std::optional<std::vector<QRect>> CanvasDamage::Damage()
{
    if (!m_bSamePlace)
        return std::nullopt;
    std::vector<QRect> damage;
    QRegion loose;
    const int count = static_cast<int>(m_changed.size());
    const int kept = static_cast<int>(m_reach.size());
    for (int i = 0; i < count; ++i) {
        if (!m_changed[i])
            continue;
        if (MarksAlone(i)) {
            // The paint draws the marks where the last one would have, from the same
            // record and work record.
            for (const QRect& part : MarksAloneParts(i, KeptWorkSelectedAs(DrawnWork(i), Doc().m_pObjectWork[i].bSelected)))
                loose += part;
            continue;
        }
        const std::optional<QRect> figure = ChangedFigureReach(i);
        const std::optional<QRect> text = TextReachNow(i);
        std::optional<QRect> now = ReachOf(i, figure, text);
        // An object new at the end of the table drew nothing before.
        const std::optional<QRect> before = i < kept ? m_reach[i] : QRect();
        if (!figure || !now || !before)
            return std::nullopt;
        // The text is drawn where it went last time, moved with the figure; the end of the
        // paint checks that it went nowhere else.
        const QRect* figureBefore = i < kept && m_figureReach[i] ? &*m_figureReach[i] : nullptr;
        if (text && !text->isEmpty() && figureBefore)
            *now |= text->translated(figure->center() - figureBefore->center());
        // Where it was and where it is are parts of their own: an object moved far
        // would otherwise have every figure between the two places drawn.
        AddPart(damage, *before);
        AddPart(damage, *now);
    }
    // The objects gone from the end of the table leave what they drew.
    for (int i = count; i < kept; ++i) {
        if (!m_reach[i])
            return std::nullopt;
        AddPart(damage, *m_reach[i]);
    }
    // The parts a move left (a region's rectangles, apart from each other: many small ones
    // along the connectors the edge cuts) and those of the marks are added as they are
    // beside the changed objects' parts, not joined into boxes that span them.
    for (const QRect& part : m_moved)
        loose += part;
    for (const QRect& part : damage)
        loose -= part;
    damage.insert(damage.end(), loose.begin(), loose.end());
    m_parts = damage;
    return damage;
}

bool CanvasDamage::TextKept(int i, const QRect& area) const
{
    if (!m_bSameContent || i < 0 || i >= static_cast<int>(m_changed.size()) || m_changed[i]
        || Doc().m_pObjectWork[i].bSelected)
        return false;
    const std::optional<QRect>& text = m_textReach[i];
    return text && !Meets(*text, area);
}

bool CanvasDamage::FigureKept(int i, const QRect& area) const
{
    if (!m_bSamePlace || i < 0 || i >= static_cast<int>(m_changed.size()) || m_changed[i] || !FigureLeftOutAlike(i))
        return false;
    const std::optional<QRect>& reach = m_reach[i];
    if (!reach)
        return false;
    if (!Meets(*reach, area))
        return true;
    // A figure shown without marks whose pieces pass by every part it meets is left out
    // too; its text is told by TextKept.
    if (Doc().m_pObjectWork[i].bSelected || m_parts.empty())
        return false;
    return std::none_of(m_parts.begin(), m_parts.end(), [&](const QRect& part) {
        return part.intersects(area) && part.intersects(*reach) && FigureMayMeet(i, part);
    });
}

bool CanvasDamage::KnownFigureReach(int i, std::optional<QRect>& reach) const
{
    // The kept reach of a wave is wider than its figure's.
    if (!m_bSameContent || i < 0 || i >= static_cast<int>(m_changed.size()) || m_changed[i]
        || i >= static_cast<int>(m_figureReach.size()) || ChangedReachIsWider(i))
        return false;
    reach = m_figureReach[i];
    return true;
}

bool CanvasDamage::Meets(const QRect& reach, const QRect& area) const
{
    // The area of a redraw is the bound of its parts: what lies between them is not painted.
    if (!reach.intersects(area))
        return false;
    return !m_bSamePlace || m_parts.empty()
           || std::any_of(m_parts.begin(), m_parts.end(), [&](const QRect& part) { return part.intersects(reach); });
}

void CanvasDamage::RestoreUnchanged() const
{
    ObjectWork* works = Doc().m_pObjectWork;
    // Most of them the paint left alone: reading costs less than writing them all again.
    const size_t count = std::min(m_changed.size(), m_records.size());
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* kept = DrawnWork(static_cast<int>(i));
        if (!m_changed[i] && !SameWork(works[i], kept))
            RestoreWork(works[i], kept);
    }
}

namespace {

size_t BytesHash(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = kHashSeed;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t v = 0;
        std::memcpy(&v, bytes + at, 8);
        h = std::rotl(h ^ v, 29) * 0x9e3779b97f4a7c15u;
    }
    for (; at < size; ++at)
        h = std::rotl(h ^ bytes[at], 29) * 0x9e3779b97f4a7c15u;
    return static_cast<size_t>(h ^ (h >> 31));
}

// The hash of the template a plus object is drawn from, and of the library's size (a
// template beyond it is not drawn); 0 for any other object.
size_t PlusHash(const ObjectRecord& o)
{
    if (o.nKind != OBJ_NODE || o.nShape < SHAPE_PLUS_BASE)
        return 0;
    const int library = std::clamp(Doc().m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    const int own = o.nShape - SHAPE_PLUS_BASE;
    if (own >= library)
        return 1;
    return BytesHash(&Doc().m_pPlusObjects[own], sizeof(PlusObject)) ^ static_cast<size_t>(library);
}

// TRUE when the two pictures draw alike: one picture, or pictures decoded from the same
// bytes.
bool SamePicture(const Picture* a, const Picture* b)
{
    if (a == b)
        return true;
    if (!a || !b || a->Image().size() != b->Image().size() || a->Image().format() != b->Image().format())
        return false;
    return a->Stream() == b->Stream() && !a->Stream().isEmpty();
}

constexpr size_t kPictureAt = offsetof(ObjectRecord, pPicture);
constexpr size_t kPictureEnd = kPictureAt + sizeof(ObjectRecord::pPicture);

} // namespace

bool CanvasDamage::SameRecord(int i) const
{
    const auto* a = reinterpret_cast<const unsigned char*>(&Doc().m_pObjects[i]);
    const auto* b = reinterpret_cast<const unsigned char*>(&m_records[i]);
    return std::memcmp(a, b, kPictureAt) == 0
           && std::memcmp(a + kPictureEnd, b + kPictureEnd, sizeof(ObjectRecord) - kPictureEnd) == 0;
}

bool CanvasDamage::SameSources(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (i >= static_cast<int>(m_pictures.size()) || m_plusHash[i] != PlusHash(o))
        return false;
    if (o.pPicture == 0 && !m_pictures[i])
        return true;
    const Picture* now = Doc().GetPicture(o.pPicture);
    const Picture* kept = m_pictures[i].get();
    if (now == kept) {
        // The same picture under another handle (the table was read back from a stored
        // state that shares it).
        m_records[i].pPicture = o.pPicture;
        return true;
    }
    if (!SamePicture(now, kept) || !SameRecord(i))
        return false;
    // The same bytes under another handle: kept as they are now, compared by identity
    // from the next paint on.
    m_records[i].pPicture = o.pPicture;
    m_pictures[i] = Doc().m_pictures.Shared(o.pPicture);
    return true;
}

void CanvasDamage::AdoptUnchanged(const QByteArray& content)
{
    if (!m_bValid || content != m_content)
        return;
    // The state may hold objects more or fewer at the end of the table.
    const int count = std::min(Doc().ObjectCount(), static_cast<int>(m_records.size()));
    ObjectWork* works = Doc().m_pObjectWork;
    for (int i = 0; i < count; ++i) {
        if (!KeptSelected(DrawnWork(i)) && !works[i].bSelected && SameSources(i)
            && std::memcmp(&Doc().m_pObjects[i], &m_records[i], sizeof(ObjectRecord)) == 0)
            RestoreWork(works[i], DrawnWork(i));
    }
}

unsigned char* CanvasDamage::DrawnWork(int i)
{
    return m_drawn.data() + static_cast<size_t>(i) * kKeptWork;
}

const unsigned char* CanvasDamage::DrawnWork(int i) const
{
    return m_drawn.data() + static_cast<size_t>(i) * kKeptWork;
}

void CanvasDamage::Keep(int i)
{
    const ObjectWork& work = Doc().m_pObjectWork[i];
    const ObjectRecord& o = Doc().m_pObjects[i];
    // What is kept mostly stands already (a zoom changes the work records but not the
    // records, a selection the work records alone): reading both costs less than a copy,
    // which reads what it overwrites and then writes it back.
    if (std::memcmp(&m_records[i], &o, sizeof o) != 0)
        m_records[i] = o;
    m_pictures[i] = o.pPicture != 0 ? Doc().m_pictures.Shared(o.pPicture) : nullptr;
    m_plusHash[i] = PlusHash(o);
    if (!SameWork(work, DrawnWork(i)))
        KeepWork(DrawnWork(i), work);
    // A wave's reach for a redraw is wider than the one the paint found.
    const bool found = i < static_cast<int>(m_bFound.size()) && m_bFound[i] && m_found[i] && !ChangedReachIsWider(i);
    m_figureReach[i] = found ? m_found[i] : ChangedFigureReach(i);
    m_textReach[i] = TextReachOf(i);
    m_reach[i] = ReachOf(i, m_figureReach[i], m_textReach[i]);
}

void CanvasDamage::FigureReachFound(int i, const std::optional<QRect>& reach)
{
    if (i < 0 || i >= static_cast<int>(m_bFound.size()))
        return;
    m_found[i] = reach;
    m_bFound[i] = 1;
}

bool CanvasDamage::EndPaint(const std::optional<std::vector<QRect>>& painted)
{
    const int count = Doc().ObjectCount();
    const bool whole = !painted || static_cast<int>(m_records.size()) != count;
    if (whole) {
        m_records.resize(static_cast<size_t>(count));
        m_drawn.resize(static_cast<size_t>(count) * kKeptWork);
        m_reach.resize(static_cast<size_t>(count));
        m_figureReach.resize(static_cast<size_t>(count));
        m_textReach.resize(static_cast<size_t>(count));
        m_pictures.resize(static_cast<size_t>(count));
        m_plusHash.resize(static_cast<size_t>(count));
    }
    // The objects that did not change were given back what they were drawn from, or (a
    // whole paint whose objects were compared with the last, as after a scroll) drew what
    // they drew last time: what is kept of them stands. Copying it again for every object
    // would cost a scroll more than a tenth of its paint.
    m_moved.clear();
    bool inside = true;
    for (int i = 0; i < count; ++i) {
        const bool changed = i < static_cast<int>(m_changed.size()) && m_changed[i];
        if ((!whole || m_bCompared) && !changed)
            continue;
        // An arc whose marks alone changed was painted where they went and go: it drew
        // nothing else anew, and its marks went nowhere else.
        if (painted && changed && MarksAlone(i)) {
            const ObjectWork& w = Doc().m_pObjectWork[i];
            inside = inside && SameWorkButSelection(w, DrawnWork(i))
                     && std::ranges::all_of(MarksAloneParts(i, w), [&](const QRect& part) { return CoveredByParts(*painted, part); });
            Keep(i);
            continue;
        }
        Keep(i);
        if (painted && changed)
            inside = inside && m_reach[i] && WithinParts(*painted, *m_reach[i]);
    }
    m_bValid = static_cast<int>(m_computedHash.size()) == count;
    // The reaches found belong to this paint alone.
    std::fill(m_bFound.begin(), m_bFound.end(), 0);
    return inside;
}

void CanvasDamage::MovedTo(const QByteArray& from, const QByteArray& to, std::vector<QRect> parts)
{
    if (!m_bValid || from != m_place) {
        m_bValid = false;
        return;
    }
    // Reaches and texts are kept in canvas pixels: they hold at any place.
    m_place = to;
    m_moved = std::move(parts);
}

std::optional<QRect> CanvasDamage::KeptReach(int i) const
{
    if (!m_bValid || i < 0 || i >= static_cast<int>(m_reach.size()))
        return std::nullopt;
    return m_reach[i];
}

std::optional<std::vector<QRect>> CanvasDamage::SelectionDamage(const QByteArray& content, const MainSelection& main) const
{
    if (!m_bValid || content != m_content)
        return std::nullopt;
    const int count = std::min({Doc().ObjectCount(), static_cast<int>(m_records.size()), static_cast<int>(m_reach.size())});
    const ObjectWork* works = Doc().m_pObjectWork;
    const bool mainMoved = main != m_main;
    std::vector<QRect> parts;
    for (int i = 0; i < count; ++i) {
        const bool selected = works[i].bSelected != FALSE;
        if (KeptSelected(DrawnWork(i)) == selected && !(mainMoved && (i == main[0] || i == m_main[0])))
            continue;
        // As Damage finds it: an arc's marks that changed by them alone are followed mark
        // by mark.
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (!m_reach[i])
            return std::nullopt;
        if (o.nKind == OBJ_ARC && !o.bTextSeparate && std::memcmp(&o, &m_records[i], sizeof o) == 0
            && SameWorkButSelection(works[i], DrawnWork(i))) {
            const std::vector<QRect> marks =
                ArcMarksMoved(i, DrawnWork(i), m_main[1], KeptWorkSelectedAs(DrawnWork(i), works[i].bSelected), main[1]);
            parts.insert(parts.end(), marks.begin(), marks.end());
            continue;
        }
        parts.push_back(*m_reach[i]);
        if (selected)
            parts.push_back(MarksReach(i));
    }
    return parts;
}

void ReportReachesTo(RenderOptions& options, CanvasDamage& damage)
{
    options.fnReachFound = [&damage](int i, const std::optional<QRect>& reach) { damage.FigureReachFound(i, reach); };
}
