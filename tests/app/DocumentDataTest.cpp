/*
 * Checks how the document data is written and read back: its exact layout, round trips, refused
 * files, undecodable pictures, the picture budget and the bounds on stored numbers. A typical test
 * fills the tables of the global theApp, takes their bytes with WriteToBytes, empties the tables
 * with FreshDocument and reads the bytes, possibly damaged, back in. It then compares records,
 * pictures and the messages collected in m_messages. Tests of refused files skip FreshDocument on
 * purpose, since they must show that the open document survives.
 */
#include "DocTestUtil.h"
#include "DocumentTest.h"
#include "../graphics/PictureFixtures.h"

#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "document/RecordBounds.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"

#include <QImage>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

using namespace doctest;

namespace {

// Holds the builders shared by the tests. They work directly on theApp, so what one of them adds
// stays in the open document until FreshDocument or a successful read replaces it.
class DocumentDataTest : public DocumentTest {
protected:
    // Appends a record at the current count and raises the count, so in an empty document id 1
    // lands at index 0. The caller must stay within the table, as nothing is checked here.
    static ObjectRecord& AddNode(int id)
    {
        ObjectRecord& r = theApp.m_pObjects[theApp.m_docHeader.nObjectCount++];
        // Clears padding and reserved fields too, so that whole records can be compared with
        // memcmp, and leaves the picture slot at 0, meaning no picture.
        std::memset(&r, 0, sizeof r);
        r.nKind = OBJ_NODE;
        r.nId = id;
        r.nShape = SHAPE_RECT;
        r.xCenter = 100 + id;
        r.yCenter = 50;
        std::strcpy(r.szFontName, "Meiryo UI");
        return r;
    }

    // Returns the handle under which the picture table now keeps the picture. It belongs to no
    // record until the caller stores it in a pPicture slot.
    static uint32_t AddPicture(QRgb colour, int w = 6, int h = 4)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        return theApp.m_pictures.Add(Picture::FromImage(img));
    }

    // The bytes of a document of two image nodes of 1 MiB decoded each, equal or not; the
    // open document is emptied afterwards.
    static QByteArray TwoPictureDocument(bool bEqual)
    {
        for (int id = 1; id <= 2; ++id) {
            ObjectRecord& r = AddNode(id);
            r.nShape = SHAPE_IMAGE;
            // The condition groups as (bEqual || id == 1) ? 0 : 255, so the second picture differs
            // from the first in blue only when bEqual is false. At 4 bytes a pixel, 512 x 512
            // decodes to 1,048,576 bytes.
            r.pPicture = AddPicture(qRgb(0, 128, bEqual || id == 1 ? 0 : 255), 512, 512);
        }
        const QByteArray bytes = WriteToBytes();
        // The budget test expects no objects and no pictures after a refused read, which can hold
        // only if the ones made here are gone first.
        theApp.ReleasePictures();
        theApp.m_docHeader.nObjectCount = 0;
        return bytes;
    }

    // Hides the doctest function of the same name inside the fixture's tests. The difference is
    // the path handed to ReadData, which the tests expect as the first line of a message's detail.
    static BOOL ReadFromBytes(const QByteArray& bytes)
    {
        FILE* fp = tmpfile();
        fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), fp);
        rewind(fp);
        const BOOL ok = CCorvinDoc::ReadData(fp, "/docs/logo.tqz");
        fclose(fp);
        return ok;
    }

    // A small document with two pictures (an image node and a decorated text), a plain
    // node between them and one plus object.
    void BuildSample()
    {
        // The three records lie at indexes 0 to 2. The tests count on the middle one having no
        // picture: its slot must stay 0 and it must add no stream between the other two.
        ObjectRecord& image = AddNode(1);
        image.nShape = SHAPE_IMAGE;
        image.pPicture = AddPicture(qRgb(255, 0, 0));
        AddNode(2);
        ObjectRecord& text = AddNode(3);
        text.nKind = OBJ_TEXT;
        // Another colour and size than the first picture, so that swapped streams would be
        // noticed.
        text.pPicture = AddPicture(qRgb(0, 0, 255), 3, 2);
        PlusObject& p = theApp.m_pPlusObjects[0];
        std::strcpy(p.szName, "test");
        p.nPoints = 4;
        p.ptPoints[0] = {1, 2};
        p.crPalette[6] = 0x123456;
        theApp.m_docHeader.nPlusObjectCount = 1;
    }

    // Asserts that the application's document still is the sample.
    void ExpectSampleUnchanged()
    {
        // Index 1 holds id 2. The pixel check matters as much as the counts: it shows that the
        // handle in the record still leads to the original picture after a refused read.
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
        EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 1);
        EXPECT_EQ(theApp.m_pObjects[1].nId, 2);
        // A failed ASSERT leaves only this helper, before the null pointer is used on the next
        // line; the calling test carries on.
        ASSERT_NE(theApp.GetPicture(theApp.m_pObjects[0].pPicture), nullptr);
        EXPECT_EQ(theApp.GetPicture(theApp.m_pObjects[0].pPicture)->Image().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_STREQ(theApp.m_pPlusObjects[0].szName, "test");
    }
};

