// The image export from its three sources through all sixteen types, with the questions
// it asks on the way: the zoom, the quality, overwriting, the GIF of a keyed image and the
// success question.
#include "DocumentTest.h"
#include "ImagingTestSupport.h"

#include "imaging/CanvasRender.h"
#include "imaging/ExportFilters.h"
#include "imaging/FileIO.h"
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>

namespace {

constexpr COLORREF BLUE = 0xFF0000;  // COLORREF: blue in the high byte
constexpr COLORREF RED = 0x0000FF;

class ExportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        DocHeader& h = theApp.m_docHeader;
        h.nCanvasWidth = 40;
        h.nCanvasHeight = 30;
        h.nBkKind = 1;
        h.crBk = BLUE;
        h.crFrame = BLUE;
        const int i = AddBlankNode(SHAPE_RECT, 20, 15, 6, 5);
        Rec(i).fillFace.nFillKind = FILL_SOLID;
        Rec(i).fillFace.crFill = RED;
        Rec(i).crLine = RED;
    }

    // An image object of 20 x 10 pixels: red with a white left half.
    int AddImageObject(COLORREF crKey)
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixel(x, y, 0xFFFFFFFF);
        const int i = AddBlankNode(SHAPE_IMAGE, 100, 100, 10, 5);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        Rec(i).crTransparent = crKey;
        return i;
    }

    // The picture file of a decorated text: 24 x 16, white round a green block.
    QString DecoPictureFile()
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 4; y < 12; ++y)
            for (int x = 6; x < 18; ++x)
                image.setPixel(x, y, 0xFF00C000);
        const QString path = TempPath(QStringLiteral("deco-source.bmp"));
        image.save(path, "BMP");
        return path;
    }

    int Successes() const
    {
        int n = 0;
        for (const RecordedMessage& m : m_messages.messages)
            n += m.id == 30069;
        return n;
    }
};

struct Source {
    const char* name;
    QSize size;
    std::function<int(ExportTest&, CFileIO&)> run;
};

// TRUE when some pixel of the image file is fully transparent. A 32-bit BMP keeps its
// alpha bytes in a plain header, which readers take as opaque: they are read here.
bool HasClearPixel(const QString& path)
{
    if (path.endsWith(QLatin1String(".bmp"))) {
        QFile f(path);
        const QByteArray bmp = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // 32 bits without colour masks (the export's own 32-bit type has them, no alpha).
        if (bmp.size() < 54 || qFromLittleEndian<uint16_t>(bmp.constData() + 28) != 32
            || qFromLittleEndian<uint32_t>(bmp.constData() + 30) != 0)
            return false;
        for (qsizetype i = qFromLittleEndian<uint32_t>(bmp.constData() + 10) + 3; i < bmp.size(); i += 4)
            if (bmp[i] == 0)
                return true;
        return false;
    }
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                return true;
    return false;
}

QString ExpectedFormat(const QString& ext)
{
    return ext == QLatin1String("jpeg") ? QStringLiteral("JPEG") : ext.toUpper();
}

} // namespace

