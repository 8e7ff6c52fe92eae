/*
 * Builds small PNG files byte by byte and checks which colour CPNGSub::GetTransparentColor hands
 * back as the transparent key. The tests put their bytes through PngProbe, which writes them to a
 * temporary file and probes it with a new CPNGSub, so no reader state passes from one probe to the
 * next. The return value tells whether the file could be read, the key which colour was found, and
 * m_messages what was reported to the user.
 */
#include "graphics/PNGSub.h"

#include "PictureFixtures.h"
#include "TestSupport.h"

using namespace fixtures;

namespace {

// Stands both for a readable image without a key and for a failed probe; only the return value
// tells the two apart.
constexpr COLORREF kNone = CLR_NONE_VALUE;

class PngProbe : public IsolatedTest {
protected:
    // Writes the bytes and probes them with the show-errors flag given.
    BOOL Probe(const QByteArray& bytes, COLORREF& key, BOOL showErrors = TRUE)
    {
        const QString path = TempPath("probe.png");
        EXPECT_TRUE(WriteFile(path, bytes));
        CPNGSub png;
        return png.GetTransparentColor(path, key, showErrors);
    }
};

// Two pixels of colour type 4, each a grey byte and an alpha byte: grey 10 fully transparent, grey
// 200 opaque.
QByteArray GreyAlphaPng(const std::vector<std::pair<const char*, QByteArray>>& extra)
{
    return MakePng(2, 1, 4, {Bytes({10, 0, 200, 255})}, extra);
}

// The single pixel uses entry 0, while the tests expect keys from other entries: the key comes
// from the tables, not from the pixels in use.
QByteArray PalettePng(const QByteArray& palette, const QByteArray& alpha)
{
    return MakePng(1, 1, 3, {Bytes({0})}, {{"PLTE", palette}, {"tRNS", alpha}});
}

} // namespace

