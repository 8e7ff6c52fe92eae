// The copy of an edited attribute to the selection (see CopyAttribute.h).
#include "edit/CopyAttribute.h"

#include "document/DocTables.h"
#include "document/InsertTools.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "platform/Sjis.h"
#include "shapes/ConnectionPoint.h"
#include "shapes/ShapeObjects.h"

#include <QByteArray>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

using H = CopyHow;
using T = CopyTarget;

// The follow-up flags under one letter for the table below, joined with |. R | P is 1 | 16 = 17:
// the outline is rebuilt after the copy, and only targets of the main selection's kind take it.
constexpr unsigned R = FOLLOW_OUTLINE;
constexpr unsigned L = FOLLOW_LAYOUT;
constexpr unsigned D = FOLLOW_RENDER;
constexpr unsigned O = FOLLOW_OPPOSITE;
constexpr unsigned P = SAME_KIND_ONLY;

// Offset and size of a record field, of shape parameter k, and of a field of the side
// record, the arc end and a fill.
#define AT(member) static_cast<int>(offsetof(ObjectRecord, member)), static_cast<int>(sizeof(ObjectRecord::member))
// Counts from the start of EdgeRecord, not of ObjectRecord, so it fits only rows whose copy starts
// at aEdge[nSelEdge]. Like AT it fills two members of a row at once, nOffset and nSize.
#define SIDE(member) static_cast<int>(offsetof(EdgeRecord, member)), static_cast<int>(sizeof(EdgeRecord::member))
constexpr int kParam = static_cast<int>(offsetof(ObjectRecord, anParam));
constexpr int kInt = 4;
// Byte offset of anParam[k] within ObjectRecord: Param(10) is kParam + 40. This holds only while
// the elements of anParam are kInt bytes wide.
constexpr int Param(int k)
{
    return kParam + kInt * k;
}
// Offsets of nested fields are added up: kFace + kFillColour is the offset of fillFace.crFill,
// kPatternFill + kFillColour that of fillPattern.crFill. kSideFill counts within EdgeRecord
// instead and belongs to the side rows.
constexpr int kFace = static_cast<int>(offsetof(ObjectRecord, fillFace));
constexpr int kPatternFill = static_cast<int>(offsetof(ObjectRecord, fillPattern));
constexpr int kFillColour = static_cast<int>(offsetof(FillSpec, crFill));
constexpr int kSideFill = static_cast<int>(offsetof(EdgeRecord, fill));