TEST_F(ExportTest, EveryFilterFromEverySourceWritesItsType)
{
    ExportDialogs dialogs;
    dialogs.quality = 55;
    const int image = AddImageObject(CLR_NONE_VALUE);
    const QString deco = DecoPictureFile();
    theApp.m_docHeader.nMainSel = 0;
    const Source sources[] = {
        {"canvas", QSize(40, 30), [](ExportTest&, CFileIO& io) { return io.SaveViewImage(QStringLiteral("logo")); }},
        {"deco", QSize(24, 16), [deco](ExportTest&, CFileIO& io) { return io.Save3DTextImage(deco, QStringLiteral("x")); }},
        {"image", QSize(20, 10), [image](ExportTest&, CFileIO& io) { return io.SaveImageObject(image); }},
    };
    for (const Source& source : sources) {
        for (int filter = 1; filter <= EXPORT_FILTER_COUNT; ++filter) {
            const QString ext = QLatin1String(FindExportFilter(filter)->extension);
            SCOPED_TRACE(QStringLiteral("%1 filter %2").arg(QLatin1String(source.name)).arg(filter).toStdString());
            dialogs.path = TempPath(QStringLiteral("%1-%2.%3").arg(QLatin1String(source.name)).arg(filter).arg(ext));
            dialogs.filter = filter;
            const int successes = Successes();
            CFileIO io;
            ASSERT_EQ(source.run(*this, io), 1);
            EXPECT_EQ(Successes(), successes + 1);
            const QStringList facts = Identify(dialogs.path, QStringLiteral("%m %w %h")).split(QLatin1Char(' '));
            ASSERT_EQ(facts.size(), 3);
            EXPECT_TRUE(facts[0].startsWith(ExpectedFormat(ext))) << facts[0].toStdString();
            EXPECT_EQ(QSize(facts[1].toInt(), facts[2].toInt()), source.size);
            // Every source has white pixels: clear in the transparent types only.
            EXPECT_EQ(HasClearPixel(dialogs.path), IsTransparentFilter(filter));
            if (filter == FILTER_JPEG) {
                EXPECT_EQ(Identify(dialogs.path, QStringLiteral("%Q")), QStringLiteral("55"));
            }
            if (ext == QLatin1String("gif")) {
                QFile f(dialogs.path);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                const auto transparent = GifTransparentColor(f.readAll());
                if (filter == FILTER_ALPHA_GIF)
                    EXPECT_EQ(transparent, std::optional<unsigned>(0xFFFFFF));
                else
                    EXPECT_FALSE(transparent.has_value());
            }
        }
    }
    EXPECT_EQ(dialogs.qualityAsks, 3); // filter 9 alone asks, once per source
}

TEST_F(ExportTest, TransparentTypesMakeTheBackgroundAndWhiteClear)
{
    ExportDialogs dialogs;
    dialogs.filter = FILTER_ALPHA_PNG;
    dialogs.path = TempPath(QStringLiteral("clear.png"));
    ASSERT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 1);
    const QImage written(dialogs.path);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(qAlpha(written.pixel(2, 2)), 0);      // the blue background, drawn white
    EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);      // and its frame
    EXPECT_EQ(qAlpha(written.pixel(20, 15)), 255);  // the red node
    EXPECT_EQ(written.pixel(20, 15) & 0xFFFFFF, 0xFF0000u);
    // The document keeps its colours.
    EXPECT_EQ(theApp.m_docHeader.crBk, BLUE);
    EXPECT_EQ(theApp.m_docHeader.crFrame, BLUE);

    dialogs.filter = 11; // plain PNG: the background stays
    dialogs.path = TempPath(QStringLiteral("plain.png"));
    ASSERT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 1);
    EXPECT_EQ(QImage(dialogs.path).pixel(2, 2), 0xFF0000FFu);
}

TEST_F(ExportTest, ZoomQuestionChoosesTheSize)
{
    ExportDialogs dialogs;
    dialogs.filter = 11;
    theApp.m_docHeader.fZoom = 2.0f;
    Work(0).nTextLines = 3;
    const struct {
        int answer;
        int written;
        QSize size;
    } cases[] = {{IDYES, 1, QSize(80, 60)}, {IDNO, 1, QSize(40, 30)}, {IDCANCEL, 0, QSize()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs.path = TempPath(QStringLiteral("zoom%1.png").arg(c.answer));
        m_messages.answerFor[30032] = c.answer;
        m_messages.messages.clear();
        EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), c.written);
        EXPECT_TRUE(m_messages.Has(30032));
        EXPECT_EQ(QImage(dialogs.path).size(), c.written ? c.size : QSize(0, 0));
        EXPECT_EQ(theApp.m_docHeader.fZoom, 2.0f);
    }
    // The render left no text laid out at its own zoom.
    EXPECT_EQ(Work(0).nTextLines, 0);

    theApp.m_docHeader.fZoom = 1.0f;
    m_messages.messages.clear();
    dialogs.path = TempPath(QStringLiteral("one.png"));
    EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 1);
    EXPECT_FALSE(m_messages.Has(30032));
}