TEST_F(PngProbe, AlphaImagesTakeTheirBackgroundOrWhite)
{
    struct Case {
        const char* name;
        QByteArray png;
        COLORREF key;
    };
    const Case cases[] = {
        {"RGBA without bKGD", MakeRgbaRow({{1, 2, 3, 0}}), RGB(255, 255, 255)},
        {"RGBA with bKGD: the low bytes of the 16-bit samples",
         MakeRgbaRow({{1, 2, 3, 0}}, {{"bKGD", Bytes({0, 0x10, 0, 0x20, 0, 0x30})}}), RGB(0x10, 0x20, 0x30)},
        {"grey with alpha, bKGD", GreyAlphaPng({{"bKGD", Bytes({0, 64})}}), RGB(64, 64, 64)},
        {"grey with alpha, no bKGD", GreyAlphaPng({}), RGB(255, 255, 255)},
        {"RGBA with a bKGD too short to hold three samples",
         MakeRgbaRow({{1, 2, 3, 0}}, {{"bKGD", Bytes({0, 9})}}), RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        // No case expects 0, so a probe that leaves the key untouched fails.
        COLORREF key = 0;
        EXPECT_TRUE(Probe(c.png, key)) << c.name;
        EXPECT_EQ(key, c.key) << c.name;
    }
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(PngProbe, PaletteImagesTakeTheFirstEntryThatIsNotOpaque)
{
    // Four entries of three bytes each, numbered from 0: entry 1 is (40, 50, 60) and entry 3 is
    // (200, 100, 50).
    const QByteArray palette = Bytes({10, 20, 30, 40, 50, 60, 70, 80, 90, 200, 100, 50});
    COLORREF key = 0;
    EXPECT_TRUE(Probe(PalettePng(palette, Bytes({255, 255, 255, 0})), key));
    EXPECT_EQ(key, RGB(200, 100, 50)) << "entry 3";

    EXPECT_TRUE(Probe(PalettePng(palette, Bytes({255, 128, 255, 0})), key));
    EXPECT_EQ(key, RGB(40, 50, 60)) << "a partly transparent entry counts as well";

    EXPECT_TRUE(Probe(PalettePng(palette, Bytes({255, 255, 255, 255})), key));
    EXPECT_EQ(key, kNone) << "every entry opaque";

    // Six alpha values for four colours: the only transparent one is entry 5, past the last
    // colour, entry 3.
    EXPECT_TRUE(Probe(PalettePng(palette, Bytes({255, 255, 255, 255, 255, 0})), key));
    EXPECT_EQ(key, kNone) << "the transparent entry is not in the palette";
}

TEST_F(PngProbe, AFullTransparencyTableOf256EntriesIsRead)
{
    // 256 entries: the chunk length is 0x100, whose low byte alone would say "none".
    QByteArray palette;
    QByteArray alpha;
    for (int i = 0; i < 256; ++i) {
        palette += Bytes({i, 255 - i, 7});
        // Entry 200 alone is transparent; its colour is (200, 255 - 200, 7) = (200, 55, 7).
        alpha += static_cast<char>(i == 200 ? 0 : 255);
    }
    COLORREF key = 0;
    EXPECT_TRUE(Probe(PalettePng(palette, alpha), key));
    EXPECT_EQ(key, RGB(200, 55, 7));
}

TEST_F(PngProbe, ImagesWithoutAlphaHaveNoKey)
{
    COLORREF key = 0;
    EXPECT_TRUE(Probe(MakePng(1, 1, 2, {Bytes({1, 2, 3})}, {{"bKGD", Bytes({0, 1, 0, 2, 0, 3})}}), key));
    EXPECT_EQ(key, kNone);
}

TEST_F(PngProbe, ChunksAreWalkedNotSearched)
{
    // The letters "bKGD" inside the image data are no chunk of their own.
    QByteArray png = MakeRgbaRow({{1, 2, 3, 0}});
    // Laid out like a real chunk, length first, so a plain search for the name would yield RGB(9,
    // 9, 9) instead of white.
    const QByteArray fake = Bytes({0, 0, 0, 6}) + "bKGD" + Bytes({0, 9, 0, 9, 0, 9});
    // A chunk starts with its four-byte length, so it begins four bytes before its name.
    const qsizetype iend = png.indexOf("IEND") - 4;
    png.insert(iend, PngChunk("tEXt", "Comment" + QByteArray(1, '\0') + fake));
    COLORREF key = 0;
    EXPECT_TRUE(Probe(png, key));
    EXPECT_EQ(key, RGB(255, 255, 255));
}

TEST_F(PngProbe, ChunksRunningPastTheEndAreNotRead)
{
    // A bKGD chunk whose length promises six bytes where the file ends after two.
    QByteArray png = PngHead(1, 1, 6);
    png += Bytes({0, 0, 0, 6}) + "bKGD" + Bytes({0, 9});
    COLORREF key = 0;
    EXPECT_TRUE(Probe(png, key));
    EXPECT_EQ(key, RGB(255, 255, 255));

    // An IHDR cut short cannot tell the colour type.
    COLORREF cut = 0;
    // Twenty bytes hold the signature (8), the chunk's length and name (8) and only the width (4).
    EXPECT_FALSE(Probe(png.left(20), cut));
    EXPECT_EQ(cut, kNone);
}

TEST_F(PngProbe, FailuresAreReportedOnlyWhenAsked)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* detail;
    };
    const Case cases[] = {
        {"no PNG signature", QByteArray("GIF89a not a png"), "PNGファイル識別エラー\n"},
        {"an empty file", QByteArray(), "PNGファイル識別エラー\n"},
        {"no IHDR chunk", QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IEND", {}), "カラータイプ識別エラー\n"},
    };
    for (const Case& c : cases) {
        // Messages pile up over the cases, and the counts below hold for one case alone.
        m_messages.messages.clear();
        COLORREF key = 0;
        EXPECT_FALSE(Probe(c.bytes, key, FALSE)) << c.name;
        EXPECT_EQ(key, kNone) << c.name;
        EXPECT_EQ(m_messages.Count(), 0) << c.name;

        EXPECT_FALSE(Probe(c.bytes, key, TRUE)) << c.name;
        // Must stop the test on failure, since the next lines read messages[0].
        ASSERT_EQ(m_messages.Count(), 1) << c.name;
        EXPECT_EQ(m_messages.messages[0].id, 30014);
        EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8(c.detail)) << c.name;
    }

    m_messages.messages.clear();
    // Called directly, because Probe would create the file first.
    CPNGSub png;
    COLORREF key = 0;
    EXPECT_FALSE(png.GetTransparentColor(TempPath("missing.png"), key, TRUE));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("ファイルオープンエラー\n"));
}