// Copies the value in the machine's own byte order, as header fields lie in memory, whereas PutBE
// serves the big-endian counts and lengths. The array must already reach offset + 4.
void Put32(QByteArray& b, int offset, uint32_t v)
{
    std::memcpy(b.data() + offset, &v, 4);
}

} // namespace

TEST_F(DocumentDataTest, NewDocumentIsWrittenByteForByte)
{
    const QByteArray bytes = WriteToBytes();
    // Ten bytes: "TQZ", the three-digit version 001, the 32 that marks a 32-bit file, and two
    // spaces. Other tests damage single positions of it, such as byte 5 for the last version
    // digit.
    QByteArray expected("TQZ00132  ");
    // Starts as zeros, so header fields not set below are expected to be 0.
    QByteArray header(148, '\0');
    Put32(header, 0, 0);              // objects
    Put32(header, 4, 0xFFFFFFFF);     // main selection
    Put32(header, 8, 0xFFFFFFFF);     // sub-selection
    Put32(header, 12, 0xFFFFFFFF);    // active handle
    Put32(header, 24, 0x3F800000);    // zoom 1.0f
    Put32(header, 28, 79);
    Put32(header, 32, 79);
    Put32(header, 36, 1);
    Put32(header, 40, 1000);
    Put32(header, 44, 500);
    Put32(header, 48, 0xFFFFFFFF);
    // Seventeen equal colours fill offsets 52 to 116, and the next field follows at 120.
    for (int i = 0; i < 17; ++i)
        Put32(header, 52 + 4 * i, 0xBD9A73);
    Put32(header, 120, 0xFFFFFF);
    Put32(header, 124, 0x7B5A48);
    Put32(header, 128, 0xFFFFFFFF);   // grid -1
    Put32(header, 136, 1);            // background kind
    // The two reserved fields are taken from the live header, so this test does not pin their
    // values, only their places.
    Put32(header, 140, static_cast<uint32_t>(theApp.m_docHeader.nReserved1));
    Put32(header, 144, static_cast<uint32_t>(theApp.m_docHeader.nReserved2));
    expected += header;
    expected += QByteArray(8, '\0');  // object count 0, plus-object count 0 (big-endian)
    // Hex text keeps a mismatch readable, as the data is mostly zero bytes.
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST_F(DocumentDataTest, RoundTripKeepsEveryByteOfTheRecords)
{
    BuildSample();
    // The plain node is used because its picture slot is 0. A record with a picture gets a new
    // handle on reading and could not match as a whole.
    ObjectRecord& r = theApp.m_pObjects[1];
    r.anReserved[0] = 0x11223344;
    r.anReserved[1] = -7;
    // Filling the padding shows that records travel as whole blocks of memory; writing field by
    // field would lose these bytes.
    std::memset(r._pad204, 0xAB, sizeof r._pad204);
    std::memset(r._pad1321, 0xCD, sizeof r._pad1321);
    r.dAngle = 1.25;
    theApp.m_docHeader.nReserved1 = 4242;
    theApp.m_docHeader.nReserved2 = -1;
    std::memset(theApp.m_pPlusObjects[0]._pad21, 0xEE, 3);
    // These must be copies: r refers to the table itself, which FreshDocument and the read
    // overwrite.
    const ObjectRecord before = r;
    const PlusObject plusBefore = theApp.m_pPlusObjects[0];
    const DocHeader headerBefore = theApp.m_docHeader;

    const QByteArray bytes = WriteToBytes();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));

    EXPECT_EQ(0, std::memcmp(&theApp.m_pObjects[1], &before, sizeof before));
    EXPECT_EQ(0, std::memcmp(&theApp.m_pPlusObjects[0], &plusBefore, sizeof plusBefore));
    EXPECT_EQ(0, std::memcmp(&theApp.m_docHeader, &headerBefore, sizeof headerBefore));
    // Writing what was read gives the same file, but for the picture slots, which hold
    // this session's handles.
    QByteArray again = WriteToBytes();
    ASSERT_EQ(again.size(), bytes.size());
    QByteArray first = bytes;
    for (int i = 0; i < 3; ++i) {
        // The slot lies 1536 bytes into a 1568-byte record, which gives offsets 1698, 3266 and
        // 4834. For each, the test first checks that both files agree on empty or filled, then
        // blanks the slot so the rest can be compared exactly.
        const int slot = 162 + 1568 * i + 1536;
        EXPECT_EQ(again.mid(slot, 4) == QByteArray(4, '\0'), first.mid(slot, 4) == QByteArray(4, '\0'));
        again.replace(slot, 4, QByteArray(4, '\0'));
        first.replace(slot, 4, QByteArray(4, '\0'));
    }
    EXPECT_EQ(again, first);
}

