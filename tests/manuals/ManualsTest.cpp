// The four manuals the build makes: every help command opens its manual in the viewer,
// and an independent reader (poppler's pdfinfo, pdffonts and pdftotext) finds A4 pages,
// embedded Japanese fonts and a contents page whose numbers lead to their headings.
// This program runs beside the editor's executable, where the build puts the manuals.
#include "../frame/FrameTestSupport.h"

#include "app/HelpDlg.h"
#include "app/Resource.h"
#include "app/WindowHelpers.h"

#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>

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

} // namespace