TEST_F(ExportTest, DialogsOpenWithTheSourcesDefaults)
{
    ExportDialogs dialogs;
    dialogs.cancelFile = true;
    const struct {
        const char* title;
        const char* name;
    } titles[] = {{"logo.tqz", "logo"}, {"a.b.tqz", "a.b"}, {"plain", "plain"}, {"two\r\nlines\n.tqz", "twolines"}};
    for (const auto& t : titles) {
        EXPECT_EQ(CFileIO().SaveViewImage(QString::fromUtf8(t.title)), 0);
        EXPECT_EQ(dialogs.asked.strDefaultName, QString::fromUtf8(t.name));
        EXPECT_EQ(dialogs.asked.strDefaultExt, QStringLiteral("gif"));
        EXPECT_EQ(dialogs.asked.nFilter, FILTER_JPEG);
    }
    const int keyed = AddImageObject(0xFFFFFF);
    const int plain = AddImageObject(CLR_NONE_VALUE);
    EXPECT_EQ(CFileIO().SaveImageObject(keyed), 0);
    EXPECT_EQ(dialogs.asked.strDefaultExt, QStringLiteral("png"));
    EXPECT_EQ(dialogs.asked.nFilter, FILTER_ALPHA_PNG);
    EXPECT_EQ(dialogs.asked.strDefaultName, QString::fromUtf8("無題"));
    EXPECT_EQ(CFileIO().SaveImageObject(plain), 0);
    EXPECT_EQ(dialogs.asked.strDefaultExt, QStringLiteral("jpeg"));
    EXPECT_EQ(dialogs.asked.nFilter, FILTER_JPEG);
    theApp.m_docHeader.nMainSel = 0;
    EXPECT_EQ(CFileIO().Save3DTextImage(DecoPictureFile(), QStringLiteral("ロゴ")), 0);
    EXPECT_EQ(dialogs.asked.strDefaultName, QStringLiteral("ロゴ"));
    EXPECT_EQ(dialogs.asked.strDefaultExt, QStringLiteral("jpeg"));
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ExportTest, NothingToExportAsksNothing)
{
    ExportDialogs dialogs;
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_EQ(CFileIO().Save3DTextImage(DecoPictureFile(), QStringLiteral("x")), 0);
    EXPECT_EQ(CFileIO().SaveImageObject(0), 0);  // a node without a picture
    EXPECT_EQ(CFileIO().SaveImageObject(7), 0);  // past the objects
    EXPECT_EQ(CFileIO().SaveImageObject(-1), 0);
    EXPECT_EQ(dialogs.fileAsks, 0);
}

TEST_F(ExportTest, CancelAndNoWriteNothing)
{
    ExportDialogs dialogs;
    dialogs.path = TempPath(QStringLiteral("q.jpeg"));
    dialogs.quality = 0; // the quality dialog cancelled
    EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 0);
    EXPECT_FALSE(QFile::exists(dialogs.path));

    // An existing file: No keeps it, Yes replaces it.
    dialogs.filter = 11;
    dialogs.path = TempPath(QStringLiteral("old.png"));
    {
        QFile f(dialogs.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    m_messages.answerFor[30056] = IDNO;
    EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 0);
    EXPECT_EQ(QFileInfo(dialogs.path).size(), 3);
    m_messages.answerFor[30056] = IDYES;
    EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 1);
    EXPECT_EQ(QImage(dialogs.path).size(), QSize(40, 30));

    // A keyed image as GIF: No to the GIF question.
    const int keyed = AddImageObject(0xFFFFFF);
    dialogs.filter = FILTER_GIF;
    dialogs.path = TempPath(QStringLiteral("keyed.gif"));
    m_messages.answerFor[30087] = IDNO;
    EXPECT_EQ(CFileIO().SaveImageObject(keyed), 0);
    EXPECT_TRUE(m_messages.Has(30087));
    EXPECT_FALSE(QFile::exists(dialogs.path));
}

