/*
 * Works out the cursor, the guide text and the animation change for a pointer position, from the
 * document tables and the editing state. ChooseHover asks ChooseHandle first, then the object hit
 * test, then the canvas edges, and returns at the first match, so the order of the tests is the
 * order of precedence. The shape code's hit tests leave the cursor kind of the handle they find in
 * state.m_nHandleCursor, so that field is read only after a test has succeeded. The functions for
 * guides and pane texts only build strings.
 */
#include "edit/HoverRules.h"

#include "decotext/3DText.h"
#include "document/DocTables.h"
#include "platform/FloatToInt.h"
#include "shapes/ArcSub.h"
#include "shapes/ShapeObjects.h"

#include <cstdlib>

namespace {

// The comparisons are strict: with an edge at 800, view columns 797 to 803 count and 796 does not.
constexpr int kEdgeTolerance = 4;
// These two bounds are only quoted in the edge tooltip; no rule here clamps to them.
constexpr int kCanvasMin = 100;
constexpr int kCanvasMax = 2000;

QString Utf8(const char* s)
{
    return QString::fromUtf8(s);
}

const char* const kRadiusGuide = "←左へドラッグすると回転円の半径が小さく、→右へドラッグすると大きくなります";
const char* const kFineMoveGuide = "Ctrlキーを押しながら方向キーを使用すると、可動ポイントを微移動させることができます";

// The canvas's zoomed right and bottom edges.
POINT CanvasEdges()
{
    // Document size times zoom gives view pixels: a width of 800 at zoom 1.5 puts the right edge
    // at 1200.
    const DocHeader& h = Doc().m_docHeader;
    return {TruncToInt(h.nCanvasWidth * h.fZoom), TruncToInt(h.nCanvasHeight * h.fZoom)};
}

// Where a press starts the canvas-size drags: the right edge above the bottom, the
// bottom edge left of the right one.
bool OnRightEdge(POINT pt)
{
    const POINT e = CanvasEdges();
    return std::abs(pt.x - e.x) < kEdgeTolerance && pt.y < e.y;
}

// Just inside the corner both edge tests hold: with edges at 800 and 600, the point (798, 598)
// passes this one and OnRightEdge, so the order in which a caller asks decides.
bool OnBottomEdge(POINT pt)
{
    const POINT e = CanvasEdges();
    return pt.x < e.x && std::abs(pt.y - e.y) < kEdgeTolerance;
}

HoverChoice Cursor(int nCursor)
{
    HoverChoice c;
    c.nCursor = nCursor;
    return c;
}

// An empty strGuide still sets bGuide, which is how a choice differs from Cursor(), where the
// shown text is left alone.
HoverChoice Guided(int nCursor, const QString& strGuide)
{
    HoverChoice c = Cursor(nCursor);
    c.bGuide = TRUE;
    c.strGuide = strGuide;
    return c;
}

// A decorated text's handle: its own cursor for the letter handles, the resize cursor
// of its direction for the others.
bool ChooseDecoHandle(CanvasEditState& state, POINT pt, HoverChoice& out)
{
    int part = -1;
    if (DecoText().HitTestHandles(pt.x, pt.y, &part) < 0)
        return false;
    // Parts 2 to 4 index this table, so part 3 gives HOVER_SPACING. Another part adds the recorded
    // kind to the first resize cursor: kind 5 gives entry 7.
    static constexpr int kLetterCursor[3] = {HOVER_SLANT, HOVER_SPACING, HOVER_BEND};
    out = Guided(part >= 2 && part <= 4 ? kLetterCursor[part - 2] : HOVER_RESIZE + state.m_nHandleCursor,
                 DecoHandleGuide(part));
    return true;
}

// A decorated text's radius handles and rings, after those of the nodes.
bool ChooseDecoCircle(POINT pt, HoverChoice& out)
{
    C3DText& deco = DecoText();
    // All three radius handles are tried before the first ring, so a handle wins over a ring
    // passing through the same spot.
    for (int k = 0; k < 3; ++k) {
        if (deco.HitTestRadiusHandle(k, FALSE, pt.x, pt.y)) {
            out = Guided(HOVER_RADIUS, Utf8(kRadiusGuide));
            return true;
        }
    }
    for (int k = 0; k < 3; ++k) {
        // n is the object found, not a position on the ring; DecoRingGuide picks its wording from
        // it.
        if (const int n = deco.HitTestRotationRing(k, pt.x, pt.y); n >= 0) {
            out = Guided(HOVER_ROTATE, DecoRingGuide(k, n));
            return true;
        }
    }
    return false;
}

// Handles and rotation circles, rules 5.1 to 5.8; FALSE when none is under the pointer.
bool ChooseHandle(CanvasEditState& state, POINT pt, BOOL bDspRound, HoverChoice& out)
{
    // out is written only on the way to returning true, here and in the helpers.
    if (ChooseDecoHandle(state, pt, out))
        return true;
    BOOL objectBox = FALSE;
    if (::HitTestBoxHandles(state, &objectBox, pt) >= 0) {
        out = Guided(HOVER_RESIZE + state.m_nHandleCursor, Utf8("ドラッグした方向へ『サイズ』変更します"));
        return true;
    }
    // With the text rectangle selected the arc's radius handle and ring are passed over, and the
    // point goes on to the later rules.
    if (!state.m_bTextRectSelected) {
        if (::HitTestArcRadiusHandle(state, FALSE, pt) >= 0) {
            out = Guided(HOVER_RADIUS, Utf8(kRadiusGuide));
            return true;
        }
        if (::HitTestArcRing(state, pt) >= 0) {
            out = Cursor(HOVER_ROTATE);
            return true;
        }
    }
    // These circles count only while they are shown; the arc tests above do not look at bDspRound.
    if (bDspRound) {
        if (::HitTestTextRectRadiusHandle(state, FALSE, pt) >= 0) {
            out = Cursor(HOVER_RADIUS);
            return true;
        }
        if (::HitTestTextRectRing(state, pt) >= 0) {
            out = Cursor(HOVER_ROTATE);
            return true;
        }
        if (::HitTestNodeRadiusHandle(state, FALSE, pt) >= 0) {
            out = Guided(HOVER_RADIUS, Utf8(kRadiusGuide));
            return true;
        }
        const int ring = ::HitTestNodeRing(state, pt);
        if (ring >= 0) {
            out = Guided(HOVER_ROTATE, NodeRingGuide(ring));
            return true;
        }
        if (ChooseDecoCircle(pt, out))
            return true;
    }
    CShapeObjects& shapes = Shapes();
    if (shapes.m_nodeSub.HitBalloonTail(pt.x, pt.y) >= 0) {
        out = Cursor(HOVER_POINT);
        return true;
    }
    const int arc = shapes.m_arcSub.HitTestArcPoint(pt.x, pt.y);
    if (arc >= 0) {
        // The hit value is an object index. Curves get the point cursor, other arcs a resize
        // cursor by direction, and the parity of the index picks one of two guides.
        const int kind = Doc().m_pObjects[arc].nArcKind;
        const bool curve = kind == ARC_CURVE1 || CArcSub::IsCurveType(kind);
        out = Guided(curve ? HOVER_POINT : HOVER_RESIZE + state.m_nHandleCursor,
                     arc % 2 == 0 ? Utf8("可動ポイントをドラッグするか、方向キーを使用して、アーク形状を変更することができます")
                                  : Utf8(kFineMoveGuide));
        return true;
    }
    // The range and node checks come first because && stops there: without a valid main selection
    // neither the record nor HitAdjustHandle is reached.
    const int main = Doc().m_docHeader.nMainSel;
    if (main >= 0 && main < Doc().ObjectCount() && Doc().m_pObjects[main].nKind == OBJ_NODE
        && shapes.m_nodeSub.HitAdjustHandle(main, pt)) {
        // Read after HitAdjustHandle has succeeded. Kind 4 gives cursor entry 6 and the first
        // text; kind -1 keeps the cursor and, as -1 % 2 is not 0, shows the second text.
        const int kind = state.m_nHandleCursor;
        out = Guided(kind >= 0 && kind <= 7 ? HOVER_RESIZE + kind : HOVER_KEEP,
                     kind % 2 == 0 ? Utf8("可動ポイントをドラッグするか、方向キーを使用して、ノード形状を変更することができます")
                                   : Utf8(kFineMoveGuide));
        return true;
    }
    if (::HitTestArcPattern(pt) >= 0) {
        out = Cursor(HOVER_SELECT);
        return true;
    }
    return false;
}

// The cursor and guide for an object under the pointer, rule 5.9.
HoverChoice ChooseForObject(const ObjectHit& hit)
{
    // Indexes both tables unchecked, so the caller must pass a hit whose nObject is 0 or more.
    const int n = hit.nObject;
    const ObjectRecord& o = Doc().m_pObjects[n];
    const bool selected = Doc().m_pObjectWork[n].bSelected != FALSE;
    if (hit.bTextRect)
        return Cursor(selected ? HOVER_MOVE : HOVER_SELECT);
    if (hit.nKind == HIT_DECO_TEXT)
        return Cursor(hit.nSide >= 0 ? HOVER_SIDE : selected ? HOVER_MOVE : HOVER_SELECT);
    if (hit.nKind == HIT_ARC) {
        // A fixed arc yields the default choice, which changes neither cursor nor guide, while
        // other fixed objects below get the arrow.
        if (o.bFixed)
            return {};
        return Guided(hit.nArcPart == ARC_PART_BODY ? HOVER_SIDE : HOVER_POINT,
                      selected ? Utf8("右クリックするとアークのメニューを表示します")
                               : Utf8("クリックするとこのアークを選択します"));
    }
    if (o.bFixed)
        return Cursor(HOVER_ARROW);
    if (hit.nSide >= 0)
        return Guided(HOVER_SIDE, Utf8("辺をクリックしてプロパティを表示し、各種設定変更ができます"));
    // Being selected outranks a hit point: nPoint matters only for an unselected object.
    const int cursor = selected ? HOVER_MOVE : hit.nPoint == -1 ? HOVER_SELECT : HOVER_POINT;
    if (selected)
        return Guided(cursor, n % 2 == 0 ? Utf8("ESCキーを押すと選択を解除できます")
                                         : Utf8("方向キーで10ピクセルずつ移動します。Ctrlキーを押しながらのときは微移動します"));
    return Guided(cursor, o.pPicture != 0 ? Utf8("イメージファイルをドラッグ＆ドロップしてイメージを変更できます")
                                          : Utf8("Ｗクリックしてテキストを編集できます"));
}

} // namespace