TEST_F(DocumentDataTest, PicturesFollowTheRecordsInRecordOrder)
{
    BuildSample();
    const QByteArray red = theApp.GetPicture(theApp.m_pObjects[0].pPicture)->Stream();
    const QByteArray blue = theApp.GetPicture(theApp.m_pObjects[2].pPicture)->Stream();
    const QByteArray bytes = WriteToBytes();

    // Walks the file by hand. The object count is at 158 and the three records end at 4866, where
    // the first picture's big-endian length stands, followed by its stream.
    int at = 10 + 148;
    EXPECT_EQ(GetBE(bytes, at), 3u);
    at += 4 + 3 * 1568;
    EXPECT_EQ(GetBE(bytes, at), static_cast<uint32_t>(red.size()));
    EXPECT_EQ(bytes.mid(at + 4, red.size()), red);
    at += 4 + static_cast<int>(red.size());
    // The blue picture's length comes straight after the red stream: the plain node between them
    // leaves no entry, not even a zero length.
    EXPECT_EQ(GetBE(bytes, at), static_cast<uint32_t>(blue.size()));
    at += 4 + static_cast<int>(blue.size());
    EXPECT_EQ(GetBE(bytes, at), 1u); // plus objects
    // With one plus object of 2096 bytes the file must end exactly here, so stray trailing bytes
    // would fail too.
    EXPECT_EQ(bytes.size(), at + 4 + 2096);

    // Read back: fresh handles whatever the file held, the same pixels.
    const uint32_t oldHandle = theApp.m_pObjects[0].pPicture;
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    // The handle must be nonzero and differ from the one stored in the file, since a stored handle
    // means nothing to the picture table that exists after the read.
    const uint32_t h0 = theApp.m_pObjects[0].pPicture;
    EXPECT_NE(h0, 0u);
    EXPECT_NE(h0, oldHandle);
    EXPECT_EQ(theApp.m_pObjects[1].pPicture, 0u);
    ASSERT_NE(theApp.GetPicture(theApp.m_pObjects[2].pPicture), nullptr);
    EXPECT_EQ(theApp.GetPicture(theApp.m_pObjects[2].pPicture)->Image().pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(theApp.GetPicture(h0)->Width(), 6);
}

TEST_F(DocumentDataTest, APictureWithoutStreamIsWrittenWithAnEmptySlot)
{
    BuildSample();
    theApp.m_pObjects[0].pPicture = 987654; // no such picture
    const QByteArray bytes = WriteToBytes();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    // The slot must go out as 0 to match the absent stream. If it stayed nonzero, the reader would
    // expect a stream for it and lose step with the data; the intact third picture and the plus
    // count show that it did not.
    EXPECT_EQ(theApp.m_pObjects[0].pPicture, 0u);
    EXPECT_NE(theApp.m_pObjects[2].pPicture, 0u);
    EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 1);
}