// Every attribute code the property grid names, in the order of its groups.
const AttributeCopyRow kRows[] = {
    // Node kind, size and face
    {10, 10, H::ShapeType, T::NodeNotImage, AT(nShape), R},
    {101, 101, H::ShapeType, T::NodeNotImage, AT(nShape), R},
    {11, 11, H::ArcKind, T::Arc, AT(nArcKind), 0},
    {12, 12, H::Field, T::Any, AT(nHalfWidth), R},
    {13, 13, H::Field, T::Any, AT(nHalfHeight), R},
    {14, 14, H::Field, T::Any, kFace + kFillColour, kInt, 0},
    {15, 15, H::Field, T::Any, Param(0), kInt, R | P},
    // Shadow and line
    {16, 16, H::Field, T::Any, AT(crShadow), 0},
    {17, 17, H::Field, T::Any, AT(nShadowDx), 0},
    {18, 18, H::Field, T::Any, AT(nShadowDy), 0},
    {19, 19, H::Field, T::Any, AT(nShadowSize), 0},
    {20, 20, H::Field, T::Any, Param(27), kInt, P},
    {21, 21, H::Field, T::Any, AT(crLine), 0},
    {22, 22, H::Field, T::Any, AT(nLineWidth), 0},
    {23, 23, H::Field, T::Any, AT(nLineStyle), 0},
    // Text placement
    {24, 24, H::Field, T::Any, AT(bTextSeparate), L},
    {25, 25, H::Field, T::Any, AT(bTextLink), 0},
    // Arc shape
    {26, 26, H::Field, T::Any, Param(10), kInt, P},
    {27, 27, H::Field, T::WaveArc, Param(10), kInt, P},
    {28, 28, H::Field, T::WaveArc, Param(11), kInt, P},
    {29, 29, H::Field, T::JaggedArc, Param(12), kInt, P},
    // Text and layout
    {33, 33, H::Field, T::Any, AT(nAlignH), 0},
    {34, 34, H::Field, T::Any, AT(nAlignV), 0},
    {35, 35, H::Field, T::Any, AT(nLineSpacing), 0},
    {36, 39, H::Field, T::Any, static_cast<int>(offsetof(ObjectRecord, anMargin)), kInt, L},
    {41, 41, H::Field, T::Any, AT(bWordWrap), L},
    {42, 42, H::Field, T::Any, AT(nTextDirection), L},
    // Font
    {51, 51, H::Font, T::Any, AT(szFontName), L},
    {53, 53, H::Field, T::Any, AT(bBold), L},
    {54, 54, H::Field, T::Any, AT(bItalic), L},
    {55, 55, H::Field, T::Any, AT(bStrikeOut), L},
    {56, 56, H::Field, T::Any, AT(bUnderline), L},
    {57, 57, H::TextColour, T::Any, AT(crText), 0},
    {58, 58, H::Field, T::Any, AT(crTextBack), 0},
    // Text rectangle
    {61, 61, H::Field, T::Any, AT(crTextRectFill), 0},
    {62, 62, H::Field, T::Any, AT(crTextRectLine), 0},
    {63, 63, H::Field, T::Any, AT(nTextRectLineWidth), 0},
    {64, 64, H::Field, T::Any, AT(nTextRectLineStyle), 0},
    {65, 65, H::Field, T::Any, AT(nTextRectRound), 0},
    {66, 66, H::Field, T::Any, AT(crTextRectShadow), 0},
    {67, 67, H::Field, T::Any, AT(nTextRectShadowDx), 0},
    {68, 68, H::Field, T::Any, AT(nTextRectShadowDy), 0},
    {69, 69, H::Field, T::Any, AT(nTextRectLight), 0},
    // Arc ends: kind, length, width, fill, line colour, line width, line style
    {71, 77, H::ArcEndField, T::Any, static_cast<int>(offsetof(ArcEnd, nKind)), kInt, 0},
    // Shape parameters of the node kinds
    {115, 115, H::Field, T::Any, Param(7), kInt, R | P},
    {157, 157, H::Field, T::Any, Param(7), kInt, R | P},
    {116, 116, H::Field, T::Any, Param(8), kInt, R | P},
    {158, 158, H::Field, T::Any, Param(8), kInt, R | P},
    {117, 117, H::Field, T::Any, Param(9), kInt, R | P},
    {159, 159, H::Field, T::Any, Param(9), kInt, R | P},
    // Cut-out and fill
    {131, 131, H::Field, T::Any, AT(bCutOut), 0},
    {132, 132, H::Field, T::Any, AT(bCutOutOutline), 0},
    {133, 133, H::Field, T::Any, AT(nCutOutMarginH), 0},
    {134, 134, H::Field, T::Any, AT(nCutOutMarginV), 0},
    {135, 135, H::Fill, T::Any, kFace, static_cast<int>(sizeof(FillSpec)), D},
    {152, 156, H::Field, T::Any, Param(2), kInt, R | P},
    {160, 160, H::Field, T::Any, Param(10), kInt, R | P},
    {161, 161, H::Field, T::Any, Param(11), kInt, R | P},
    {162, 162, H::Field, T::Any, Param(12), kInt, R | P},
    {163, 163, H::Field, T::Any, AT(crShade), 0},
    // Line ends, text turning, fixing and transparency
    {232, 232, H::Field, T::Any, AT(nLineCap), 0},
    {233, 233, H::Field, T::Any, AT(nLineJoin), 0},
    {245, 245, H::Field, T::Any, AT(bTextRotate), 0},
    {255, 255, H::Field, T::Any, AT(bFixed), 0},
    {256, 256, H::Field, T::Any, AT(nTranslucency), 0},
    {257, 257, H::Field, T::Any, AT(bBlackTransparent), 0},
    {265, 268, H::Field, T::Any, Param(11), kInt, P},
    // Decorated texts
    {450, 453, H::Field, T::DecoText, Param(0), kInt, 0},
    {455, 463, H::Field, T::DecoText, Param(5), kInt, 0},
    {465, 469, H::Field, T::DecoText, Param(15), kInt, 0},
    {473, 477, H::Field, T::DecoText, Param(23), kInt, 0},
    // Further plus objects and multi-draw
    {2001, 2015, H::Field, T::Any, Param(0), kInt, P},
    {2685, 2685, H::Field, T::Any, Param(15), kInt, P},
    {2686, 2686, H::Field, T::Any, Param(16), kInt, P},
    {2700, 2700, H::Field, T::Any, Param(16), kInt, P},
    {2701, 2701, H::Field, T::Any, Param(17), kInt, P},
    {2702, 2702, H::Field, T::Any, Param(18), kInt, P},
    {2703, 2703, H::Field, T::Any, Param(19), kInt, P},
    {2704, 2704, H::Field, T::Any, Param(20), kInt, P},
    {2708, 2708, H::Field, T::Any, Param(21), kInt, P},
    {2705, 2705, H::Field, T::Any, Param(22), kInt, P},
    {2706, 2706, H::Field, T::Any, Param(23), kInt, P},
    {2707, 2707, H::Field, T::Any, Param(24), kInt, P},
    {27865, 27865, H::Field, T::Any, Param(25), kInt, P},
    {2709, 2709, H::Field, T::Any, Param(26), kInt, P},
    // Corner and arc patterns
    {2761, 2761, H::Field, T::Any, AT(bPattern), 0},
    {2762, 2762, H::Field, T::Any, AT(nPatternRound), 0},
    {2763, 2763, H::Field, T::Any, AT(nPatternWidth), 0},
    {2764, 2764, H::Field, T::Any, AT(nPatternInner), 0},
    {2765, 2765, H::Field, T::Any, AT(nPatternStartOuter), 0},
    {2766, 2766, H::Field, T::Any, AT(nPatternHeight), 0},
    {2767, 2767, H::Field, T::Any, AT(nPatternDistance), 0},
    {2768, 2768, H::Field, T::Any, AT(nPatternLineWidth), 0},
    {2769, 2769, H::Field, T::Any, AT(nPatternKind), 0},
    {2770, 2770, H::Field, T::Any, AT(nPatternApply), 0},
    {2771, 2771, H::Fill, T::Any, kPatternFill, static_cast<int>(sizeof(FillSpec)), D},
    {2772, 2772, H::Field, T::Any, kPatternFill + kFillColour, kInt, 0},
    // The selected side and its pattern
    {2787, 2787, H::SideField, T::BoxSide, SIDE(bDraw), O},
    {2788, 2788, H::SideField, T::BoxSide, SIDE(nDent), O},
    {2789, 2789, H::SideField, T::BoxSide, SIDE(nLink), O},
    {2790, 2790, H::SideField, T::BoxSide, SIDE(bPattern), O},
    {27905, 27905, H::SideField, T::BoxSide, SIDE(nPatternMirror), O},
    {27906, 27906, H::SideField, T::BoxSide, SIDE(bPatternFlipH), O},
    {27907, 27907, H::SideField, T::BoxSide, SIDE(bPatternFlipV), O},
    {2791, 2791, H::SideField, T::BoxSide, SIDE(nPatternKind), O},
    {2792, 2792, H::SideField, T::BoxSide, SIDE(nPatternWidth), O},
    {2793, 2793, H::SideField, T::BoxSide, SIDE(nPatternHeight), O},
    {2794, 2794, H::SideField, T::BoxSide, SIDE(nPatternPosH), O},
    {2795, 2795, H::SideField, T::BoxSide, SIDE(nPatternPosV), O},
    {2796, 2796, H::SideField, T::BoxSide, SIDE(nPatternLineWidth), O},
    {27965, 27965, H::SideFill, T::BoxSide, kSideFill, static_cast<int>(sizeof(FillSpec)), O},
    {2797, 2797, H::SideField, T::BoxSide, kSideFill + kFillColour, kInt, O},
};

