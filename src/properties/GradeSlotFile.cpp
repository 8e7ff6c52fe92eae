/*
 * Names, reads, writes and deletes the two files of a saved slot. Reading checks each line and
 * gives out values only at the end; writing fills temporary files and then renames them onto the
 * slot's names. The picture file is handled first both in storing and in removing, because the
 * dialog takes a slot without a picture as empty, so a text file left alone does no harm. Nothing
 * is kept between calls.
 */
#include "properties/GradeSlotFile.h"

#include "graphics/PictureSave.h"
#include "platform/WorkFiles.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace GradeSlotFile {

namespace {

// No line of a slot file written by the editor is longer; a longer one is no slot file.
constexpr qint64 MAX_LINE = 64;

// Slot 3 becomes "Grade03" with the extension, and filePath adds the separator where the folder
// lacks one.
QString SlotName(const QString& folder, int n, const char* extension)
{
    return QDir(folder).filePath(QString::asprintf("Grade%02d.%s", n, extension));
}

// A line without its line end; false when it is longer than MAX_LINE or missing.
bool ReadLine(QFile& file, QByteArray& line)
{
    line = file.readLine(MAX_LINE + 1);
    // A blank line still holds its line end, so empty bytes mean the end of the file or a read
    // error. A blank line passes here and is refused by the parsers.
    if (line.isEmpty())
        return false;
    // No line end although more data follows means the line was cut at the limit. The last line
    // may lack its line end.
    if (!line.endsWith('\n') && !file.atEnd())
        return false;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return true;
}

// Needed before the conversions, which would also accept a sign.
bool IsDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool ParsePatternLine(const QByteArray& line, int& nPattern)
{
    // In "[PAT12]" the characters at index 4 and 5 are "12"; the rest of the line is not looked
    // at. A shorter line gives fewer than two characters and fails below.
    const QByteArray digits = line.mid(4, 2);
    if (digits.size() != 2 || !IsDigits(digits))
        return false;
    nPattern = digits.toInt();
    return nPattern <= 16;
}

bool ParseColourLine(const QByteArray& line, COLORREF& cr)
{
    // Eight digits are enough for the largest colour, 16777215, and at most 99999999 fits a 32-bit
    // long, so the conversion cannot overflow before the range check.
    if (!IsDigits(line) || line.size() > 8)
        return false;
    const long value = line.toLong();
    if (value > 0xFFFFFF)
        return false;
    cr = static_cast<COLORREF>(value);
    return true;
}

bool WriteTextFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush brings out errors that buffering would hide, such as a full disk, before success
    // is reported.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// std::rename replaces an existing target in one step.
bool Replace(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString PicturePath(const QString& folder, int n) { return SlotName(folder, n, "JPEG"); }

QString TextPath(const QString& folder, int n) { return SlotName(folder, n, "ini"); }

QByteArray SlotText(int nPattern, const COLORREF acrStops[17])
{
    // A COLORREF has red in its low byte, so pure red is written as 255 and pure blue as 16711680.
    QByteArray text = QString::asprintf("[PAT%02d]\r\n", nPattern).toLatin1();
    for (int k = 0; k < 17; ++k)
        text += QByteArray::number(static_cast<qlonglong>(acrStops[k] & 0xFFFFFF)) + "\r\n";
    return text;
}

BOOL ReadSlotText(const QString& path, int& nPattern, COLORREF acrStops[17])
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QByteArray line;
    int pattern = 0;
    if (!ReadLine(file, line) || !ParsePatternLine(line, pattern))
        return FALSE;
    // Collected apart from acrStops, because LoadSlot passes the colours on screen as the target.
    COLORREF stops[17];
    for (COLORREF& cr : stops) {
        if (!ReadLine(file, line) || !ParseColourLine(line, cr))
            return FALSE;
    }
    nPattern = pattern;
    std::copy(std::begin(stops), std::end(stops), acrStops);
    return TRUE;
}

BOOL StoreSlotFiles(const QString& folder, int n, const QImage& thumbnail, int nPattern,
                    const COLORREF acrStops[17])
{
    const QString base = QDir::cleanPath(folder);
    // The temporary names are asked for with the slot folder itself, since a rename cannot cross
    // file systems.
    const QString tempPicture = MakeTempName(base, true);
    const QString tempText = MakeTempName(base, true);
    // The chain stops at the first failure, so the slot's picture is replaced only once both
    // temporary files are written.
    bool stored = !tempPicture.isEmpty() && !tempText.isEmpty()
                  && SaveBitmapAsImage(tempPicture, thumbnail, thumbnail.width(), thumbnail.height(),
                                       QStringLiteral("JPEG"), 100, FALSE)
                  && WriteTextFile(tempText, SlotText(nPattern, acrStops))
                  && Replace(tempPicture, PicturePath(base, n));
    if (stored && !Replace(tempText, TextPath(base, n))) {
        // The new thumbnail must not stand beside the old colours: without its picture
        // the slot is empty.
        QFile::remove(PicturePath(base, n));
        stored = false;
    }
    // After a successful rename the temporary name is gone and the removal does nothing; after a
    // failure it clears what was left.
    if (!tempPicture.isEmpty())
        QFile::remove(tempPicture);
    if (!tempText.isEmpty())
        QFile::remove(tempText);
    return stored ? TRUE : FALSE;
}

void RemoveSlotFiles(const QString& folder, int n)
{
    QFile::remove(PicturePath(folder, n));
    QFile::remove(TextPath(folder, n));
}

} // namespace GradeSlotFile
