// The link pipeline of web-image drops: percent-decoding into Shift-JIS, image types by
// extension and by an address carried inside a longer one, and what a download may be.
#include "TestSupport.h"

#include "edit/DropData.h"
#include "edit/UrlImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace {

// One row for DecodePercentText: the input and the Shift-JIS bytes expected from it. An empty
// result stands for malformed input, where even the part decoded before the error is dropped. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct DecodeCase {
    const char* name;
    QByteArray text;
    QByteArray decoded;
};

class DecodePercentTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodePercentTextTest, Decodes)
{
    // Compared as hex, so that a failure prints readable byte values instead of raw Shift-JIS.
    EXPECT_EQ(DecodePercentText(GetParam().text).toHex(' '), GetParam().decoded.toHex(' '));
}

// The case of E3 selects the decoding. Lower-case %e3%81%82 is read as UTF-8 for U+3042 and
// becomes 82 A0. Upper-case %E3 is a Shift-JIS lead byte that takes %81 as its trail; the %82 left
// over is then a lead byte without a trail, and the whole result is empty. When adding rows, mind
// that a \x escape in a literal swallows every hex digit that follows it.
const DecodeCase DECODE_CASES[] = {
    {"PlainTextIsCopied", "http://a/b.png", "http://a/b.png"},
    {"SingleBytes", "http%3A%2F%2Fa%2Fb", "http://a/b"},
    {"HexDigitsInEitherCase", "%4a%4A", "JJ"},
    {"ShiftJisPair", "%82%A0", "\x82\xA0"},
    {"Utf8ThroughLowerCaseE3", "%e3%81%82", "\x82\xA0"},
    {"Utf8IdeographicSpace", "x%e3%80%80y", "x\x81\x40y"},
    {"Utf8WithoutShiftJisFormIsASpace", "%e3%90%80", " "},
    {"Utf8InvalidContinuationIsASpace", "%e3%41%42", " "},
    {"TheSeparatorsOfTheUtf8EscapesAreNotExamined", "%e3x81y82", "\x82\xA0"},
    {"UpperCaseE3IsALeadByteAndTakesOnlyThePairAfterIt", "%E3%81z", "\xE3\x81z"},
    {"UpperCaseE3CutShortIsMalformed", "%E3%81%82", ""},
    {"OneCharacterAfterPercentAtTheEnd", "http://a/b%4", ""},
    {"PercentAtTheEnd", "abc%", ""},
    {"Utf8EscapeCutShort", "%e3%81", ""},
    {"LeadByteWithoutItsTrailEscape", "%82A0", ""},
    {"NonHexDigit", "%zz", ""},
    {"NonHexDigitInTheTrail", "%82%G0", ""},
    {"ZeroByte", "a%00b", ""},
    {"DecodedOncePerCall", "%2541", "%41"},
};