#undef AT
#undef SIDE

// Decides whether object i may be written at all, before CopyRow touches it. The kind test comes
// on top of the row's own target: code 27 needs a target of the main selection's kind that is also
// an arc of the wave kinds.
bool TakesRow(const AttributeCopyRow& row, const ObjectRecord& main, int i, int nSelEdge)
{
    const ObjectRecord& t = Doc().m_pObjects[i];
    if ((row.after & SAME_KIND_ONLY) && t.nKind != main.nKind)
        return false;
    switch (row.target) {
    case T::Any: return true;
    // An image main selection has no shape type to hand on: the target would become an
    // image node without a picture.
    case T::NodeNotImage: return t.nKind == OBJ_NODE && t.nShape != SHAPE_IMAGE && main.nShape != SHAPE_IMAGE;
    case T::Arc: return t.nKind == OBJ_ARC;
    // A range test, so it depends on the mountain and wave kinds having consecutive values. A kind
    // inserted between them would be accepted here too.
    case T::WaveArc: return t.nKind == OBJ_ARC && t.nArcKind >= ARC_MOUNTAIN && t.nArcKind <= ARC_JAGGED_WAVE;
    case T::JaggedArc: return t.nKind == OBJ_ARC && (t.nArcKind == ARC_JAGGED_MOUNTAIN || t.nArcKind == ARC_JAGGED_WAVE);
    case T::DecoText: return t.nKind == OBJ_TEXT;
    // The check of nSelEdge also protects CopyRow, which indexes aEdge with it unchecked. With no
    // side selected (-1) no target passes, so none of the side rows copies anything.
    case T::BoxSide: return nSelEdge >= 0 && nSelEdge <= 3 && t.nKind == OBJ_NODE && IsTextOrBoxShape(i);
    }
    return false;
}