// Written without the pictures' streams (as an undo snapshot is), every record with a
// picture goes out with an empty slot, wherever it lies among the others, and every other
// record byte for byte.
TEST_F(DocumentDataTest, RecordsWrittenWithoutStreamsEmptyEveryPictureSlotInPlace)
{
    for (int id = 1; id <= 7; ++id) {
        ObjectRecord& r = AddNode(id);
        r.anReserved[0] = 1000 + id;
        // Pictures at 1, 4, 5 and 7 cover the first and last record, two neighbours, and gaps of
        // one and two plain records.
        if (id == 1 || id == 4 || id == 5 || id == 7) {
            r.nShape = SHAPE_IMAGE;
            r.pPicture = AddPicture(qRgb(10 * id, 0, 0));
        }
    }
    FILE* fp = tmpfile();
    ASSERT_NE(fp, nullptr);
    // The final FALSE leaves the picture streams out.
    ASSERT_TRUE(WriteDocumentData(theApp, fp, theApp.m_bBuild64, FALSE));
    QByteArray bytes(static_cast<qsizetype>(ftell(fp)), '\0');
    rewind(fp);
    ASSERT_EQ(fread(bytes.data(), 1, static_cast<size_t>(bytes.size()), fp), static_cast<size_t>(bytes.size()));
    fclose(fp);
    const int records = 10 + static_cast<int>(sizeof(DocHeader)) + 4;
    // 162 + 7 * 1568 + 4 = 11142 bytes: the records are followed directly by the plus-object
    // count, with no lengths or streams between them.
    ASSERT_EQ(bytes.size(), records + 7 * static_cast<int>(sizeof(ObjectRecord)) + 4);
    for (int i = 0; i < 7; ++i) {
        // A copy with its slot cleared is compared, so the record in the table keeps its handle.
        ObjectRecord expected = theApp.m_pObjects[i];
        expected.pPicture = 0;
        EXPECT_EQ(0, std::memcmp(bytes.constData() + records + i * static_cast<int>(sizeof(ObjectRecord)), &expected,
                                 sizeof expected))
            << "record " << i;
    }
}

// A picture that cannot be decoded is told when the document opens, naming the picture
// and why, and its object keeps the stream: the document saved again is the document
// read, byte for byte. The other pictures are shown as ever.
TEST_F(DocumentDataTest, APictureThatCannotBeDecodedIsToldAndWrittenBackUnchanged)
{
    struct Case {
        const char* name;
        std::function<QByteArray()> stream;
        const char* line; // the message's line for the picture
    };
    const Case cases[] = {
        {"no picture format", [] { return QByteArray("XM not a picture at all"); }, "画像 1（形式不明）: 画像の形式が分かりません"},
        {"wider than decoded", [] {
             // One pixel past the permitted side, which makes the 16385 in the expected message.
             // The picture can still be built and encoded here; only decoding it on load is
             // refused.
             QImage wide(MAX_PICTURE_SIDE + 1, 1, QImage::Format_RGB32);
             wide.fill(Qt::red);
             return Picture::FromImage(wide)->Stream();
         }, "画像 1（BMP、16385 × 1）: 画像を展開できません"},
        {"past the allocation limit", fixtures::LargeGreyJpeg, "画像 1（JPEG、6000 × 6000）: 画像を展開できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        BuildSample();
        const QByteArray stream = c.stream();
        // Undecoded wraps the stream as it is, so even bytes that are no picture can be written
        // into a document.
        theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::Undecoded(stream));
        const QByteArray bytes = WriteToBytes();
        FreshDocument();
        // Cleared just before the read, so that the count of one covers the read alone.
        m_messages.messages.clear();

        ASSERT_TRUE(ReadFromBytes(bytes));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30332);
        EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("/docs/logo.tqz\n%1\n").arg(QString::fromUtf8(c.line)));
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
        const Picture* kept = theApp.GetPicture(theApp.m_pObjects[0].pPicture);
        ASSERT_NE(kept, nullptr);
        // The picture object exists with a null image but its full stream, which is what lets the
        // document be saved again without loss.
        EXPECT_TRUE(kept->Image().isNull());
        EXPECT_EQ(kept->Stream(), stream);
        ASSERT_NE(theApp.GetPicture(theApp.m_pObjects[2].pPicture), nullptr);
        // The good picture's stream lies behind the bad one in the file, so this also shows that
        // reading stayed in step.
        EXPECT_EQ(theApp.GetPicture(theApp.m_pObjects[2].pPicture)->Image().pixel(1, 1), qRgb(0, 0, 255));
        EXPECT_EQ(WithPictureSlotsMarked(WriteToBytes()), WithPictureSlotsMarked(bytes));
    }
}

