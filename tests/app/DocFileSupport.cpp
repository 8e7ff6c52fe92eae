/*
 * Gives tests a repeatable document and ways to look at it as bytes, files and cabinets.
 * FillDocument puts known content into the tables of the global theApp, CurrentDataBytes turns
 * whatever those tables hold into data bytes, and WithoutPictureHandles makes such bytes
 * comparable between two loads. The rest works on disk: PackBytes goes through WriteFile to the
 * cabinet layer, while RunGcab and FilesBelow let a test inspect results from outside.
 */
#include "DocFileSupport.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "platform/Cabinet.h"
#include "platform/Picture.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <cstdio>
#include <cstring>

void FillDocument(int objects, int plus, int pictures, int size)
{
    FreshDocument();
    for (int i = 0; i < objects; ++i) {
        ObjectRecord& r = theApp.m_pObjects[i];
        r.nKind = OBJ_NODE;
        r.nId = i + 1;
        // Plain nodes cycle through shapes 2 to 31: record 29 gets 31 and record 30 starts again
        // at 2.
        r.nShape = i < pictures ? SHAPE_IMAGE : 2 + i % 30;
        r.xCenter = 100 + i;
        r.yCenter = 50 + 2 * i;
        r.nHalfWidth = 40;
        r.nHalfHeight = 30;
        r.crLine = static_cast<COLORREF>(0x102030 + i);
        r.dAngle = 0.25 * i;
        std::snprintf(r.szText, sizeof(r.szText), "text %d", i);
        std::strcpy(r.szFontName, "Meiryo UI");
        if (i < pictures) {
            QImage image(size, size, QImage::Format_RGB32);
            // The record index shifts the red channel, so neighbouring records hold different
            // pictures and a mix-up shows.
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    image.setPixel(x, y, qRgb((x * 7 + i) & 255, (y * 5) & 255, (x ^ y) & 255));
            r.pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        }
    }
    for (int p = 0; p < plus; ++p) {
        PlusObject& o = theApp.m_pPlusObjects[p];
        std::snprintf(o.szName, sizeof(o.szName), "plus %d", p);
        o.nPoints = 3;
        for (int k = 0; k < 3; ++k)
            o.ptPoints[k] = POINT{10 * k + p, 20 * k};
        o.crPalette[0] = static_cast<COLORREF>(p);
    }
    theApp.m_docHeader.nObjectCount = objects;
    theApp.m_docHeader.nPlusObjectCount = plus;
}

QByteArray CurrentDataBytes()
{
    // An empty result means that either the temporary file or WriteData failed.
    FILE* fp = std::tmpfile();
    if (!fp)
        return {};
    QByteArray bytes;
    if (CCorvinDoc::WriteData(fp)) {
        std::rewind(fp);
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), fp)) > 0)
            bytes.append(buffer, static_cast<qsizetype>(n));
    }
    std::fclose(fp);
    return bytes;
}

QByteArray WithoutPictureHandles(QByteArray data)
{
    // Records start after the 10-byte signature, the 148-byte header and the 4-byte big-endian
    // object count at 158. The slots are reached with memcpy because their offsets need not be
    // aligned.
    constexpr int FIRST_RECORD = 162;
    if (data.size() < FIRST_RECORD)
        return data;
    const auto* be = reinterpret_cast<const unsigned char*>(data.constData() + 158);
    const qsizetype n = (be[0] << 24) | (be[1] << 16) | (be[2] << 8) | be[3];
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype at = FIRST_RECORD + i * qsizetype(sizeof(ObjectRecord))
            + qsizetype(offsetof(ObjectRecord, pPicture));
        // Stops at cut data, or at a count larger than the data holds, before reading past the
        // buffer.
        if (at + 4 > data.size())
            break;
        uint32_t slot;
        std::memcpy(&slot, data.constData() + at, 4);
        slot = slot ? 1 : 0;
        std::memcpy(data.data() + at, &slot, 4);
    }
    return data;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool PackBytes(const QString& cabinetPath, const QString& memberName, const QByteArray& bytes)
{
    // PackFile takes a source path, so the bytes first go to a file beside the cabinet. WriteFile
    // has closed it by the time it returns, so PackFile finds the content on disk.
    const QString source = cabinetPath + ".member";
    if (!WriteFile(source, bytes))
        return false;
    QFile out(cabinetPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const bool ok = Cabinet::PackFile(QFile::encodeName(source).toStdString(),
                                      memberName.toStdString(), out.handle());
    QFile::remove(source);
    return ok;
}

QByteArray RunGcab(const QStringList& args, int* exitCode)
{
    QProcess gcab;
    gcab.start("gcab", args);
    // A tool that did not start, crashed or ran longer than 30 seconds is reported as -1.
    const bool finished = gcab.waitForFinished(30000);
    *exitCode = finished && gcab.exitStatus() == QProcess::NormalExit ? gcab.exitCode() : -1;
    return gcab.readAllStandardOutput();
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    // Directory iteration has no fixed order, so only a sorted list can be compared.
    files.sort();
    return files;
}