int ConsoleHoverCursor(BOOL bConsoleActive, BOOL bOnRing, int nConsoleHit)
{
    // On an active console the ring is asked before the buttons, so it wins where they overlap.
    if (bConsoleActive && bOnRing)
        return HOVER_MOVE;
    switch (nConsoleHit) {
    case CONSOLE_PLUS:
        return HOVER_ZOOM_IN;
    case CONSOLE_MINUS:
        return HOVER_ZOOM_OUT;
    case CONSOLE_FACE:
        return bConsoleActive ? HOVER_MOVE : HOVER_SELECT;
    default:
        return HOVER_KEEP;
    }
}

HoverChoice ChooseHover(CanvasEditState& state, POINT pt, int nHoverObject, int nPlayAnime, BOOL bDspRound)
{
    HoverChoice choice;
    // A handle match returns with animation at Keep and hit at its default, so a running animation
    // plays on.
    if (ChooseHandle(state, pt, bDspRound, choice))
        return choice;

    const ObjectHit hit = ::HitTestObjects(state, FALSE, pt);
    if (hit.nKind != HIT_NONE && hit.nObject >= 0) {
        choice = ChooseForObject(hit);
        choice.hit = hit;
        const int n = hit.nObject;
        // Clearing the local copy lets the next test run too. Moving from object 3 to 5 sets Stop,
        // which Start on 5 then replaces; if 5 is selected or fixed, or comets are off, Stop
        // remains.
        if (nHoverObject >= 0 && nHoverObject != n) {
            choice.animation = HoverAnimation::Stop;
            nHoverObject = -1;
        }
        if (nHoverObject < 0 && !Doc().m_pObjectWork[n].bSelected && nPlayAnime > 0 && !Doc().m_pObjects[n].bFixed) {
            choice.animation = HoverAnimation::Start;
            choice.nAnimate = n;
        }
        return choice;
    }

    if (OnRightEdge(pt))
        choice = Guided(HOVER_CANVAS_WIDTH, Utf8("←左へドラッグするとビューの幅を狭く、→右へドラッグすると広くできます"));
    else if (OnBottomEdge(pt))
        choice = Guided(HOVER_CANVAS_HEIGHT, Utf8("↑上へドラッグするとビューの高さを狭く、↓下へドラッグすると広くできます"));
    else
        choice = Guided(HOVER_ARROW, QString());
    choice.hit = hit;
    // No object lies under the pointer here, so whichever animation runs has to end, on the canvas
    // edges as well.
    if (nHoverObject >= 0)
        choice.animation = HoverAnimation::Stop;
    return choice;
}