// Many pictures that cannot be shown are told by the first ten and the count of the rest.
TEST_F(DocumentDataTest, TheMessageOfManyUndecodablePicturesNamesTenAndCountsTheRest)
{
    for (int id = 1; id <= 13; ++id) {
        ObjectRecord& r = AddNode(id);
        r.nShape = SHAPE_IMAGE;
        // The number makes each stream different, so the thirteen cannot be taken for copies of
        // one picture.
        r.pPicture = theApp.m_pictures.Add(Picture::Undecoded("XM picture " + QByteArray::number(id)));
    }
    const QByteArray bytes = WriteToBytes();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    ASSERT_EQ(m_messages.Count(), 1);
    const QStringList lines = m_messages.messages[0].detail.split('\n', Qt::SkipEmptyParts);
    // One line for the path, ten for pictures and one for the remaining 13 - 10 = 3. The path
    // takes index 0, so picture 10 is at index 10.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[10].startsWith(QString::fromUtf8("画像 10（")));
    EXPECT_EQ(lines[11], QString::fromUtf8("ほか 3 個"));
    EXPECT_EQ(WithPictureSlotsMarked(WriteToBytes()), WithPictureSlotsMarked(bytes));
}

TEST_F(DocumentDataTest, TextFieldsAreTerminatedOnLoad)
{
    BuildSample();
    // The fields are filled to their last byte, leaving no terminator in the written data.
    std::memset(theApp.m_pObjects[1].szText, 'A', sizeof theApp.m_pObjects[1].szText);
    std::memset(theApp.m_pObjects[1].szFontName, 'B', sizeof theApp.m_pObjects[1].szFontName);
    std::memset(theApp.m_pPlusObjects[0].szName, 'C', sizeof theApp.m_pPlusObjects[0].szName);
    const QByteArray bytes = WriteToBytes();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    // A length of 300 means that only the final byte was given up for the terminator and the text
    // before it was kept; 31 and 20 show the same for the names.
    EXPECT_EQ(std::strlen(theApp.m_pObjects[1].szText), 300u);
    EXPECT_EQ(std::strlen(theApp.m_pObjects[1].szFontName), 31u);
    EXPECT_EQ(std::strlen(theApp.m_pPlusObjects[0].szName), 20u);
}

