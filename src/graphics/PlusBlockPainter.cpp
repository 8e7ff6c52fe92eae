/*
 * Cuts a mapped point list into closed Bezier blocks and paints them in list order, so later
 * blocks lie over earlier ones. One walker copies each block into a local buffer and hands it to a
 * callback; both drawing routines supply such callbacks, and a callback returning FALSE ends the
 * walk with the blocks already painted left on the canvas. The block's number picks its palette
 * entry, while other fill kinds ask the fill painter for a brush block by block. Plain outlines
 * use the painter's pen; styled ones and ornament frames are drawn by a separate line routine
 * after the fill.
 */
#include "graphics/PlusBlockPainter.h"

#include "graphics/Colors.h"
#include "document/DocTables.h"
#include "graphics/DropShadow.h"
#include "graphics/FigurePath.h"
#include "graphics/FillPainter.h"
#include "graphics/ObjectBounds.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;

// Saving and restoring keeps the empty pen from reaching the caller's painter, whose own pen
// StrokeBlock needs for later blocks.
void FillBlock(QPainter* pDC, const QPainterPath& path, const QBrush& brush)
{
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(Qt::NoPen);
    pDC->setBrush(brush);
    pDC->drawPath(path);
    pDC->restore();
}

// The outline alone, with whatever pen the painter holds.
void StrokeBlock(QPainter* pDC, const QPainterPath& path)
{
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setBrush(Qt::NoBrush);
    pDC->drawPath(path);
    pDC->restore();
}

} // namespace

// Compares with the first point of the list, not of the current block: in a list starting at (10,
// 20) every separator is (10, 20), (11, 21), (12, 22). Reads up to nIndex + 2, which the caller
// must keep inside the list.
BOOL PlusBlockPainter::IsBlockSeparator(const POINT* apt, int nIndex)
{
    const POINT first = apt[0];
    return apt[nIndex] == first && apt[nIndex + 1] == POINT{first.x + 1, first.y + 1} &&
           apt[nIndex + 2] == POINT{first.x + 2, first.y + 2};
}

BOOL PlusBlockPainter::ForEachBlock(const POINT* apt, int nCount,
                                    const std::function<BOOL(int, const POINT*, int)>& visit)
{
    const int count = std::min(nCount, MAX_PLUS_POINTS);
    // A block, with the point that closes it, always fits: the list holds at most 240.
    std::array<POINT, MAX_PLUS_POINTS + 1> block;
    int n = 0;
    int blockNo = 0;
    int i = 0;
    // The separator test reads two points ahead, hence the bound. Fewer than three points visit
    // nothing and give TRUE.
    while (i < count - 2) {
        // Blocks start at multiples of 3, so n is one too and the visitor gets 3k + 1 points: a
        // start and k cubic curves. With a separator at 12..14 the first block arrives as 13
        // points and the next starts at 15. Requiring n >= 3 also keeps empty blocks from being
        // visited.
        if (i % 3 == 0 && n >= 3 && IsBlockSeparator(apt, i)) {
            block[n] = block[0];
            if (!visit(blockNo, block.data(), n + 1))
                return FALSE;
            ++blockNo;
            n = 0;
            i += 3;
            continue;
        }
        block[n++] = apt[i++];
    }
    return TRUE;
}

int PlusBlockPainter::BlockPalette(const PlusObject& plus, int nBlock)
{
    if (nBlock < 0 || nBlock >= MAX_PLUS_BLOCKS)
        return 0;
    const int palette = plus.anBlockPalette[nBlock];
    // A damaged entry counts as no fill, so a result above 0 can index crPalette once 1 is taken
    // off.
    return (palette >= 0 && palette <= 7) ? palette : 0;
}

COLORREF PlusBlockPainter::FrameColour(COLORREF crBase)
{
    // Black has nothing to take 64 from, so a fixed grey keeps its frame visible.
    if (crBase == kNone || (crBase & 0xFFFFFF) == 0)
        return 0x808080;
    return ShiftColor(crBase & 0xFFFFFF, 64);
}

BOOL PlusBlockPainter::DrawPlusObjectBlocks(QPainter* pDC, int nPlus, int nIndex, int nFillKind, int nLineWidth,
                                            int nGradePattern, const COLORREF acrStops[17], COLORREF crFill,
                                            int nCount, const POINT* apt)
{
    const PlusObject& plus = Doc().m_pPlusObjects[nPlus];
    const ObjectRecord& owner = Doc().m_pObjects[nIndex];
    FillSpec fill{};
    fill.nFillKind = nFillKind;
    fill.crFill = crFill;
    fill.nGradePattern = nGradePattern;
    if (acrStops)
        std::copy(acrStops, acrStops + 17, fill.crGrade);
    // Lives outside the callback to carry over between blocks: with palette entries 3, 0, 5 the
    // second block is framed from colour 3. Unfilled blocks before the first coloured one are
    // framed from crFill.
    COLORREF current = crFill;
    return ForEachBlock(apt, nCount, [&](int blockNo, const POINT* pts, int n) {
        QBrush brush;
        bool filled = true;
        if (nFillKind == FILL_PLUS_COLOURS) {
            filled = BlockPalette(plus, blockNo) > 0;
            if (filled) {
                current = plus.crPalette[BlockPalette(plus, blockNo) - 1];
                brush = QBrush(ToQColor(current));
            }
        } else {
            // An ornament's gradation is always the unturned tile.
            const FillPainter::FillBrushResult made = m_fills.FillBrush(pDC, fill, -1, pts, n, brush);
            if (made == FillPainter::FillBrushResult::TileFailed)
                return FALSE;
            filled = made == FillPainter::FillBrushResult::Made;
        }
        const QPainterPath path = BezierFigure(pts, n);
        if (filled)
            FillBlock(pDC, path, brush);
        else
            StrokeBlock(pDC, path);
        if (nLineWidth > 0) {
            std::array<POINT, MAX_PLUS_POINTS + 1> frame;
            // The line routine gets a copy, so the walker's buffer stays as it was.
            std::copy(pts, pts + n, frame.begin());
            DrawStyledLine(pDC, -n, frame.data(), kNone, FrameColour(current), LINE_SOLID, owner.nLineCap,
                           owner.nLineJoin, nLineWidth, 0, 0);
        }
        return TRUE;
    });
}

