// The decorated-text page of the pane: decorated texts of a gallery preset, rendered, on
// the canvas, with their page shown as the view fills it.
#pragma once

#include "GroupFixture.h"

#include "decotext/3DText.h"
#include "platform/Sjis.h"

#include <initializer_list>
#include <utility>
#include <vector>

class DecoPaneFixture : public GroupFixture {
protected:
    // A decorated text of the gallery preset with text "AB" at (x, y), rendered.
    int AddDecoText(int nPreset, int x = 300, int y = 200)
    {
        const int n = theApp.m_docHeader.nObjectCount++;
        MakeBlankRecord(Rec(n), OBJ_TEXT, n + 1);
        DecoText().ApplyPreset(n, nPreset);
        Rec(n).xCenter = x;
        Rec(n).yCenter = y;
        Sjis::CopyToField(Rec(n).szText, sizeof Rec(n).szText, QByteArray("AB"));
        EXPECT_TRUE(DecoText().Make3DText(n));
        return n;
    }
    // A page of the pane: its name, and the page and object the view asks it for.
    struct PageCase {
        const char* name;
        int nPage;
        int nObject;
    };
    // Every kind of page: the view's, and those of the node, the arc (its page and its
    // end's) and the decorated text given.
    static std::vector<PageCase> EveryPage(int node, int arc, int text)
    {
        return {{"view", PAGE_VIEW, -1}, {"node", PAGE_NODE, node}, {"arc", PAGE_ARC, arc},
                {"arc end", PAGE_ARC_END, arc}, {"decorated text", PAGE_TEXT, text}};
    }
    // The names of the rows of a group the page shows, in order (hidden rows left out).
    QStringList VisibleRowNames(const char* group) const { return RowNames(group, true); }
    // Two decorated texts of the preset, both selected, the first the main selection
    // with its page shown.
    std::pair<int, int> SelectTwoTexts(int nPreset)
    {
        const int a = AddDecoText(nPreset, 300, 200);
        const int b = AddDecoText(nPreset, 300, 400);
        Work(a).bSelected = Work(b).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = a;
        ShowPage(PAGE_TEXT, a);
        return {a, b};
    }
    // A number row as the page shows it: its value, its spin range and its description.
    struct NumberShown {
        const char* row;
        int shown;
        int min;
        int max;
        const char* description;
    };
    void ExpectNumberRows(const char* group, std::initializer_list<NumberShown> rows) const
    {
        for (const NumberShown& c : rows) {
            CGridProperty* row = Row(group, c.row);
            ASSERT_NE(row, nullptr) << c.row;
            EXPECT_EQ(row->GetValue().toInt(), c.shown) << c.row;
            EXPECT_EQ(row->SpinMin(), c.min) << c.row;
            EXPECT_EQ(row->SpinMax(), c.max) << c.row;
            EXPECT_EQ(row->GetDescription(), QString::fromUtf8(c.description)) << c.row;
        }
    }
    // A decorated text of the preset, the main selection, its page shown.
    int ShowDecoText(int nPreset)
    {
        const int n = AddDecoText(nPreset);
        Work(n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        ShowPage(PAGE_TEXT, n);
        return n;
    }
};
