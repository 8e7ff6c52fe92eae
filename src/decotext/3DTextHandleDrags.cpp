// Dragging the handles of a decorated text: the slant, spacing and bend handles on its
// baseline change the value at every pointer move and show a quick preview; the release
// builds the picture in full. A margin handle shows the widened box and changes the
// margin at the release.
#include "decotext/3DText.h"

#include "decotext/DecoTextChangeGuard.h"
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"
#include "platform/Profile.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kSpacingSlot = 5;
constexpr int kSlantSlot = 25;
constexpr int kBendSlot = 26;

// The construction lines reach this far beyond the handles.
constexpr int kFar = 5000;

// The outline of a box being dragged, in client pixels, three times from wide and pale
// to thin and darker so that it reads on any background.
void PaintDragOutline(QPainter* pDC, const std::array<QPoint, 4>& corners)
{
    static constexpr COLORREF kPasses[3] = {0xFAF7F3, 0xF2EBE5, 0xEADFD7};
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setBrush(Qt::NoBrush);
    for (int pass = 0; pass < 3; ++pass) {
        const COLORREF c = kPasses[pass];
        pDC->setPen(QPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)), 3 - pass));
        pDC->drawPolygon(corners.data(), 4);
    }
    pDC->restore();
}

} // namespace

void C3DText::ShowDragOutline(const POINT corners[4], POINT offset)
{
    // Client pixels: the view points moved by the offset, less the scroll position.
    CCanvasHost& host = Host();
    const POINT scroll = host.GetScrollPosition();
    const SIZE client = host.GetClientSize();
    std::array<QPoint, 4> pts{};
    RECT rc{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int k = 0; k < 4; ++k) {
        const int x = SaturateToInt(int64_t{corners[k].x} + offset.x - scroll.x);
        const int y = SaturateToInt(int64_t{corners[k].y} + offset.y - scroll.y);
        pts[k] = QPoint(x, y);
        rc.left = std::min(rc.left, x);
        rc.top = std::min(rc.top, y);
        rc.right = std::max(rc.right, x);
        rc.bottom = std::max(rc.bottom, y);
    }
    rc = RECT{std::max(0, SaturateToInt(int64_t{rc.left} - 5)), std::max(0, SaturateToInt(int64_t{rc.top} - 5)),
              std::min(client.cx, SaturateToInt(int64_t{rc.right} + 5)),
              std::min(client.cy, SaturateToInt(int64_t{rc.bottom} + 5))};
    host.SetOverlay([pts](QPainter* pDC) { PaintDragOutline(pDC, pts); }, rc);
}

void C3DText::PushDragUndo()
{
    if (m_bDragUndoTaken)
        return;
    m_bDragUndoTaken = TRUE;
    const int n = Doc().m_docHeader.nMainSel;
    m_dragBefore = Doc().m_pObjects[n];
    m_dragBeforeWork = Doc().m_pObjectWork[n];
    m_strDragSnapshot = Host().TakeUndoSnapshot();
}

void C3DText::FinishLetterDrag()
{
    bool bRefused = false;
    if (HasMain() && !Make3DText(Doc().m_docHeader.nMainSel) && LastBuildRefused() && m_bDragUndoTaken) {
        // The quick builds replaced the picture the text had: it is made again.
        const int n = Doc().m_docHeader.nMainSel;
        ObjectRecord& o = Doc().m_pObjects[n];
        const uint32_t shown = o.pPicture;
        o = m_dragBefore;
        o.pPicture = shown;
        Doc().m_pObjectWork[n] = m_dragBeforeWork;
        Make3DText(n);
        o.nHalfWidth = m_dragBefore.nHalfWidth;
        o.nHalfHeight = m_dragBefore.nHalfHeight;
        bRefused = true;
    }
    if (m_bDragUndoTaken) {
        Host().KeepUndoSnapshot(std::exchange(m_strDragSnapshot, QString()), !bRefused);
        m_bDragUndoTaken = FALSE;
    }
    RedrawChanged(false);
}

