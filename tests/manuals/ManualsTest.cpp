// The four manuals the build makes: every help command opens its manual in the viewer,
// and an independent reader (poppler's pdfinfo, pdffonts and pdftotext) finds A4 pages,
// embedded Japanese fonts, a contents page whose numbers lead to their headings and text
// that can be searched for the words of the source.
// This program runs beside the editor's executable, where the build puts the manuals.
#include "../frame/FrameTestSupport.h"

#include "app/HelpDlg.h"
#include "app/Resource.h"
#include "app/WindowHelpers.h"
#include "document/RecordBuilders.h"
#include "imaging/GazouDlg.h"
#include "platform/Picture.h"

#include <QPdfDocument>
#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const MANUALS[] = {"Manual", "DecoManual", "PlusManual", "PictManual"};

// What a poppler tool prints for the arguments; fails the test when it cannot run.
QString Poppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(' ').toStdString()
                      << " (poppler-utils is installed by scripts/setup.sh)";
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PageText(const QString& path, int page)
{
    const QString n = QString::number(page);
    return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                                  QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

// The contents entries of the first pages: title -> page number.
std::map<QString, int> ContentsEntries(const QString& path)
{
    static const QRegularExpression entry(QStringLiteral(R"(^\s*(\S.*?\S)\s{2,}(\d+)\s*$)"));
    std::map<QString, int> entries;
    int firstBodyPage = 2;
    for (int page = 1; page < firstBodyPage || page == 1; ++page) {
        for (const QString& line : PageText(path, page).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = entry.match(line);
            if (m.hasMatch())
                entries[m.captured(1)] = m.captured(2).toInt();
        }
        if (!entries.empty()) {
            firstBodyPage = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->second;
        }
    }
    return entries;
}

TEST_F(FrameTest, EveryHelpCommandOpensItsManual)
{
    ASSERT_TRUE(Start());
    const struct {
        int command;
        const char* manual;
    } cases[] = {{ID_HELP, "Manual"},
                 {ID_HELP_MANUAL, "Manual"},
                 {ID_HELP_DECO, "DecoManual"},
                 {ID_HELP_PLUS, "PlusManual"},
                 {ID_HELP_PICT, "PictManual"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manual);
        theApp.m_pMainWnd->OnCommand(c.command);
        EXPECT_EQ(m_messages.Count(), 0);
        CHelpDlg* viewer = theApp.m_pHelpDlg;
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), QLatin1String(c.manual));
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->Document()->status(), QPdfDocument::Status::Ready);
        EXPECT_GT(viewer->Document()->pageCount(), 1);
    }
}

TEST_F(FrameTest, ImageProcessingHelpButtonOpensItsManual)
{
    ASSERT_TRUE(Start());
    ObjectRecord& o = theApp.m_pObjects[0];
    MakeBlankNode(o, 1, SHAPE_IMAGE, 200, 150, 60, 40);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    o.pPicture = theApp.m_pictures.Add(Picture::FromImage(picture, Picture::Format::Png));
    o.crTransparent = CLR_NONE_VALUE;
    theApp.m_docHeader.nObjectCount = 1;

    CGazouDlg dialog(theApp.m_pMainWnd);
    dialog.m_nObject = 0;
    ASSERT_TRUE(dialog.OnInitDialog());
    static_cast<QAbstractButton*>(dialog.GetDlgItem(1056))->click(); // "ヘルプ"
    EXPECT_EQ(m_messages.Count(), 0);
    ASSERT_NE(theApp.m_pHelpDlg, nullptr);
    EXPECT_EQ(theApp.m_pHelpDlg->windowTitle(), QStringLiteral("PictManual"));
    EXPECT_GT(theApp.m_pHelpDlg->Document()->pageCount(), 1);
    dialog.OnCancel();
}

TEST(ManualFiles, AreA4PagesWithEmbeddedIpaFonts)
{
    for (const char* name : MANUALS) {
        SCOPED_TRACE(name);
        const QString path = ManualPath(QLatin1String(name));
        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info);
        ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
        EXPECT_GT(pages.captured(1).toInt(), 3); // contents and chapters
        EXPECT_TRUE(info.contains(QLatin1String("(A4)"))) << info.toStdString();

        // pdffonts: a header of two lines, then one font per line with "emb" in the
        // fourth-from-last column.
        const QStringList lines = Poppler(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 2);
        bool ipa = false;
        for (const QString& line : lines.mid(2)) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_GE(columns.size(), 6) << line.toStdString();
            EXPECT_EQ(columns[columns.size() - 5], QLatin1String("yes")) << "not embedded: " << line.toStdString();
            ipa = ipa || line.contains(QLatin1String("IPA"));
        }
        EXPECT_TRUE(ipa) << "no IPA font in " << name;
    }
}

