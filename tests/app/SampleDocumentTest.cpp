// The sample document the manuals and the sample tool are made from: every node with a
// text has a text rectangle, so separating its text shows the text there.
#include "DocumentTest.h"

#include "app/CorvinDoc.h"
#include "edit/TextCommands.h"
#include "scenes/SampleDocument.h"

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

// The sample document, saved and opened again as the user does, opens whole: the bounds
// on what a document's data may hold leave what the editor writes alone.
TEST_F(DocumentTest, TheSampleDocumentOpensAgainOnceSaved)
{
    sample::MakeSampleDocument(1.0f, -1);
    const int objects = theApp.m_docHeader.nObjectCount;
    ASSERT_GT(objects, 10);
    const QString path = TempPath("sample.tqz");
    CCorvinDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    FreshDocument();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, objects);
    EXPECT_EQ(m_messages.Count(), 0);
}
