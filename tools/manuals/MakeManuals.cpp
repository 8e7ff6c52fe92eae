// Builds the four manuals from their sources in docs/manual, with screenshots the editor
// takes of itself on the offscreen platform. The build runs it, so the PDFs beside the
// executable always show the editor they come with:
//   make_manuals <source folder> <output folder> [folder for the screenshots as PNG]
#include "ManualPdf.h"
#include "ManualShots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char* const MANUALS[] = {"Manual", "DecoManual", "PlusManual", "PictManual"};

// A source: its first line "% title", then the chapters in Markdown.
bool ReadSource(const QString& path, ManualSource& source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    if (!text.startsWith(QLatin1String("% ")) || end < 0)
        return false;
    source.title = text.mid(2, end - 2).trimmed();
    source.markdown = text.mid(end + 1);
    return true;
}

// The offscreen platform's notes about window features it lacks say nothing about the
// manuals; everything else is passed on.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The manuals write a command's name as {{name}}, a menu path as {{ファイル ▸ 開く}}.
const QRegularExpression& CommandMark()
{
    static const QRegularExpression mark(QStringLiteral(R"(\{\{([^{}]+)\}\})"));
    return mark;
}

// The names marked in a source that the editor shows nowhere, so that a command renamed or
// taken out of the ribbon or the menus fails the build until its manual follows.
QStringList UnknownCommandNames(const QString& markdown, const QSet<QString>& names)
{
    QStringList unknown;
    for (auto it = CommandMark().globalMatch(markdown); it.hasNext();) {
        for (const QString& step : it.next().captured(1).split(QStringLiteral("▸"))) {
            const QString name = step.simplified();
            if (!names.contains(name) && !unknown.contains(name))
                unknown << name;
        }
    }
    return unknown;
}

int Fail(const QString& what)
{
    std::fprintf(stderr, "make_manuals: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Always offscreen, with settings and a work folder of its own: the build must not
    // touch a desktop, nor the settings and work files of the person building.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir work;
    if (!work.isValid())
        return Fail(QStringLiteral("no temporary folder"));
    qputenv("TESSALINE_CONFIG_DIR", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    qputenv("TMPDIR", QFile::encodeName(work.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(work.path()));
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <source folder> <output folder> [screenshot folder]\n", argv[0]);
        return 2;
    }
    const QDir sourceDir(QString::fromLocal8Bit(argv[1]));
    const QDir outputDir(QString::fromLocal8Bit(argv[2]));

    ManualSource sources[std::size(MANUALS)];
    for (size_t i = 0; i < std::size(MANUALS); ++i) {
        const QString path = sourceDir.filePath(QLatin1String(MANUALS[i]) + QStringLiteral(".md"));
        if (!ReadSource(path, sources[i]))
            return Fail(QStringLiteral("%1: cannot read, or no \"% title\" line first").arg(path));
    }

    ShotImages shots;
    QSet<QString> commandNames;
    const QString error = TakeScreenshots(work.path(), shots, commandNames);
    if (!error.isEmpty())
        return Fail(error);
    for (size_t i = 0; i < std::size(MANUALS); ++i) {
        const QStringList unknown = UnknownCommandNames(sources[i].markdown, commandNames);
        if (!unknown.isEmpty()) {
            return Fail(QStringLiteral("%1 names commands the ribbon and the menus do not have: %2")
                            .arg(QLatin1String(MANUALS[i]), unknown.join(QStringLiteral(", "))));
        }
        sources[i].markdown.replace(CommandMark(), QStringLiteral("\\1"));
    }
    if (argc > 3) {
        const QDir shotDir(QString::fromLocal8Bit(argv[3]));
        for (const auto& [name, image] : shots)
            image.save(shotDir.filePath(name + QStringLiteral(".png")));
    }

    for (size_t i = 0; i < std::size(MANUALS); ++i) {
        // Written beside and renamed at the end: an interrupted build leaves the old manual.
        const QString target = outputDir.filePath(QLatin1String(MANUALS[i]) + QStringLiteral(".pdf"));
        const QString partial = target + QStringLiteral(".part");
        const QString problem = WriteManualPdf(sources[i], shots, partial);
        if (!problem.isEmpty()) {
            QFile::remove(partial);
            return Fail(QLatin1String(MANUALS[i]) + QStringLiteral(": ") + problem);
        }
        QFile::remove(target);
        if (!QFile::rename(partial, target))
            return Fail(QStringLiteral("cannot replace %1").arg(target));
    }
    return 0;
}