QString NodeRingGuide(int n)
{
    static const char* const texts[3] = {
        "円周に沿ってドラッグ＆ドロップするとノードを回転させることができます",
        "マウスホィールを円周上で回転させて、ノードを10度ずつ回転させることができます",
        "Ctrlキーを押しながらマウスホィールを円周上で回転させて、ノードを1度ずつ回転させることができます",
    };
    // A remainder takes the sign of n, so -4 % 3 is -1 and abs makes it index 1. Taking abs after
    // the remainder also keeps the smallest int from overflowing.
    return Utf8(texts[std::abs(n % 3)]);
}

QString DecoRingGuide(int k, int n)
{
    static const char* const subjects[3] = {"ノードの傾き", "文字角度", "文字対称角度"};
    // A ring number outside 0 to 2 falls back to the first subject instead of reading past the
    // table.
    const QString subject = Utf8(subjects[k >= 0 && k < 3 ? k : 0]);
    switch (std::abs(n % 3)) {
    case 0:
        return Utf8("円周に沿ってドラッグ＆ドロップすると") + subject + Utf8("を変更することができます");
    case 1:
        return Utf8("マウスホィールを円周上で回転させて、") + subject + Utf8("を10度ずつ変更することができます");
    default:
        return Utf8("Ctrlキーを押しながらマウスホィールを円周上で回転させて、") + subject
               + Utf8("を1度ずつ変更することができます");
    }
}