void C3DText::ApplyPendingValues(int nObject)
{
    if (nObject < 0 || nObject >= Doc().ObjectCount())
        return;
    ObjectRecord& o = Doc().m_pObjects[nObject];
    if (m_nDragSpacing != INT_MAX)
        o.anParam[kSpacingSlot] = m_nDragSpacing;
    if (m_nDragSlant != INT_MAX)
        o.anParam[kSlantSlot] = m_nDragSlant;
    if (m_nDragBend != INT_MAX)
        o.anParam[kBendSlot] = m_nDragBend;
    MakePreview(nObject);
    RedrawChanged(true);
}

void C3DText::DragSlantHandle(int x, int y)
{
    if (!HasMain())
        return;
    const int n = Doc().m_docHeader.nMainSel;
    const ObjectWork& w = Doc().m_pObjectWork[n];
    const POINT A = w.ptDecoHandle[4];
    const POINT R = w.ptDecoHandle[5];
    const int L = CMathSub::GetLength(A, R);
    if (L <= 0)
        return;
    // X: where the line from A through the pointer crosses the perpendicular at R.
    const POINT G = CMathSub::GetVerticalPoint(kFar, FALSE, A, R);
    POINT X{};
    if (!CMathSub::GetCrossPoint(X, TRUE, G, R, A, POINT{x, y}))
        return;
    int v = TruncToInt(static_cast<double>(CMathSub::GetLength(R, X)) * 100.0 / L);
    if (v > 200)
        return;
    // On G's side of R the baseline rises: a negative slant.
    const POINT behindR{2 * R.x - G.x, 2 * R.y - G.y};
    if (CMathSub::IsOnExtension(R, behindR, X))
        v = -v;
    if (Doc().m_pObjects[n].nTextDirection == 1)
        v = -v;
    if (std::abs(v) < 2)
        v = 0;
    PushDragUndo();
    m_nDragSlant = v;
    ApplyPendingValues(n);
}

void C3DText::DragSpacingHandle(int x, int y)
{
    if (!HasMain())
        return;
    const int n = Doc().m_docHeader.nMainSel;
    const ObjectWork& w = Doc().m_pObjectWork[n];
    const POINT A = w.ptDecoHandle[4];
    const int as = CMathSub::GetLength(A, w.ptDecoHandle[8]);
    if (as <= 0)
        return;
    // The handle's distance from A is proportional to spacing + 200.
    const float k = static_cast<float>(Doc().m_pObjects[n].anParam[kSpacingSlot] + 200) / static_cast<float>(as);
    const int v = TruncToInt(static_cast<double>(CMathSub::GetLength(A, POINT{x, y})) * static_cast<double>(k)) - 200;
    PushDragUndo();
    m_nDragSpacing = std::clamp(v, -100, 100);
    ApplyPendingValues(n);
}

void C3DText::DragBendHandle(int x, int y)
{
    if (!HasMain())
        return;
    const int n = Doc().m_docHeader.nMainSel;
    const ObjectWork& w = Doc().m_pObjectWork[n];
    const POINT A = w.ptDecoHandle[4];
    const POINT M = CMathSub::GetCenterPoint(A, w.ptDecoHandle[6]);
    const POINT G = CMathSub::GetVerticalPoint(kFar, TRUE, A, M);
    const POINT P = CMathSub::GetPerpendicularFoot(POINT{x, y}, M, G);
    const POINT* I = &w.ptDecoHandle[10];
    const int D = Doc().m_pObjects[n].nTextDirection == 0 ? CMathSub::GetLength(I[0], I[1])
                                                          : CMathSub::GetLength(I[0], I[3]);
    if (D <= 0)
        return;
    const int mp = CMathSub::GetLength(M, P);
    int v = static_cast<int>(int64_t{TruncToInt(mp * 2.7)} * 100 / D);
    if (v > 200)
        return;
    // Between M and G (below an upright baseline) the letters bend the other way.
    const int mg = CMathSub::GetLength(M, G);
    const int pg = CMathSub::GetLength(P, G);
    if (mg > pg && std::abs(mg - pg - mp) < 10)
        v = -v;
    PushDragUndo();
    m_nDragBend = v;
    ApplyPendingValues(n);
    // The value beside the pointer, over the redrawn canvas.
    const POINT scroll = Host().GetScrollPosition();
    const int cx = x - scroll.x;
    const int cy = y - scroll.y;
    Host().SetOverlay([this, v, cx, cy](QPainter* pDC) { DrawValueLabel(pDC, FALSE, QString::number(v), cx, cy); },
                      RECT{cx - 100, cy - 65, cx + 100, cy - 5});
}

