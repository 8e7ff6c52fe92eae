// A fresh document and a ribbon wired to the frame's command handlers, with the handlers'
// calls into other subsystems recorded instead of carried out.
#pragma once

#include "DocumentTest.h"
#include "app/CommandIds.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/FrameCommands.h"
#include "app/RibbonBar.h"

#include <QStatusBar>
#include <memory>
#include <vector>

class RecordingCommands : public CFrameCommands {
public:
    std::vector<int> rebuilt;        // Make3DText
    std::vector<int> decoTexts;      // Insert3DText
    std::vector<std::vector<int>> flares; // InsertFlare (index, x, y, x2, y2)
    std::vector<std::vector<int>> inserts; // InsertByMode (tool at the time, x, y, x2, y2)
    int redraws = 0;
    int undoSnapshots = 0;
    int arrowCursors = 0;
    int printDialogs = 0;
    int textLinesSeenInPrint = -1;
    bool textRectMode = false;
    int plusAnswer = IDCANCEL;
    int plusSelection = -1;
    bool dropOnView = false;
    POINT dropPoint{0, 0};
    POINT viewCenter{0, 0};
    bool hasView = false;

protected:
    void RedrawView() override { ++redraws; }
    void ViewPushUndo() override { ++undoSnapshots; }
    void ViewSetArrowCursor() override { ++arrowCursors; }
    void ViewSetTextRectMode(bool bOn) override { textRectMode = bOn; }
    bool ViewIsTextRectMode() const override { return textRectMode; }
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
    BOOL ViewInsertByMode(int x, int y, int x2, int y2) override
    {
        inserts.push_back({theApp.m_nInsertTool, x, y, x2, y2});
        return TRUE;
    }
    void Make3DText(int nIndex) override { rebuilt.push_back(nIndex); }
    void Insert3DText(int nPreset) override { decoTexts.push_back(nPreset); }
    void InsertFlare(int n, int x, int y, int x2, int y2) override { flares.push_back({n, x, y, x2, y2}); }
    int RunPlusDialog(int& nSelected) override
    {
        nSelected = plusSelection;
        return plusAnswer;
    }
    void RunPrintDialog() override
    {
        ++printDialogs;
        textLinesSeenInPrint = theApp.m_pObjectWork[0].nTextLines;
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