// One offset serves both pointers, so target and source must be records of the same type: two
// objects, two arc ends or two sides. They must not be the same record either, since memcpy does
// not allow overlap.
void CopyBytes(void* pTarget, const void* pSource, int nOffset, int nSize)
{
    std::memcpy(static_cast<char*>(pTarget) + nOffset, static_cast<const char*>(pSource) + nOffset,
                static_cast<size_t>(nSize));
}

// Leaves the fill kind and the plain colour crFill of the target alone. The text colour row relies
// on this: it hands over a gradation without switching the target's fill to one.
void CopyGradation(FillSpec& t, const FillSpec& s)
{
    t.nGradePattern = s.nGradePattern;
    std::copy(std::begin(s.crGrade), std::end(s.crGrade), std::begin(t.crGrade));
    t.bGradeRotate = s.bGradeRotate;
}

// A fill's kind; a gradation brings its pattern, stops and turn, a texture its turn.
void CopyFillKind(FillSpec& t, const FillSpec& s)
{
    // The kind is always copied, the rest only where the new kind uses it. The plain colour is not
    // brought along; it has codes of its own (14, 2772 and 2797). A target that turns to a plain
    // fill therefore shows the crFill it already had.
    t.nFillKind = s.nFillKind;
    if (s.nFillKind == FILL_GRADATION)
        CopyGradation(t, s);
    else if (s.nFillKind > 100)
        t.bGradeRotate = s.bGradeRotate;
}

// The offset must be that of a whole FillSpec inside ObjectRecord, as kFace and kPatternFill are;
// the cast checks nothing.
FillSpec& FillAt(ObjectRecord& o, int nOffset)
{
    return *reinterpret_cast<FillSpec*>(reinterpret_cast<char*>(&o) + nOffset);
}

const FillSpec& FillAt(const ObjectRecord& o, int nOffset)
{
    return *reinterpret_cast<const FillSpec*>(reinterpret_cast<const char*>(&o) + nOffset);
}

// The arc ends a copy reaches: the one the main arc's selected part names, or both.
void CopyArcEndField(ObjectRecord& t, const ObjectRecord& main, int nOffset)
{
    // The selected part is read from the document header and so holds for the whole copy: with 9
    // only end 1 of each target arc is written, with 0 only end 0, with another value both. An end
    // is copied to the same end of the target, never crosswise.
    const int nSubSel = Doc().m_docHeader.nSubSel;
    const int m = (nSubSel == 0) ? 0 : (nSubSel == 9) ? 1 : -1;
    for (int e = 0; e < 2; ++e)
        if (m < 0 || m == e)
            CopyBytes(&t.aArcEnd[e], &main.aArcEnd[e], nOffset, kInt);
}