void C3DText::DragMarginHandle(int x, int y)
{
    const int k = m_nMarginSide;
    if (!HasMain() || k < 0 || k > 3)
        return;
    const int n = Doc().m_docHeader.nMainSel;
    const DocHeader& h = Doc().m_docHeader;
    const float zoom = h.fZoom;
    if (!(zoom > 0.0f))
        return;
    const POINT P{std::clamp(x, 0, TruncToInt(h.nCanvasWidth * static_cast<double>(zoom))),
                  std::clamp(y, 0, TruncToInt(h.nCanvasHeight * static_cast<double>(zoom)))};
    const POINT* C = Doc().m_pObjectWork[n].ptBox;
    const int l01 = CMathSub::GetLength(C[0], C[1]);
    const int l03 = CMathSub::GetLength(C[0], C[3]);
    // The side across from the dragged one, and the two corners that move, each with the
    // corner it moves away from.
    static constexpr int kOpposite[4][2] = {{1, 2}, {2, 3}, {0, 3}, {0, 1}};
    static constexpr int kMoving[4][2][2] = {{{0, 1}, {3, 2}}, {{0, 3}, {1, 2}}, {{1, 0}, {2, 3}}, {{3, 0}, {2, 1}}};
    const POINT foot = CMathSub::GetPerpendicularFoot(P, C[kOpposite[k][0]], C[kOpposite[k][1]]);
    const int d = CMathSub::GetLength(P, foot);
    const int g = d - (k % 2 == 0 ? l01 : l03);
    const int zm = TruncToInt(Doc().m_pObjects[n].anMargin[k] * static_cast<double>(zoom));
    m_nDragMargin = std::clamp(TruncToInt((static_cast<double>(g) + zm) / zoom), 0, 200);

    // The box with side k moved outward by g: each of its corners along its adjacent side.
    POINT box[4] = {C[0], C[1], C[2], C[3]};
    const int across = k % 2 == 0 ? l01 : l03;
    for (const auto& [corner, anchor] : kMoving[k])
        box[corner] = CMathSub::GetPointAtLength(across + g, C[anchor], C[corner]);
    ShowDragOutline(box, POINT{0, 0});
    Host().ShowGuide(QString::fromUtf8("余白 : %1").arg(m_nDragMargin));
}

void C3DText::EndMarginDrag()
{
    const int k = m_nMarginSide;
    if (!HasMain() || k < 0 || k > 3)
        return;
    const int n = Doc().m_docHeader.nMainSel;
    ObjectRecord& o = Doc().m_pObjects[n];
    if (o.anMargin[k] == m_nDragMargin)
        return;
    // Wider margins a picture the document cannot take leave the text as it was.
    const QString snapshot = Host().TakeUndoSnapshot();
    DecoTextChangeGuard guard;
    if (Profile::GetInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), 0) != 0)
        std::fill(std::begin(o.anMargin), std::end(o.anMargin), m_nDragMargin);
    else
        o.anMargin[k] = m_nDragMargin;
    Make3DText(n);
    Host().KeepUndoSnapshot(snapshot, guard.Restore() == 0);
    RedrawChanged(false);
}

void C3DText::EndLetterDrag(int& nPending)
{
    if (!HasMain())
        return;
    // The record holds the value already: only the picture is built in full.
    nPending = INT_MAX;
    FinishLetterDrag();
}

void C3DText::EndSlantDrag()
{
    EndLetterDrag(m_nDragSlant);
}

void C3DText::EndSpacingDrag()
{
    EndLetterDrag(m_nDragSpacing);
}

void C3DText::EndBendDrag()
{
    EndLetterDrag(m_nDragBend);
}
