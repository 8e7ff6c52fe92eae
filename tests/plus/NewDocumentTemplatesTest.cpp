/*
 * Creates a new document and checks that the application's object array holds the 81 templates,
 * series by series in table order, while the count of ordinary objects stays 0.
 */
#include "DocumentTest.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "plus/PlusTemplates.h"

#include <QString>

using NewDocumentTemplatesTest = DocumentTest;

TEST_F(NewDocumentTemplatesTest, ANewDocumentHoldsAllTemplatesInSeriesOrder)
{
    CCorvinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(m_messages.Count(), 0);
    ASSERT_EQ(theApp.m_docHeader.nPlusObjectCount, 81);
    // Series P, C, A, F, X, S follow one another, each in its table's order.
    int index = 0;
    for (int series = 0; series < 6; ++series) {
        for (int entry = 0; entry < PlusTemplateCount(series); ++entry, ++index) {
            const QString record = QString::fromUtf8(PlusTemplateTable(series)[entry]);
            const QString code = record.left(3);
            EXPECT_EQ(code.at(0), QString("PCAFXS").at(series)) << index;
            // Stops the test before the array is read past its 81 filled entries, should the
            // tables hold more.
            ASSERT_LT(index, 81);
            EXPECT_GT(theApp.m_pPlusObjects[index].nPoints, 0) << code.toStdString();
        }
    }
    // Catches tables that hold fewer records than the document has objects.
    EXPECT_EQ(index, 81);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
}
