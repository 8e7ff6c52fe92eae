// The pictures of a document as they are written and decoded again: every format the
// editor keeps, the same bytes on two objects, a stream no decoder takes and one beyond
// the decoding limit (both kept as they are). The hashes were taken before decoded pictures were shared between
// reads and decoded side by side; they hold the written bytes and the decoded pixels.
#include "DocTestUtil.h"
#include "DocumentTest.h"
#include "ImageHash.h"

#include "platform/ImageEncoders.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace doctest;

namespace {

constexpr int RECORDS_AT = 10 + static_cast<int>(sizeof(DocHeader)) + 4;
constexpr int PICTURE_SLOT_AT = static_cast<int>(offsetof(ObjectRecord, pPicture));

// Gradients with seeded noise, with an alpha ramp when asked.
QImage Photo(int w, int h, uint32_t seed, bool alpha)
{
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>((seed >> 16) & 15);
            image.setPixel(x, y, qRgba((x * 5 + grain) & 255, (y * 3 + grain) & 255, (x ^ y) & 255,
                                       alpha ? (x * 255) / (w - 1) : 255));
        }
    return image;
}

// FNV-1a of the bytes, the picture slots (this session's handles) read as "has one".
uint64_t DataHash(QByteArray bytes, int objects)
{
    for (int i = 0; i < objects; ++i) {
        const int at = RECORDS_AT + i * static_cast<int>(sizeof(ObjectRecord)) + PICTURE_SLOT_AT;
        if (bytes.mid(at, 4) != QByteArray(4, '\0'))
            bytes.replace(at, 4, QByteArray("\1\0\0\0", 4));
    }
    uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

class DocumentPicturesTest : public DocumentTest {
protected:
    int AddImage(std::shared_ptr<Picture> picture)
    {
        const int i = AddBlankNode(SHAPE_IMAGE, 100 + 50 * theApp.m_docHeader.nObjectCount, 100, 20, 20);
        Rec(i).pPicture = theApp.m_pictures.Add(std::move(picture));
        return i;
    }

    // Ten image nodes and a plain node: BMP, JPEG, PNG with alpha, GIF, the JPEG's bytes
    // again, a stream whose head is no picture's, one wider than the decoding limit,
    // larger BMP and JPEG pictures, and a decorated text with a PNG.
    void BuildDocument()
    {
        AddImage(Picture::FromImage(Photo(37, 23, 1, false)));
        const auto jpeg = Picture::FromImage(Photo(64, 48, 2, false), Picture::Format::Jpeg, 90);
        AddImage(jpeg);
        AddImage(Picture::FromImage(Photo(30, 20, 3, true), Picture::Format::Png));
        AddImage(Picture::FromImage(Photo(25, 19, 4, false), Picture::Format::Gif));
        AddImage(Picture::FromStream(jpeg->Stream()));
        AddBlankNode(SHAPE_RECT, 50, 50, 10, 10);
        AddImage(Picture::FromImage(Photo(9, 9, 6, false))); // spoiled in the data
        QImage wide(MAX_PICTURE_SIDE + 1, 1, QImage::Format_RGB32);
        wide.fill(qRgb(10, 200, 30));
        AddImage(Picture::FromImage(wide));
        AddImage(Picture::FromImage(Photo(300, 200, 7, false)));
        AddImage(Picture::FromImage(Photo(320, 240, 8, false), Picture::Format::Jpeg, 75));
        const int text = AddImage(Picture::FromImage(Photo(40, 12, 9, true), Picture::Format::Png));
        Rec(text).nKind = OBJ_TEXT;
    }

    // The written data with the head of the seventh picture's stream spoiled ("XM" for
    // "BM"): no decoder takes it.
    static QByteArray WrittenData()
    {
        QByteArray bytes = WriteToBytes();
        const qsizetype at = bytes.indexOf(theApp.GetPicture(Rec(6).pPicture)->Stream());
        EXPECT_GT(at, 0);
        bytes[at] = 'X';
        return bytes;
    }

    // Per object: 0 without a decoded picture, else the hash of its decoded image.
    static std::vector<uint64_t> DecodedHashes()
    {
        std::vector<uint64_t> v;
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
            const Picture* p = theApp.GetPicture(Rec(i).pPicture);
            v.push_back(p && !p->Image().isNull() ? ImageHash(p->Image()) : 0);
        }
        return v;
    }
};