void CopyShapeType(int i, const ObjectRecord& main)
{
    ObjectRecord& t = Doc().m_pObjects[i];
    // A target that already has the shape keeps its own parameters. Without this test, choosing
    // the same shape again would reset them to the defaults.
    if (t.nShape == main.nShape)
        return;
    t.nShape = main.nShape;
    Shapes().m_nodeSub.SetDefaultShapeParams(0, i, TOOL_EDIT, FALSE);
}

void CopyArcKind(int i, const ObjectRecord& main)
{
    ObjectRecord& t = Doc().m_pObjects[i];
    if (t.nArcKind == main.nArcKind)
        return;
    // The kind has to be in the record before the defaults are set: the call gets nothing but the
    // index and can learn the new kind only from there.
    t.nArcKind = main.nArcKind;
    Shapes().m_arcSub.SetDefaultShapeParams(i);
}

// Writes the attribute into the live record of object i. It expects that TakesRow has accepted the
// target and that nCode lies within the row; neither is checked again here.
void CopyRow(const AttributeCopyRow& row, int nCode, int i, const ObjectRecord& main, int nSelEdge)
{
    ObjectRecord& t = Doc().m_pObjects[i];
    // Steps through a run of equal fields. Code 38 in the row 36..39 gives the offset of anMargin
    // + (38 - 36) * 4, which is anMargin[2]. A row with a single code adds 0. The fields of a run
    // must lie in the record in the order of their codes, without gaps.
    const int nOffset = row.nOffset + (nCode - row.nFirst) * row.nSize;
    switch (row.how) {
    case H::Field:
        CopyBytes(&t, &main, nOffset, row.nSize);
        break;
    case H::ShapeType:
        CopyShapeType(i, main);
        break;
    case H::ArcKind:
        CopyArcKind(i, main);
        break;
    case H::Font:
        // The name may fill its field without a closing zero, so its length is capped at the size
        // of the field. It is copied as a string, not as raw bytes.
        Sjis::CopyToField(t.szFontName, sizeof t.szFontName,
                          QByteArray(main.szFontName, static_cast<int>(strnlen(main.szFontName, sizeof main.szFontName))));
        // No row copies nFontSize by itself; it travels only with the font name.
        t.nFontSize = main.nFontSize;
        break;
    case H::TextColour:
        t.crText = main.crText;
        // Asks for the style of the target, not of the main selection. Only the gradation goes
        // over; whether the target's face shows it still depends on its own fill kind.
        if (t.nKind == OBJ_TEXT && t.anParam[0] == TEXTSTYLE_PLAIN)
            CopyGradation(t.fillFace, main.fillFace);
        break;
    case H::ArcEndField:
        // Here nOffset counts within ArcEnd: code 73 is the offset of nKind + 2 * 4, the third
        // number of the run.
        CopyArcEndField(t, main, nOffset);
        break;
    case H::Fill:
        CopyFillKind(FillAt(t, nOffset), FillAt(main, nOffset));
        break;
    case H::SideField:
        // The side goes to the side of the same number in the target. Its opposite side is left to
        // FollowUp.
        CopyBytes(&t.aEdge[nSelEdge], &main.aEdge[nSelEdge], nOffset, row.nSize);
        break;
    case H::SideFill:
        CopyFillKind(t.aEdge[nSelEdge].fill, main.aEdge[nSelEdge].fill);
        break;
    }
}

// Polygons and stars keep as many connection points as their vertex count gives.
void FollowVertexCount(ObjectRecord& t)
{
    // A polygon of 6 vertices has 6 points, a star of 5 has 10. Other shapes keep the count they
    // have.
    if (t.nShape == SHAPE_POLYGON)
        t.nPointCount = CNodeSub::GetVertexCount(t);
    else if (t.nShape == SHAPE_STAR)
        t.nPointCount = 2 * CNodeSub::GetVertexCount(t);
}