TEST(ManualFiles, ContentsPageNumbersLeadToTheirHeadings)
{
    for (const char* name : MANUALS) {
        SCOPED_TRACE(name);
        const QString path = ManualPath(QLatin1String(name));
        const std::map<QString, int> entries = ContentsEntries(path);
        EXPECT_GE(entries.size(), 3u);
        for (const auto& [title, page] : entries) {
            SCOPED_TRACE(title.toStdString());
            // The heading stands on a line of its own on that page.
            const QStringList lines = PageText(path, page).split(QLatin1Char('\n'));
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const QString& line) { return line.trimmed() == title; }));
        }
    }
}

QString SourceText(const char* name)
{
    QFile source(QStringLiteral(TESSALINE_MANUAL_SOURCES "/") + QLatin1String(name) + QStringLiteral(".md"));
    if (!source.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read the source of " << name;
    return QString::fromUtf8(source.readAll());
}

// What a reader searches and copies: the ideographs of the source as themselves, not as
// the radicals the font draws with the same glyphs (⽂字 for 文字 found no 文字 before).
TEST(ManualFiles, TextHoldsTheIdeographsAndWordsOfTheSource)
{
    const auto isRadical = [](char32_t c) { return c >= 0x2E80 && c <= 0x2FDF; };
    const auto isIdeograph = [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; };
    for (const char* name : MANUALS) {
        SCOPED_TRACE(name);
        const QString text = Poppler(QStringLiteral("pdftotext"), {ManualPath(QLatin1String(name)), QStringLiteral("-")});
        QString radicals;
        std::set<char32_t> found;
        for (const char32_t c : text.toUcs4()) {
            if (isRadical(c))
                radicals += QString::fromUcs4(&c, 1);
            found.insert(c);
        }
        EXPECT_TRUE(radicals.isEmpty()) << radicals.size() << " radicals: " << radicals.left(40).toStdString();
        for (const char* word : {"文字", "大きさ", "表示"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        // Every ideograph of the source but those only in the pictures' descriptions.
        static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(shot:[^)]*\))"));
        QString missing;
        for (const char32_t c : SourceText(name).remove(picture).toUcs4()) {
            if (isIdeograph(c) && !found.count(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                missing += QString::fromUcs4(&c, 1);
        }
        EXPECT_TRUE(missing.isEmpty()) << "not in the text: " << missing.toStdString();
    }
}

// A4 is 842 points high; the text ends 22 mm (62.4 points) above the edge and the page
// number stands below that; the running head stands above 45 points.
constexpr double TEXT_END = 842 - 62.4;
constexpr double TEXT_TOP = 45;

struct Word {
    double top;
    double bottom;
    QString text;
};

// The words of each page as pdftotext places them.
std::vector<std::vector<Word>> PageWords(const QString& path)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<std::vector<Word>> pages;
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    for (const QString& page : text.split(QStringLiteral("<page ")).mid(1)) {
        pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
        }
    }
    return pages;
}

TEST(ManualFiles, EveryPageHoldsTextAndNoLineIsCutAtItsFoot)
{
    for (const char* name : MANUALS) {
        SCOPED_TRACE(name);
        const std::vector<std::vector<Word>> pages = PageWords(ManualPath(QLatin1String(name)));
        ASSERT_GT(pages.size(), 3u);
        for (size_t n = 0; n < pages.size(); ++n) {
            SCOPED_TRACE(n + 1);
            int body = 0;
            for (const Word& w : pages[n]) {
                if (w.top < TEXT_TOP || w.top > TEXT_END + 10) // the running head, the page number
                    continue;
                ++body;
                // A line cut by the page's foot is still in the page's text, reaching below.
                EXPECT_LE(w.bottom, TEXT_END) << w.text.toStdString();
            }
            EXPECT_GT(body, 0) << "an empty page";
        }
    }
}

// Every screenshot a manual's source names is a picture in the manual, at least as wide
// as a button row (a picture that came out empty or a line that lost its picture fails).
TEST(ManualFiles, EveryScreenshotOfTheSourceIsAPictureOfTheManual)
{
    static const QRegularExpression shot(QStringLiteral(R"(!\[[^\]]*\]\(shot:[A-Za-z0-9_-]+\))"));
    for (const char* name : MANUALS) {
        SCOPED_TRACE(name);
        const auto named = SourceText(name).count(shot);
        // pdfimages -list: a header of two lines, then one line per picture (its alpha
        // masks as "smask" lines), the width in the fourth column.
        const QStringList lines = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ManualPath(QLatin1String(name))})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        qsizetype pictures = 0;
        for (const QString& line : lines.mid(2)) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_GE(columns.size(), 4) << line.toStdString();
            if (columns[2] != QLatin1String("image"))
                continue;
            ++pictures;
            EXPECT_GE(columns[3].toInt(), 100) << line.toStdString();
        }
        EXPECT_EQ(pictures, named);
    }
}

} // namespace