const uint64_t kWritten = 0xaf9a9cb433167b7eull;
// Object 5 (a plain node) has no picture; 6 (the spoiled stream) and 7 (beyond the
// limit) keep their streams without an image.
const uint64_t kDecoded[11] = {0x0cc700f938bc7c32ull, 0x139c7029c292169aull, 0xd8dcaf51ca457ea6ull,
                               0xea67779cd671838dull, 0x139c7029c292169aull, 0,
                               0,                     0,                     0xe51b5ab321ca4cf2ull,
                               0x94047b31b68d7c9eull, 0x68496d59f62f3240ull};

void Print(const char* what, uint64_t h)
{
    std::printf("%s 0x%016llxull\n", what, static_cast<unsigned long long>(h));
}

TEST_F(DocumentPicturesTest, WrittenBytesAndDecodedPicturesStayAsTheyWere)
{
    const bool print = std::getenv("TESSALINE_PRINT_PICTURE_HASHES") != nullptr;
    BuildDocument();
    const QByteArray bytes = WrittenData();
    if (print) {
        Print("written", DataHash(bytes, theApp.m_docHeader.nObjectCount));
    } else {
        EXPECT_EQ(DataHash(bytes, theApp.m_docHeader.nObjectCount), kWritten);
    }

    // Read into a fresh document, then again over the document just read (its pictures
    // still held), and once more after the pictures have all gone.
    FreshDocument();
    for (int round = 0; round < 3; ++round) {
        if (round == 2)
            FreshDocument();
        ASSERT_TRUE(ReadFromBytes(bytes)) << round;
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 11);
        const std::vector<uint64_t> decoded = DecodedHashes();
        for (size_t i = 0; i < decoded.size(); ++i) {
            if (print && round == 0) {
                Print(("decoded " + std::to_string(i)).c_str(), decoded[i]);
            } else if (!print) {
                EXPECT_EQ(decoded[i], kDecoded[i]) << "object " << i << " round " << round;
            }
        }
        // Written back: the same bytes, the two pictures that were not decoded included.
        EXPECT_EQ(DataHash(WriteToBytes(), 11), kWritten) << "round " << round;
    }
}

} // namespace

namespace {

// Bytes read again while their pictures are held share them, and equal bytes in one
// document are decoded once; pictures nobody holds any more are decoded anew.
TEST_F(DocumentPicturesTest, BytesAlreadyDecodedShareTheirPicture)
{
    BuildDocument();
    const QByteArray bytes = WrittenData();
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    const auto shared = [](int i) { return theApp.m_pictures.Shared(Rec(i).pPicture); };
    EXPECT_EQ(shared(1), shared(4));
    EXPECT_NE(Rec(1).pPicture, Rec(4).pPicture);
    std::vector<std::shared_ptr<Picture>> first;
    for (int i = 0; i < 11; ++i)
        first.push_back(shared(i));

    ASSERT_TRUE(ReadFromBytes(bytes));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(shared(i), first[static_cast<size_t>(i)]) << i;

    // Released by the table, still held here: found. Let go: decoded afresh.
    const std::weak_ptr<Picture> weak = first[8];
    FreshDocument();
    ASSERT_TRUE(ReadFromBytes(bytes));
    EXPECT_EQ(shared(8), first[8]);
    first.clear();
    FreshDocument();
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(ReadFromBytes(bytes));
    ASSERT_NE(shared(8), nullptr);
    EXPECT_EQ(ImageHash(shared(8)->Image()), kDecoded[8]);
}

} // namespace