// The ids of the objects some arc end hangs on: the others have no ends to move.
std::vector<bool> ObjectsWithArcEnds()
{
    // Goes over the arcs once, so that a copy into many objects need not search all arcs for each
    // target. The result is indexed by position in the object table, not by id.
    const int count = Doc().ObjectCount();
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind == OBJ_ARC)
            ids.insert(ids.end(), {o.anEndObjectId[0], o.anEndObjectId[1]});
    }
    // binary_search below needs the ids in order. An id held by several ends may stay in the list
    // more than once without harm.
    std::sort(ids.begin(), ids.end());
    std::vector<bool> bHasEnds(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i)
        bHasEnds[static_cast<size_t>(i)] = std::binary_search(ids.begin(), ids.end(), Doc().m_pObjects[i].nId);
    return bHasEnds;
}

// Runs once per target, right after CopyRow. The record already holds the new value, so before is
// the only source for the old point count and for whether anything changed. bHasEnds tells whether
// an arc end hangs on this object; without one, both steps that move ends are skipped.
void FollowUp(const AttributeCopyRow& row, int i, int nSelEdge, bool bHasEnds, const ObjectRecord& before,
              const DecoTextRenderer& fnRender)
{
    ObjectRecord& t = Doc().m_pObjects[i];
    // The target's own link decides, not that of the main selection. After code 2789 the link just
    // copied counts already, so a side that has become linked is carried over at once.
    if (row.after & FOLLOW_OPPOSITE)
        CopyEdgeToOpposite(i, nSelEdge);
    // A line count of 0 marks the stored layout as out of date.
    if (row.after & FOLLOW_LAYOUT)
        Doc().m_pObjectWork[i].nTextLines = 0;
    // Rows for any target reach texts and arcs too: the half width (code 12) is copied into them,
    // but only nodes have their outline rebuilt here.
    if ((row.after & FOLLOW_OUTLINE) && t.nKind == OBJ_NODE) {
        // The order matters: first the point count, then the outline, then the arc ends, which are
        // placed on the finished outline.
        FollowVertexCount(t);
        Shapes().m_nodeSub.MakeNodePoints(i);
        if (bHasEnds)
            Shapes().m_arcSub.UpdateAttachedArcEnds(i);
    }
    // Catches ends whose point number no longer exists. When a target falls from 8 points to 4,
    // the ends at points 4 to 7 would otherwise name points it does not have.
    if (bHasEnds && t.nPointCount < before.nPointCount)
        ReattachArcEnds(i, before.nPointCount);
    // Comparing the whole record covers all rows without knowing which field was written. A text
    // that already had the value is not rendered again, unless its row carries FOLLOW_RENDER, as
    // the rows for whole fills do.
    const bool bChanged = std::memcmp(&t, &before, sizeof t) != 0;
    // Comes last, when the record is complete. An empty fnRender is allowed and skips the picture;
    // calling it untested would throw.
    if (t.nKind == OBJ_TEXT && (bChanged || (row.after & FOLLOW_RENDER)) && fnRender)
        fnRender(i);
}

} // namespace

// The code ranges do not overlap, so the first hit is the only one: 457 falls in the row 455..463,
// while 454 lies in a gap and gives null. The result points into the constant table and stays
// valid; a new row must not cover a code already there.
const AttributeCopyRow* FindAttributeCopyRow(int nCode)
{
    for (const AttributeCopyRow& row : kRows)
        if (nCode >= row.nFirst && nCode <= row.nLast)
            return &row;
    return nullptr;
}