BOOL PlusBlockPainter::DrawPointBlocks(int nPlus, int nIndex, QPainter* pDC, BOOL bStyled, COLORREF crLine,
                                       COLORREF crShadow, int nLineStyle, int nLineWidth, int nCount,
                                       const POINT* apt)
{
    const PlusObject& plus = Doc().m_pPlusObjects[nPlus];
    // Must come before the object table is read, as a negative index has no record there.
    if (nIndex < 0) {
        // Library preview: palette colours, black outlines of width 1.
        return ForEachBlock(apt, nCount, [&](int blockNo, const POINT* pts, int n) {
            pDC->save();
            pDC->setRenderHint(QPainter::Antialiasing, false);
            pDC->setPen(QPen(Qt::black, 1));
            const int palette = BlockPalette(plus, blockNo);
            pDC->setBrush(palette > 0 ? QBrush(ToQColor(plus.crPalette[palette - 1])) : QBrush(Qt::NoBrush));
            pDC->drawPath(BezierFigure(pts, n));
            pDC->restore();
            return TRUE;
        });
    }

    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    // Shadows get a walk of their own before any block is painted, so none falls over a
    // neighbouring block's fill. Each is given the bounds of the whole object, not of its block.
    if (crShadow != kNone && m_pShadow) {
        const RECT box = GetObjectBoundRect(nIndex);
        ForEachBlock(apt, nCount, [&](int, const POINT* pts, int n) {
            m_pShadow->DrawShadow(pDC, pts, nIndex, box.left, box.top, box.right - box.left, box.bottom - box.top, n,
                                  -n);
            return TRUE;
        });
    }

    // Stays empty for styled outlines, which are drawn after the fill. A plain line that zooms
    // down to 0 still gets width 1.
    QPen pen(Qt::NoPen);
    if (crLine != kNone && !bStyled)
        pen = QPen(ToQColor(crLine), std::max(1, ZoomedValue(nLineWidth, Doc().m_docHeader.fZoom)));

    const FillSpec& fill = rec.fillFace;
    const int kind = fill.nFillKind;
    const int range = rec.anParam[PARAM_COLOUR_RANGE];
    return ForEachBlock(apt, nCount, [&](int blockNo, const POINT* pts, int n) {
        const int palette = BlockPalette(plus, blockNo);
        QBrush brush(Qt::NoBrush);
        if (kind == FILL_PLUS_COLOURS) {
            if (palette > 0) {
                COLORREF colour = plus.crPalette[palette - 1];
                if (range > 0) {
                    // Odd draws stay positive and even ones turn negative: with range 10, a draw
                    // of 7 gives 7 and a draw of 4 gives -4. Each coloured block takes a new
                    // number on each call, so shades can change from one paint to the next.
                    int t = CrtRand() % range;
                    if (t % 2 == 0)
                        t = -t;
                    colour = colour == kNone ? 0x808080 : ShiftColor(colour, t);
                }
                brush = QBrush(ToQColor(colour));
            }
        } else {
            // Any result but TileFailed goes on with what brush holds, which starts as NoBrush, so
            // the outline is still drawn.
            if (m_fills.FillBrush(pDC, fill, nIndex, pts, n, brush) == FillPainter::FillBrushResult::TileFailed)
                return FALSE;
        }

        pDC->save();
        pDC->setRenderHint(QPainter::Antialiasing, false);
        pDC->setPen(bStyled ? QPen(Qt::NoPen) : pen);
        pDC->setBrush(brush);
        pDC->drawPath(BezierFigure(pts, n));
        pDC->restore();
        // Comes after the restore, so the line routine starts from the caller's painter state, not
        // the fill's.
        if (bStyled && crLine != kNone) {
            std::array<POINT, MAX_PLUS_POINTS + 1> outline;
            std::copy(pts, pts + n, outline.begin());
            DrawStyledLine(pDC, -n, outline.data(), kNone, crLine, nLineStyle, rec.nLineCap, rec.nLineJoin,
                           nLineWidth, 0, 0);
        }
        return TRUE;
    });
}