TEST_F(DocumentDataTest, VersionTwoIsReadLikeVersionOne)
{
    BuildSample();
    QByteArray bytes = WriteToBytes();
    // Turns version 001 into 002. It must load without any message, while 000 and 003 are refused
    // in the next test.
    bytes[5] = '2';
    FreshDocument();
    EXPECT_TRUE(ReadFromBytes(bytes));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 3);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(DocumentDataTest, RefusalsShowTheirMessageAndKeepTheOpenDocument)
{
    BuildSample();
    const QByteArray good = WriteToBytes();
    const int objectCountAt = 158;
    // The sample ends with one plus object of 2096 bytes, so its 4-byte count is found by going
    // back from the end, whatever size the picture streams have.
    const int plusCountAt = static_cast<int>(good.size()) - 2096 - 4;

    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        int message;
        QString detail;
    };
    // Each detail names the document first, then what is wrong with it.
    const QString doc = "/docs/logo.tqz\n";
    const QString cut = QString::fromUtf8("ファイルが途中で終わっています\n");
    // The 1001 case must report the limit and not a cut file, so the count is judged before the
    // records are read. A count of 40 is within the limit but needs 62720 bytes of records. The
    // plus-object case fails only after all records and pictures have been read, the hardest point
    // at which to leave the open document alone. 0xFFFFFFFF guards against lengths and counts
    // taken as signed, where it would be -1.
    const std::vector<Case> cases = {
        {"magic", [](QByteArray& b) { b[0] = 'X'; }, 30019, doc},
        {"64-bit file", [](QByteArray& b) { b[6] = '6'; b[7] = '4'; }, 30112, doc},
        {"version 003", [](QByteArray& b) { b[5] = '3'; }, 30020, doc + "ver 003\n"},
        {"version 000", [](QByteArray& b) { b[5] = '0'; }, 30020, doc + "ver 000\n"},
        {"1001 objects", [&](QByteArray& b) { PutBE(b, objectCountAt, 1001); }, 30043, doc + "1001 > 1000\n"},
        {"count 0xFFFFFFFF", [&](QByteArray& b) { PutBE(b, objectCountAt, 0xFFFFFFFF); }, 30043,
         doc + "4294967295 > 1000\n"},
        {"101 plus objects", [&](QByteArray& b) { PutBE(b, plusCountAt, 101); }, 30043,
         doc + QString::fromUtf8("101 > 100\nプラス")},
        {"picture length past the end",
         [](QByteArray& b) { PutBE(b, 10 + 148 + 4 + 3 * 1568, 0x7FFFFFF0); }, 30045, doc + cut},
        {"picture length 0xFFFFFFFF",
         [](QByteArray& b) { PutBE(b, 10 + 148 + 4 + 3 * 1568, 0xFFFFFFFF); }, 30045, doc + cut},
        {"more objects than the file holds", [&](QByteArray& b) { PutBE(b, objectCountAt, 40); },
         30045, doc + cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so the faults do not add up.
        QByteArray bad = good;
        c.damage(bad);
        m_messages.messages.clear();
        EXPECT_FALSE(ReadFromBytes(bad));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.message);
        EXPECT_EQ(m_messages.messages[0].detail, c.detail);
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
        ExpectSampleUnchanged();
    }
    // No picture read by a refused file stays behind in the table.
    EXPECT_EQ(theApp.m_pictures.Count(), 2u);
}

TEST_F(DocumentDataTest, EveryTruncationFailsCleanly)
{
    BuildSample();
    const QByteArray good = WriteToBytes();
    // The cuts fall inside and between the parts: signature (0, 5), header (10, 100), object count
    // (158, 161), records (162, 2000), first picture length (4866, 4869) and its stream (4876).
    // The last two leave half of the plus-object count and a plus object short of one byte.
    for (int cut : {0, 5, 10, 100, 158, 161, 162, 2000, 162 + 3 * 1568, 162 + 3 * 1568 + 3,
                    162 + 3 * 1568 + 10, static_cast<int>(good.size()) - 2096 - 2,
                    static_cast<int>(good.size()) - 1}) {
        SCOPED_TRACE(cut);
        m_messages.messages.clear();
        EXPECT_FALSE(ReadFromBytes(good.left(cut)));
        EXPECT_EQ(m_messages.Count(), 1);
        ExpectSampleUnchanged();
    }
    EXPECT_EQ(theApp.m_pictures.Count(), 2u);
}