INSTANTIATE_TEST_SUITE_P(Table, DecodePercentTextTest, ::testing::ValuesIn(DECODE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// GetUrlImageType may rewrite the link it is given, so a row holds the link expected afterwards as
// well as the type. An empty type goes with an unchanged link.
struct TypeCase {
    const char* name;
    QByteArray link;
    const char* type;
    QByteArray linkAfter;
};

class UrlImageTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(UrlImageTypeTest, FindsTheType)
{
    // A copy, because the parameter is const and the call edits its argument.
    QByteArray link = GetParam().link;
    EXPECT_EQ(GetUrlImageType(link), QString::fromLatin1(GetParam().type));
    EXPECT_EQ(link, GetParam().linkAfter);
}

// 9 bytes before the filler and 4 after it make the link 13 bytes longer than MAX_LINK_BYTES. It
// must stay above TYPE_CASES, which copies it during static initialization in order of definition.
const QByteArray LONG_LINK = "http://a/" + QByteArray(MAX_LINK_BYTES, 'x') + ".png";

const TypeCase TYPE_CASES[] = {
    {"UpperCasePng", "http://a/b.PNG", "png", "http://a/b.PNG"},
    {"Jpeg", "http://a/b.jpeg", "jpeg", "http://a/b.jpeg"},
    {"Jpg", "http://a/b.Jpg", "jpeg", "http://a/b.Jpg"},
    {"Gif", "http://a/b.gif", "gif", "http://a/b.gif"},
    {"Bmp", "http://a/b.bmp", "bmp", "http://a/b.bmp"},
    {"Tif", "http://a/b.tif", "tiff", "http://a/b.tif"},
    {"Tiff", "http://a/b.TIFF", "tiff", "http://a/b.TIFF"},
    {"AWebPage", "http://a/b.html", "", "http://a/b.html"},
    {"EncodedAddressInTheQuery",
     "http://search.example/view?imgurl=http%3A%2F%2Fimg.example%2Fpics%2Fcat.jpg&w=10", "jpeg",
     "http://img.example/pics/cat.jpg"},
    {"PlainAddressInTheQuery", "https://a/q?u=https://b/c.gif&x=1", "gif", "https://b/c.gif"},
    {"QueryAfterTheExtension", "http://a/x.png?size=2", "png", "http://a/x.png"},
    {"TheFirstExtensionInTheOrderWins", "http://a/x.png?alt=http://b/y.jpg&z", "jpeg", "http://b/y.jpg"},
    {"NoWebSchemeBeforeTheExtension", "ftp://a/x.png?1", "", "ftp://a/x.png?1"},
    {"MalformedInnerEscape", "http://a/?u=http%3A%2F%2Fb%2F%4.png&", "", "http://a/?u=http%3A%2F%2Fb%2F%4.png&"},
    {"OverTheLinkLimit", LONG_LINK, "", LONG_LINK},
};

INSTANTIATE_TEST_SUITE_P(Table, UrlImageTypeTest, ::testing::ValuesIn(TYPE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindEmbeddedImageUrlTest, CutsAfterTheExtensionAndTakesTheLastSchemeBeforeIt)
{
    // The extension matches in either case, and the address found keeps its own spelling.
    EXPECT_EQ(FindEmbeddedImageUrl("http://a/r?to=http://b/c.PNG/more", "png"), QByteArray("http://b/c.PNG"));
    EXPECT_EQ(FindEmbeddedImageUrl("http://a/r?to=http://b/c.gif", "png"), QByteArray());
    // Two layers of encoding are taken off one after the other.
    EXPECT_EQ(FindEmbeddedImageUrl("http://a/?u=http%253A%252F%252Fb%252Fc.bmp", "bmp"), QByteArray("http://b/c.bmp"));
}

class DownloadCheckTest : public IsolatedTest {
protected:
    // Returns the full path of a file that is already closed, as the local QFile flushes and
    // closes on return. The open is checked with EXPECT because ASSERT works only in functions
    // returning void.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(TempPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

TEST_F(DownloadCheckTest, AFileStartingWithATagIsAPage)
{
    EXPECT_TRUE(IsHtmlFile(Write("a.png", "<html></html>")));
    // Only a tag at the very first byte counts; one leading space is enough to make it no page.
    EXPECT_FALSE(IsHtmlFile(Write("b.png", " <html>")));
    EXPECT_FALSE(IsHtmlFile(Write("c.png", "")));
    EXPECT_FALSE(IsHtmlFile(TempPath("missing.png")));
}

TEST_F(DownloadCheckTest, TheTypeComesFromTheContentWhateverItsSize)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The two names carry each other's extension, so a check that trusted the name would give the
    // wrong type. The explicit format passed to save overrides the suffix.
    const QString png = TempPath("looks.jpg");
    ASSERT_TRUE(image.save(png, "PNG"));
    EXPECT_EQ(ImageTypeOfContent(png), QStringLiteral("png"));
    const QString jpeg = TempPath("looks.png");
    ASSERT_TRUE(image.save(jpeg, "JPEG"));
    EXPECT_EQ(ImageTypeOfContent(jpeg), QStringLiteral("jpeg"));
    EXPECT_EQ(ImageTypeOfContent(Write("text.png", "hello")), QString());

    // A picture wider than the editor decodes keeps its type, so that it is refused by
    // its size, which the header tells without decoding anything.
    QImage wide(MAX_PICTURE_SIDE + 1, 1, QImage::Format_Mono);
    // A new QImage has uninitialized pixels. One bit per pixel keeps this 16385 pixel row at about
    // 2 KB.
    wide.fill(0);
    const QString big = TempPath("wide.png");
    ASSERT_TRUE(wide.save(big, "PNG"));
    EXPECT_EQ(ImageTypeOfContent(big), QStringLiteral("png"));
    // The numbers are written out, so this text must change together with MAX_PICTURE_SIDE.
    const QString tooWide = QString::fromUtf8("画像が 16385 x 1 ピクセルあり、1 辺の上限 16384 ピクセルを超えます");
    EXPECT_EQ(SizeOverDecoderLimits(big), tooWide);
    EXPECT_EQ(SizeOverDecoderLimits(png), QString());
    QString cause;
    // The message id is the return value, and the reason comes back through the second argument.
    EXPECT_EQ(ImageRefusal(big, cause), 30013);
    EXPECT_EQ(cause, tooWide);
}

// ---- What a drag brings -----------------------------------------------------------

TEST(DropContentTest, LinksFilesBitmapsTextAndTheRibbonMarker)
{
    QMimeData moz;
    const QString mozText = QStringLiteral("http://a/b.png\nA picture");
    // The format is UTF-16 text with the address on the first line and the title on the second,
    // hence two bytes per QChar. Only the address may end up in the link.
    moz.setData("text/x-moz-url", QByteArray(reinterpret_cast<const char*>(mozText.utf16()), mozText.size() * 2));
    DropContent c = ReadDropContent(&moz);
    EXPECT_EQ(c.link, QByteArray("http://a/b.png"));
    EXPECT_EQ(DropActionFor(c), Qt::MoveAction);

    QMimeData mixed;
    // Local files and web addresses are sorted into separate members; the ftp address lands in
    // neither.
    mixed.setUrls({QUrl::fromLocalFile("/tmp/one two.png"), QUrl("https://a/c.gif"), QUrl("ftp://a/d.png")});
    c = ReadDropContent(&mixed);
    EXPECT_EQ(c.files, QStringList{QStringLiteral("/tmp/one two.png")});
    EXPECT_EQ(c.link, QByteArray("https://a/c.gif"));

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
    // Text alone gives a move, as tested below, so the copy shows that the files take precedence
    // over it.
    files.setText("/tmp/a.png");
    EXPECT_EQ(DropActionFor(ReadDropContent(&files)), Qt::CopyAction);

    QMimeData bitmap;
    bitmap.setImageData(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(DropActionFor(ReadDropContent(&bitmap)), Qt::CopyAction);

    QMimeData marker;
    marker.setData(INSERT_TOOL_MARKER, "3");
    EXPECT_EQ(DropActionFor(ReadDropContent(&marker)), Qt::CopyAction);

    QMimeData text;
    text.setText("just words");
    EXPECT_EQ(DropActionFor(ReadDropContent(&text)), Qt::MoveAction);

    QMimeData other;
    other.setData("application/x-something", "1");
    // Data of no known kind leaves nothing to drop, and the drag is refused.
    EXPECT_EQ(DropActionFor(ReadDropContent(&other)), Qt::IgnoreAction);
}

TEST_F(DownloadCheckTest, OnlyImageFilesAreTakenAndOnAnImageNodeOnlyTheFirst)
{
    // The folder has an image extension but must be left out. The image files themselves are not
    // created, so they are chosen by name alone, in either case of the extension.
    QDir(m_dir.path()).mkdir("folder.png");
    const QStringList paths{TempPath("folder.png"), TempPath("notes.txt"), TempPath("a.PNG"), TempPath("b.jpg"),
                            TempPath("noext")};
    EXPECT_EQ(ImageFilesOfDrop(paths, false), (QStringList{TempPath("a.PNG"), TempPath("b.jpg")}));
    // With the flag set the list stops at the first image, not at the first path: the folder and
    // the text file before it are passed over.
    EXPECT_EQ(ImageFilesOfDrop(paths, true), QStringList{TempPath("a.PNG")});
    EXPECT_EQ(ImageFilesOfDrop({TempPath("notes.txt")}, true), QStringList());
}

} // namespace
