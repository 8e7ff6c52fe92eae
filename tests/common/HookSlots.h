// The hook sets through which the editor joins its frame, view and pane, slot by slot:
// a test walks every slot of a set (and fails to compile when a slot is added without
// being named here), and a fixture puts a recorder in place of a slot only where the
// editor's own wiring has connected it, so no test can pass on a hook the editor lacks.
#pragma once

#include "app/FrameCommands.h"
#include "view/CorvinView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Puts fn in the slot, which the editor's wiring must have filled.
template <typename Slot, typename Fn>
void StandIn(Slot& slot, Fn&& fn, const char* szName = "")
{
    EXPECT_TRUE(static_cast<bool>(slot)) << "the editor leaves " << szName << " unconnected";
    slot = std::forward<Fn>(fn);
}

// fn(name, connected) for every slot of the set.
#define TESSALINE_SLOT(name) fn(#name, static_cast<bool>(w.name))

template <typename Fn>
void ForEachSlot(const CommandWork& w, Fn fn)
{
    // As many names as the set has slots: a new slot stops this from compiling.
    [[maybe_unused]] const auto& [s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, s13, s14, s15, s16,
                                  s17, s18, s19, s20, s21, s22, s23, s24, s25, s26, s27] = w;
    TESSALINE_SLOT(fnPushUndo);
    TESSALINE_SLOT(fnEndTextEdit);
    TESSALINE_SLOT(fnUndoRedo);
    TESSALINE_SLOT(fnCancelMode);
    TESSALINE_SLOT(fnRotateSelection);
    TESSALINE_SLOT(fnReverseSelection);
    TESSALINE_SLOT(fnAlignTextLeftTop);
    TESSALINE_SLOT(fnSetTextOnly);
    TESSALINE_SLOT(fnCenterTextRect);
    TESSALINE_SLOT(fnMoveToFrontBack);
    TESSALINE_SLOT(fnSwapPositions);
    TESSALINE_SLOT(fnAlignEdges);
    TESSALINE_SLOT(fnAlignCenters);
    TESSALINE_SLOT(fnDistributeEvenly);
    TESSALINE_SLOT(fnMatchSize);
    TESSALINE_SLOT(fnSetTextRectMode);
    TESSALINE_SLOT(fnSetArrowCursor);
    TESSALINE_SLOT(fnStoreObjectDefaults);
    TESSALINE_SLOT(fnStoreTextDefaults);
    TESSALINE_SLOT(fnInsertByMode);
    TESSALINE_SLOT(fnMake3DText);
    TESSALINE_SLOT(fnInsert3DText);
    TESSALINE_SLOT(fnInsertFlare);
    TESSALINE_SLOT(fnRunPlusDialog);
    TESSALINE_SLOT(fnSaveViewImage);
    TESSALINE_SLOT(fnRunPrintDialog);
    TESSALINE_SLOT(fnRunImageProcessing);
}

template <typename Fn>
void ForEachSlot(const CCorvinView::InsertLink& w, Fn fn)
{
    [[maybe_unused]] const auto& [s1, s2, s3] = w;
    TESSALINE_SLOT(fnInsertTool);
    TESSALINE_SLOT(fnAskImageFile);
    TESSALINE_SLOT(fnInsertDecoFrame);
}

template <typename Fn>
void ForEachSlot(const CCorvinView::HoverLink& w, Fn fn)
{
    [[maybe_unused]] const auto& [s1, s2, s3, s4, s5, s6, s7] = w;
    TESSALINE_SLOT(fnGuidesOn);
    TESSALINE_SLOT(fnShowGuide);
    TESSALINE_SLOT(fnPlayAnime);
    TESSALINE_SLOT(fnSpeedAnime);
    TESSALINE_SLOT(fnHelpCovers);
    TESSALINE_SLOT(fnSeed);
    TESSALINE_SLOT(fnSendPixels);
}

template <typename Fn>
void ForEachSlot(const CCorvinView::DropLink& w, Fn fn)
{
    [[maybe_unused]] const auto& [s1] = w;
    TESSALINE_SLOT(fnAskChangeImageFile);
}

#undef TESSALINE_SLOT

// The names of the slots of the set left empty.
template <typename Set>
std::vector<std::string> EmptySlots(const Set& set)
{
    std::vector<std::string> empty;
    ForEachSlot(set, [&](const char* name, bool bConnected) {
        if (!bConnected)
            empty.emplace_back(name);
    });
    return empty;
}
