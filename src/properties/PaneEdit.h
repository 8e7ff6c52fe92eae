// One edit of a row of the pane as the grid's dispatch hands it to the row's own code:
// the row, the object the page shows, and the two flags the edit sets (the shown object
// changed; its outline or size changed).
#pragma once

#include "document/Records.h"
#include "properties/PropertyNames.h"

#include <QByteArray>

#include <functional>
#include <optional>

class CGridProperty;
class CPropertiesWnd;

struct PaneEdit {
    CPropertiesWnd& pane;
    CGridProperty& row;
    int nObject;
    bool bChanged = false;
    bool bOutline = false;
    // Runs when the decorated text could not be rendered again after the edit.
    std::function<void()> fnRenderFailed;

    ObjectRecord& Object() const;
    // The row's number brought into nMin..nMax.
    int ClampedNumber(int nMin, int nMax) const;
    // A field of the shown object got a new value: the rest of the selection gets it too
    // (attribute code nCode), and the flags are set.
    void Changed(int nCode, bool bOutlineToo = false);
};

// The code of a row of the group; null when the row is not handled.
using RowEditFn = void (*)(PaneEdit& edit);
RowEditFn FindRowEdit(PaneGroup group, PaneRow row);
// The arc rows of "オブジェクト" and the rows of "アーク終端" (GroupArc.cpp, GroupArcEnd.cpp).
RowEditFn FindArcRowEdit(PaneGroup group, PaneRow row);
RowEditFn FindArcEndRowEdit(PaneGroup group, PaneRow row);
// The rows of "テキストと配置" and "テキスト矩形" (GroupTextLayout.cpp, GroupTextRect.cpp).
RowEditFn FindTextLayoutRowEdit(PaneGroup group, PaneRow row);
RowEditFn FindTextRectRowEdit(PaneGroup group, PaneRow row);
// The node rows at the head of "オブジェクト" (NodeRows*.cpp).
RowEditFn FindNodeRowEdit(PaneGroup group, PaneRow row);

// The fill-kind list rows: the chosen entry of a fill (the object's, a side's or its
// pattern's), with the dialogs it opens. nCode is the row's attribute code.
struct FillTarget {
    int nEdge = 0;
    BOOL bPatternFill = FALSE;
    BOOL bEdgeFill = FALSE;
    int nTextureTarget = 1; // the fill the texture dialog previews on
    int nTextureEdge = -1;
    int nCode = 0;
    // Runs after the fill was written, before the rest of the selection gets it (a
    // side's fill reaches its linked opposite side first).
    std::function<void()> fnBeforeCopy;
    // The texture dialog offers its turn box for the fill's gradation turn switch.
    bool bTextureRotate = false;
};
void EditFillKind(PaneEdit& edit, FillSpec& fill, const FillTarget& target);

// The gradation dialog on one gradation: nObject -1 the view's background, otherwise the
// object's pattern fill, side nEdge's fill or its face fill. TRUE when confirmed, with the
// pattern number and stops (and, for an object, the turn switch) written back.
BOOL ChooseGradation(int nObject, int nEdge, BOOL bPatternFill, BOOL bEdgeFill);
// The texture dialog: *pnCode holds the current code on entry. TRUE when the user applied
// a texture; only then are the code (101..900) and the second check box written.
BOOL ChooseTexture(int* pnCode, int* pbCheck, BOOL bShowCheck, int nTarget, int nEdge);

// "ビュー" and "オブジェクト": the rows of each group's own file (GroupView.cpp,
// GroupObject.cpp); null for a row the file does not handle.
RowEditFn FindViewRowEdit(PaneRow row);
RowEditFn FindObjectRowEdit(PaneRow row);

// "角模様" and "アーク模様" (one handler, PatternEdit.cpp), "辺" (GroupEdge.cpp) and
// "辺模様" (GroupEdgePattern.cpp).
RowEditFn FindPatternRowEdit(PaneGroup group, PaneRow row);
RowEditFn FindEdgeRowEdit(PaneGroup group, PaneRow row);
RowEditFn FindEdgePatternRowEdit(PaneGroup group, PaneRow row);

// "文字" (GroupFont.cpp).
RowEditFn FindFontRowEdit(PaneGroup group, PaneRow row);
// The font row's text "face(size)": the face before the last "(" cut to whole Shift-JIS
// characters of the record's face field, the leading digits after it brought into
// 8..500; nothing without "(" and a ")" after it.
struct FontText {
    QByteArray face;
    int nSize = 0;
};
std::optional<FontText> ParseFontText(const QString& strText);

// "装飾文字" and "装飾文字の外枠" (GroupDecoText.cpp, GroupDecoFrame.cpp).
RowEditFn FindDecoTextRowEdit(PaneGroup group, PaneRow row);
RowEditFn FindDecoFrameRowEdit(PaneGroup group, PaneRow row);