TEST_F(ExportTest, KeyedImageGifIsTransparentInItsKeyColour)
{
    ExportDialogs dialogs;
    const int keyed = AddImageObject(0x0000FE); // nearly red: the red entry is the nearest
    m_messages.answerFor[30087] = IDYES;
    for (const int filter : {FILTER_GIF, FILTER_ALPHA_GIF}) {
        SCOPED_TRACE(filter);
        dialogs.filter = filter;
        dialogs.path = TempPath(QStringLiteral("keyed%1.gif").arg(filter));
        ASSERT_EQ(CFileIO().SaveImageObject(keyed), 1);
        QFile f(dialogs.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(GifTransparentColor(f.readAll()), std::optional<unsigned>(0xFF0000));
    }
}

TEST_F(ExportTest, ExtensionsDecideTheFormat)
{
    ExportDialogs dialogs;
    const struct {
        const char* name;
        int filter;
        const char* written; // the file written, empty for none
        const char* format;
        bool alpha;
    } cases[] = {
        {"a.jpg", FILTER_JPEG, "a.jpg", "JPEG", false},
        {"b.TIF", 12, "b.TIF", "TIFF", false},
        {"c", FILTER_PNG, "c.png", "PNG", false},           // a bare name takes the type's extension
        {"d.png", FILTER_ALPHA_GIF, "d.png", "PNG", true},  // the format follows the name
        {"e.png", 7, "e.png", "BMP", false},                // the BMP types write BMP whatever the name
        {"f.abc", FILTER_PNG, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.messages.clear();
        dialogs.path = TempPath(QString::fromUtf8(c.name));
        dialogs.filter = c.filter;
        const bool written = c.written[0] != '\0';
        EXPECT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), written ? 1 : 0);
        if (!written) {
            ASSERT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(m_messages.messages[0].id, 30018);
            EXPECT_FALSE(QFile::exists(dialogs.path));
            continue;
        }
        const QString file = TempPath(QString::fromUtf8(c.written));
        EXPECT_TRUE(Identify(file, QStringLiteral("%m")).startsWith(QString::fromUtf8(c.format)));
        EXPECT_EQ(HasClearPixel(file), c.alpha);
    }
}

TEST_F(ExportTest, OffscreenRenderRestoresTheDocument)
{
    theApp.m_docHeader.fZoom = 1.5f;
    const QImage image = RenderCanvasImage(80, 60, 2.0f, TRUE);
    ASSERT_EQ(image.size(), QSize(80, 60));
    EXPECT_EQ(image.pixel(40, 30) & 0xFFFFFF, 0xFF0000u); // the node at twice its size
    EXPECT_EQ(image.pixel(4, 4) & 0xFFFFFF, 0xFFFFFFu);   // the background drawn white
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.5f);
    EXPECT_EQ(theApp.m_docHeader.crBk, BLUE);
    EXPECT_TRUE(RenderCanvasImage(0, 10, 1.0f).isNull());
    EXPECT_TRUE(RenderCanvasImage(100000, 100000, 1.0f).isNull());
}

TEST_F(ExportTest, YesToTheSuccessQuestionShowsTheFolder)
{
    ExportDialogs dialogs;
    FolderRequests folders;
    dialogs.filter = 7;
    dialogs.path = TempPath(QStringLiteral("shown.bmp"));
    m_messages.answerFor[30069] = IDYES;
    ASSERT_EQ(CFileIO().SaveViewImage(QStringLiteral("logo")), 1);
    ASSERT_EQ(folders.urls.size(), 1);
    EXPECT_EQ(folders.urls[0].toLocalFile(), QFileInfo(dialogs.path).absolutePath());
    m_messages.answerFor[30069] = IDNO;
    dialogs.path = TempPath(QStringLiteral("kept.bmp"));
    ASSERT_EQ(CFileIO().SaveImageObject(AddImageObject(CLR_NONE_VALUE)), 1);
    EXPECT_EQ(folders.urls.size(), 1);
}
