// The decorated-text page of the pane: decorated texts of a gallery preset, rendered, on
// the canvas, with their page shown as the view fills it.
#pragma once

#include "GroupFixture.h"

#include "decotext/3DText.h"
#include "platform/Sjis.h"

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
    // The names of the rows of a group the page shows, in order (hidden rows left out).
    QStringList VisibleRowNames(const char* group) const { return RowNames(group, true); }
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
