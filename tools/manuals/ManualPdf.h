// One manual from its Markdown source to an A4 PDF: a title and contents page, then the
// chapters, each on a new page, with the page number at the foot of every page. Pictures
// are written in the source as ![...](shot:name) and taken from the screenshots.
#pragma once

#include <QImage>
#include <QString>
#include <map>

using ShotImages = std::map<QString, QImage>;

struct ManualSource {
    QString title;    // shown large on the first page and in the PDF's properties
    QString markdown; // the chapters
};

// Writes the PDF to outPath. Returns an empty string, or what went wrong (a picture the
// source names but the screenshots lack, a file that cannot be written).
QString WriteManualPdf(const ManualSource& source, const ShotImages& shots, const QString& outPath);

// The names of the pictures a Markdown source refers to, in their order.
QStringList ShotNamesIn(const QString& markdown);
