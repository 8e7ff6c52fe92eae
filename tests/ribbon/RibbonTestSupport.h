// A fresh document and a ribbon wired to the frame's command handlers, with the handlers'
// calls into other subsystems recorded instead of carried out.
#pragma once

#include "DocumentTest.h"
#include "HookSlots.h"
#include "app/CanvasViewLink.h"
#include "app/CommandIds.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/FrameCommands.h"
#include "app/RibbonBar.h"

#include <QStatusBar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The work the commands hand over is the editor's own (CanvasViewWork), each piece with a
// recorder in its place, so that each command counts as built; the view's own calls are
// recorded in place of the view.
class RecordingCommands : public CFrameCommands {
public:
    std::vector<int> rebuilt;        // fnMake3DText
    std::vector<int> decoTexts;      // fnInsert3DText
    std::vector<std::vector<int>> flares; // fnInsertFlare (index, x, y, x2, y2)
    std::vector<std::vector<int>> inserts; // fnInsertByMode (tool at the time, x, y, x2, y2)
    // The view's editing steps, undo snapshots, export and image processing, in order:
    // the step's name and its argument.
    std::vector<std::pair<std::string, int>> steps;
    int redraws = 0;
    int undoSnapshots = 0;
    int arrowCursors = 0;
    int printDialogs = 0;
    int textLinesSeenInPrint = -1;
    bool textRectMode = false;
    bool movedInOrder = true; // the answer of MoveToFrontBack
    int plusAnswer = IDCANCEL;
    int plusSelection = -1;
    bool dropOnView = false;
    POINT dropPoint{0, 0};
    POINT viewCenter{0, 0};
    bool hasView = false;

    RecordingCommands() { ConnectWork(RecordingWork()); }

protected:
    void RedrawView() override { ++redraws; }
    bool ViewGetCenter(POINT& pt) const override
    {
        pt = viewCenter;
        return hasView;
    }
    bool ViewCanvasPointAt(const QPoint&, POINT& pt) const override
    {
        pt = dropPoint;
        return dropOnView;
    }

private:
    // The editor's own work (without a view) with a recorder standing in for each step;
    // a step the editor leaves unconnected fails the test that records it.
    CommandWork RecordingWork()
    {
        const auto step = [this](const char* name) {
            return [this, name](int arg) { steps.emplace_back(name, arg); };
        };
        const auto plainStep = [this](const char* name) {
            return [this, name] { steps.emplace_back(name, 0); };
        };
        CommandWork work = CanvasViewWork(nullptr);
#define RECORD(slot, fn) StandIn(work.slot, fn, #slot)
        RECORD(fnPushUndo, [this] {
            ++undoSnapshots;
            steps.emplace_back("PushUndo", 0);
        });
        RECORD(fnUndoRedo, step("UndoRedo"));
        RECORD(fnCancelMode, plainStep("CancelMode"));
        RECORD(fnRotateSelection, step("RotateSelection"));
        RECORD(fnReverseSelection, step("ReverseSelection"));
        RECORD(fnAlignTextLeftTop, plainStep("AlignTextLeftTop"));
        RECORD(fnSetTextOnly, plainStep("SetTextOnly"));
        RECORD(fnCenterTextRect, plainStep("CenterTextRect"));
        RECORD(fnMoveToFrontBack, [this](bool bFront) {
            steps.emplace_back("MoveToFrontBack", bFront);
            return movedInOrder;
        });
        RECORD(fnSwapPositions, plainStep("SwapPositions"));
        RECORD(fnStoreObjectDefaults, plainStep("StoreObjectDefaults"));
        RECORD(fnStoreTextDefaults, plainStep("StoreTextDefaults"));
        RECORD(fnAlignEdges, step("AlignEdges"));
        RECORD(fnAlignCenters, step("AlignCenters"));
        RECORD(fnDistributeEvenly, step("DistributeEvenly"));
        RECORD(fnMatchSize, step("MatchSize"));
        RECORD(fnSetTextRectMode, [this](bool bOn) { textRectMode = bOn; });
        RECORD(fnSetArrowCursor, [this] { ++arrowCursors; });
        RECORD(fnInsertByMode, [this](int x, int y, int x2, int y2) {
            inserts.push_back({theApp.m_nInsertTool, x, y, x2, y2});
            return true;
        });
        RECORD(fnMake3DText, [this](int nIndex) { rebuilt.push_back(nIndex); });
        RECORD(fnInsert3DText, [this](int nPreset) { decoTexts.push_back(nPreset); });
        RECORD(fnInsertFlare, [this](int n, int x, int y, int x2, int y2) { flares.push_back({n, x, y, x2, y2}); });
        RECORD(fnRunPlusDialog, [this](int& nSelected) {
            nSelected = plusSelection;
            return plusAnswer;
        });
        RECORD(fnSaveViewImage, plainStep("SaveViewImage"));
        RECORD(fnRunPrintDialog, [this] {
            ++printDialogs;
            textLinesSeenInPrint = theApp.m_pObjectWork[0].nTextLines;
        });
        RECORD(fnRunImageProcessing, [this](int nIndex, COLORREF) { steps.emplace_back("ImageProcessing", nIndex); });
#undef RECORD
        return work;
    }
};

class RibbonTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_cmds = std::make_unique<RecordingCommands>();
        m_cmds->SetStatusBar(&m_status);
    }

    void TearDown() override
    {
        m_ribbon.reset();
        m_cmds.reset();
        DocumentTest::TearDown();
    }

    // The ribbon, made and prepared on first use and routed to the handlers.
    CMyRibbonBar& Ribbon()
    {
        if (!m_ribbon) {
            m_ribbon = std::make_unique<CMyRibbonBar>();
            EXPECT_TRUE(m_ribbon->FindElements());
            m_cmds->SetRibbon(m_ribbon.get());
        }
        return *m_ribbon;
    }

    // Appends an object of the given kind; selected when asked.
    int AddObject(int nKind, bool bSelected, const char* szText = "")
    {
        const int i = AppendObject();
        ObjectRecord& obj = Rec(i);
        obj.nKind = nKind;
        obj.nId = i + 1;
        obj.nShape = nKind == OBJ_NODE ? 2 : 0;
        obj.xCenter = 100 + 10 * i;
        obj.yCenter = 80;
        obj.nHalfWidth = 50;
        obj.nHalfHeight = 40;
        std::snprintf(obj.szText, sizeof obj.szText, "%s", szText);
        theApp.m_pObjectWork[i].bSelected = bSelected ? TRUE : FALSE;
        theApp.m_pObjectWork[i].nTextLines = 7;
        return i;
    }

    QStatusBar m_status;
    std::unique_ptr<RecordingCommands> m_cmds;
    std::unique_ptr<CMyRibbonBar> m_ribbon;
};
