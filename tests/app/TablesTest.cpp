/*
 * Checks what the application's document tables hold after allocation and after their pictures are
 * released, and what a new document's header starts with. The table tests work on the global
 * theApp, so one that fills slots empties the object count again before it ends. The header test
 * needs no fixture, since it fills a local header.
 */
#include "DocTestUtil.h"
#include "DocumentTest.h"

#include <QImage>

using TablesTest = DocumentTest;

TEST_F(TablesTest, FreshTablesAreZeroFilled)
{
    ASSERT_TRUE(theApp.AllocDocumentArrays());
    // Dirties each byte first, so memory that merely happened to be zero cannot pass for cleared
    // tables after the second allocation.
    std::memset(theApp.m_pObjects, 0x5A, sizeof(ObjectRecord) * OBJECT_SLOTS);
    ASSERT_TRUE(theApp.AllocDocumentArrays());
    const auto* bytes = reinterpret_cast<const unsigned char*>(theApp.m_pObjects);
    size_t nonZero = 0;
    for (size_t i = 0; i < sizeof(ObjectRecord) * OBJECT_SLOTS; ++i)
        nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(theApp.m_pPlusObjects[100].nPoints, 0);
    EXPECT_EQ(theApp.m_pObjectWork[1000].nTextLines, 0);
}

TEST_F(TablesTest, ASharedPictureIsReleasedOnce)
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    const uint32_t shared = theApp.m_pictures.Add(Picture::FromImage(img));
    const uint32_t own = theApp.m_pictures.Add(Picture::FromImage(img));
    // The three numbers must differ although the image is the same, or releasing one would take
    // this picture too.
    const uint32_t beyond = theApp.m_pictures.Add(Picture::FromImage(img));
    theApp.m_pObjects[0].pPicture = shared;
    theApp.m_pObjects[1].pPicture = own;
    theApp.m_pObjects[2].pPicture = shared;
    theApp.m_pObjects[3].pPicture = beyond; // a slot beyond the count is never read
    // Slots 0 to 2 count as used, which leaves slot 3 outside.
    theApp.m_docHeader.nObjectCount = 3;
    theApp.ReleasePictures();
    EXPECT_EQ(theApp.m_pObjects[0].pPicture, 0u);
    EXPECT_EQ(theApp.m_pObjects[1].pPicture, 0u);
    EXPECT_EQ(theApp.m_pObjects[2].pPicture, 0u);
    EXPECT_EQ(theApp.m_pictures.Get(shared), nullptr);
    EXPECT_EQ(theApp.m_pictures.Get(own), nullptr);
    EXPECT_NE(theApp.m_pictures.Get(beyond), nullptr);
    // ReleasePictures passed this one by, so it is released by hand.
    theApp.m_pictures.Release(beyond);
    theApp.m_docHeader.nObjectCount = 0;
}

TEST(Records, NewDocumentHeaderDefaults)
{
    DocHeader h{};
    h.nReserved1 = 77;
    CCorvinDoc::ApplyNewDocumentHeader(h);
    EXPECT_EQ(h.nMainSel, -1);
    EXPECT_EQ(h.fZoom, 1.0f);
    EXPECT_EQ(h.nCanvasWidth, 1000);
    EXPECT_EQ(h.nCanvasHeight, 500);
    EXPECT_EQ(h.crBkGrade[16], 0xBD9A73u);
    EXPECT_EQ(h.crFrame, 0x7B5A48u);
    EXPECT_EQ(h.nGrid, -1);
    EXPECT_EQ(h.nBkKind, 1);
    EXPECT_EQ(h.nReserved1, 77) << "reserved words are kept as held";
}