TEST_F(DocumentDataTest, MalformedFixturesFailCleanly)
{
    for (const char* name : {"truncated.dat", "picture-past-end.dat", "count-ffffffff.dat"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = ReadFixture(QString("docdata/") + name);
        // Empty data would be refused as well, so without this check a fixture that failed to load
        // would pass the test.
        ASSERT_FALSE(bytes.isEmpty());
        m_messages.messages.clear();
        EXPECT_FALSE(ReadFromBytes(bytes));
        EXPECT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    }
}

namespace {

// Puts the budget back whatever a test set it to.
struct BudgetLimitGuard {
    // The limit is static and outlives a test. A destructor restores it even when a failed ASSERT
    // returns early, and it sets the standard limit, not the one found before.
    ~BudgetLimitGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
};

} // namespace

// The budget of one document's pictures, made small here: a document whose pictures pass
// it is refused whole, naming the file and the cause; one within it opens. A picture counts
// its decoded image and its stream (here a 24-bit bitmap).
TEST_F(DocumentDataTest, PicturesPastTheBudgetRefuseTheDocumentAndSayWhy)
{
    const qint64 kMiB = 1024 * 1024;
    // 1,048,576 decoded bytes, 54 bytes of bitmap headers and 786,432 bytes of 24-bit pixels make
    // 1,835,062. Rows of 1536 bytes are a multiple of four and need no padding.
    const qint64 kPicture = kMiB + 54 + 512 * 512 * 3;
    BudgetLimitGuard guard;
    const QByteArray bytes = TwoPictureDocument(false);
    const auto read = [&bytes] { return ReadFromBytes(bytes); };

    // One byte less than both pictures need. Need and limit are both about 3.5 MB, yet the message
    // must show 4 and 3, so that the need never appears equal to the limit it passes.
    PictureBudget::s_nLimit = 2 * kPicture - 1;
    EXPECT_FALSE(read());
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30013);
    EXPECT_EQ(m_messages.messages[0].detail,
              QString::fromUtf8("/docs/logo.tqz\n画像を展開すると 4 MB になり、1 つの文書の上限 3 MB を超えます\n"));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    // The first picture fits the budget by itself, so this shows that it is dropped again when the
    // second one is refused.
    EXPECT_EQ(theApp.m_pictures.Count(), 0u);

    m_messages.messages.clear();
    // Exactly the needed amount must pass: the limit itself is still allowed.
    PictureBudget::s_nLimit = 2 * kPicture;
    EXPECT_TRUE(read());
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_EQ(DocumentPictureBytes(theApp), 2 * kPicture);
}

// Equal pictures are decoded once and share it, so they count once: two copies of one
// picture open within the budget of one.
TEST_F(DocumentDataTest, EqualPicturesCountOnceAgainstTheBudget)
{
    BudgetLimitGuard guard;
    const QByteArray bytes = TwoPictureDocument(true);
    // Room for exactly one picture, 1,835,062 bytes. Counting both records separately would need
    // twice that and refuse the document.
    PictureBudget::s_nLimit = 1024 * 1024 + 54 + 512 * 512 * 3;
    EXPECT_TRUE(ReadFromBytes(bytes));
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
}

// A document the editor made, every field within its range, reads back byte for byte:
// the bounds of stored numbers change only what the editor cannot make.
TEST_F(DocumentDataTest, BoundsLeaveWhatTheEditorMakesUntouched)
{
    BuildSample();
    ObjectRecord& r = theApp.m_pObjects[1];
    r.nLineWidth = 20;
    r.nShadowDx = -200;
    r.nShadowSize = 150;
    r.dAngle = 6.2;
    r.rcText = RECT{-100, -50, 2100, 2050};
    // Copied before FreshDocument, because r refers to the table. The comparison covers the whole
    // record, so a bound that touched any other field would show as well.
    const ObjectRecord before = r;
    const QByteArray bytes = WriteToBytes();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    EXPECT_EQ(0, std::memcmp(&theApp.m_pObjects[1], &before, sizeof before));
}

// Damaged numbers are brought into their ranges as the document is read.
TEST_F(DocumentDataTest, DamagedNumbersAreBoundedAsTheyAreRead)
{
    BuildSample();
    ObjectRecord& r = theApp.m_pObjects[1];
    r.nLineWidth = 2071317689;
    // INT_MIN has no positive counterpart in an int, so a bound that first took the absolute value
    // would overflow.
    r.nHalfWidth = INT_MIN;
    r.anParam[8] = INT_MAX;
    // NaN compares false with every limit, so a plain minimum and maximum check would let it
    // through; it must come out as 0.
    r.dTextAngle = std::numeric_limits<double>::quiet_NaN();
    r.dAngle = 1e300;
    // Read over the open document without FreshDocument: a successful read replaces what is there.
    ASSERT_TRUE(ReadFromBytes(WriteToBytes()));
    const ObjectRecord& read = theApp.m_pObjects[1];
    EXPECT_EQ(read.nLineWidth, kRecordLineWidthLimit);
    EXPECT_EQ(read.nHalfWidth, -kRecordCoordLimit);
    EXPECT_EQ(read.anParam[8], kRecordCoordLimit);
    EXPECT_EQ(read.dTextAngle, 0.0);
    // Only the range is checked, not the value that 1e300 ends up as.
    EXPECT_LE(std::abs(read.dAngle), 6.3);
}