// Expects the edited value to be in the main record already. Each target then goes through the
// same steps: TakesRow admits it, its old state is kept, CopyRow writes, FollowUp repairs what
// depends on the field.
void CopyAttributeToSelection(int nCode, int nSelEdge, const DecoTextRenderer& fnRender)
{
    CDocTables& doc = Doc();
    const AttributeCopyRow* pRow = FindAttributeCopyRow(nCode);
    if (!pRow || !HasMainSelection(doc))
        return;
    const int nMain = doc.m_docHeader.nMainSel;
    // A reference into the object table, so objects must not be added, removed or reordered while
    // the loop runs.
    const ObjectRecord& main = doc.m_pObjects[nMain];
    // Worked out once is enough: no row writes the object ids of the arc ends, and ReattachArcEnds
    // changes only their point numbers and coordinates.
    const std::vector<bool> bHasEnds = ObjectsWithArcEnds();
    ForEachSelected(doc, [&](int i) {
        // The main selection is skipped as it is the source itself. Its own outline, layout and
        // picture are not brought up to date here.
        if (i == nMain || !TakesRow(*pRow, main, i, nSelEdge))
            return;
        // Must be a full copy taken before CopyRow; a reference would show the new values and
        // FollowUp would never see a change.
        const ObjectRecord before = doc.m_pObjects[i];
        CopyRow(*pRow, nCode, i, main, nSelEdge);
        FollowUp(*pRow, i, nSelEdge, bHasEnds[static_cast<size_t>(i)], before, fnRender);
    });
}

void CopyEdgeToOpposite(int nObject, int nEdge)
{
    if (nObject < 0 || nObject >= Doc().ObjectCount() || nEdge < 0 || nEdge > 3)
        return;
    ObjectRecord& o = Doc().m_pObjects[nObject];
    const EdgeRecord& side = o.aEdge[nEdge];
    if (side.nLink == EDGELINK_NONE)
        return;
    // Sides 0 and 2 face each other, as do 1 and 3: for side 3, (3 + 2) % 4 = 1.
    EdgeRecord& opposite = o.aEdge[(nEdge + 2) % 4];
    // The assignment below overwrites the whole side, its link included, so the link is kept aside
    // and put back.
    const int nOwnLink = opposite.nLink;
    opposite = side;
    opposite.nLink = nOwnLink;
    // A dent of 120 becomes -120. INT_MIN has no positive counterpart in an int and negating it
    // would overflow, so it becomes INT_MAX.
    if (side.nLink != EDGELINK_SAME)
        opposite.nDent = (side.nDent == INT_MIN) ? INT_MAX : -side.nDent;
}

void ReattachArcEnds(int nObject, int nOldCount)
{
    if (nObject < 0 || nObject >= Doc().ObjectCount())
        return;
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    // A negative count is taken as 0, so the search below starts at point 0 and the ends get point
    // -1.
    const int nNewCount = std::max(o.nPointCount, 0);
    // A stored point past the outline's room names no point the object ever had.
    const int nLast = std::min(nOldCount, MAX_OUTLINE_POINTS);
    if (nNewCount >= nLast)
        return;
    // The ends take the point of the outline the node has now: a change of its kind
    // leaves the old kind's outline in its work record until the next redraw, and an end
    // stored there would jump when the connector is next moved or set free.
    if (o.nKind == OBJ_NODE && nNewCount > 0)
        Shapes().m_nodeSub.MakeNodePoints(nObject);
    // All ends move to the same point, so its place is fetched once, after the outline is rebuilt.
    // From 8 points to 4, the ends at 4, 5, 6 and 7 all go to point 3.
    POINT pt;
    GetConnectionPoint(nObject, nNewCount - 1, pt, TRUE);
    std::vector<int> anArc(MAX_ATTACHED_ENDS);
    std::vector<int> anEnd(MAX_ATTACHED_ENDS);
    for (int p = nNewCount; p < nLast; ++p) {
        int nCount = 0;
        // Ends moved in an earlier round are not found again: they now hang on nNewCount - 1,
        // which is below every p searched here.
        Shapes().m_arcSub.FindAttachedArcs(o.nId, p, nCount, anArc.data(), anEnd.data(), MAX_ATTACHED_ENDS);
        for (int k = 0; k < nCount; ++k) {
            ObjectRecord& arc = Doc().m_pObjects[anArc[static_cast<size_t>(k)]];
            const int e = anEnd[static_cast<size_t>(k)];
            // Point number and coordinates change together; with only one of them set, the arc
            // would be drawn away from the point it claims to hang on.
            arc.anEndPoint[e] = nNewCount - 1;
            arc.aptEnd[e] = pt;
        }
    }
}
