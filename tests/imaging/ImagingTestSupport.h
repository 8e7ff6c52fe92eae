// Reading written images and PDF files back with ImageMagick and poppler, and the file
// and quality dialogs of the export answered in place of the user.
#pragma once

#include "imaging/FileIO.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QUrl>
#include <QString>
#include <QStringList>
#include <optional>

// Standard output of a program; empty when it cannot run or fails.
inline QByteArray ToolOutput(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// ImageMagick's description of an image file in its -format notation ("%m %w %h").
inline QString Identify(const QString& path, const QString& format)
{
    return QString::fromUtf8(ToolOutput(QStringLiteral("identify"), {QStringLiteral("-format"), format, path + QStringLiteral("[0]")}));
}

// The pixels of an image file as ImageMagick decodes them: red, green, blue bytes.
inline QByteArray DecodedRgb(const QString& path)
{
    return ToolOutput(QStringLiteral("convert"), {path + QStringLiteral("[0]"), QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgb:-")});
}

// The colour (0xRRGGBB) of the transparent entry of a GIF file: the graphic control
// extension's index looked up in the global colour table; nothing when the file marks
// no transparent colour.
std::optional<unsigned> GifTransparentColor(const QByteArray& gif);

// Answers the export's dialogs while alive: the file dialog with the path and filter
// (both recorded as asked), the quality dialog with `quality` (0 cancels).
class ExportDialogs {
public:
    ExportDialogs();
    ~ExportDialogs();
    QString path;
    int filter = 9;
    int quality = 80;
    bool cancelFile = false;
    SaveImageRequest asked; // what the last file dialog was opened with
    int fileAsks = 0;
    int qualityAsks = 0;
};

// Takes the desktop's "open this folder" requests instead of a file manager.
class FolderRequests : public QObject {
    Q_OBJECT
public:
    FolderRequests() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~FolderRequests() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.append(url); }
};