QString DecoHandleGuide(int w)
{
    static const char* const names[5] = {"サイズ", "余白", "傾斜率", "字間", "わん曲率"};
    // Part 0 and values outside the table both take the size wording.
    const char* name = w >= 1 && w <= 4 ? names[w] : names[0];
    return Utf8("ドラッグした方向へ『") + Utf8(name) + Utf8("』を変更します");
}

QString CanvasEdgeToolTip(POINT pt)
{
    const DocHeader& h = Doc().m_docHeader;
    QString text;
    // The figures are unzoomed document sizes: an edge seen at 1200 with zoom 1.5 reads Width=800.
    if (OnRightEdge(pt))
        text = QStringLiteral("Width=%1\nmin:%2  max:%3").arg(h.nCanvasWidth).arg(kCanvasMin).arg(kCanvasMax);
    if (OnBottomEdge(pt))
        text = QStringLiteral("Height=%1\nmin:%2  max:%3").arg(h.nCanvasHeight).arg(kCanvasMin).arg(kCanvasMax);
    return text;
}

QString CursorPaneText(POINT pt)
{
    const POINT e = CanvasEdges();
    // The edge itself counts as beyond: with the right edge at 1200 and zoom 1.5, x 600 reads 400
    // and x 1200 gives an empty text.
    if (pt.x >= e.x || pt.y >= e.y)
        return {};
    const float zoom = Doc().m_docHeader.fZoom;
    return QStringLiteral("%1, %2").arg(TruncToInt(pt.x / zoom)).arg(TruncToInt(pt.y / zoom));
}
