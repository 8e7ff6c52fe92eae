// The sample document the manuals and the sample tool are made from: every node with a
// text has a text rectangle, so separating its text shows the text there.
#include "DocumentTest.h"

#include "SampleDocument.h"
#include "edit/TextCommands.h"

TEST_F(DocumentTest, EverySampleNodeWithATextKeepsItWhenTheTextIsSeparated)
{
    sample::MakeSampleDocument(1.0f, -1);
    int nTexts = 0;
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
        const ObjectRecord& o = Rec(i);
        if (o.nKind != OBJ_NODE || o.szText[0] == '\0')
            continue;
        ++nTexts;
        Work(i).bSelected = !o.bTextSeparate;
    }
    ASSERT_GT(nTexts, 10);
    ToggleTextSeparate(theApp);
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
        const ObjectRecord& o = Rec(i);
        if (o.nKind != OBJ_NODE || o.szText[0] == '\0')
            continue;
        SCOPED_TRACE(i);
        EXPECT_TRUE(o.bTextSeparate);
        EXPECT_GE(o.rcText.right - o.rcText.left, 100);
        EXPECT_GE(o.rcText.bottom - o.rcText.top, 40);
    }
}
