// CFileIO's BMP writer: the file is encoded whole in memory first and replaced on disk
// only once every part was written, so a failed write never leaves half a file nor
// spoils an older one.
#include "imaging/BmpEncode.h"
#include "imaging/FileIO.h"
#include "platform/MessageBox.h"

#include <QSaveFile>

BOOL CFileIO::WriteBmpFile(const QString& strPath, int nCompression, const QImage& bitmap, WORD nBitCount)
{
    const auto fail = [this](const char* step) {
        ShowMessage(30025, m_pOwner, QString::fromUtf8(step) + QLatin1Char('\n'), MB_ICONERROR);
        return FALSE;
    };
    if (bitmap.isNull())
        return fail("BITMAPINFOHEADER取得エラー");
    BmpFileParts parts;
    if (!EncodeBmpFile(bitmap, nBitCount, nCompression, parts))
        return fail("配列確保用領域作成エラー");

    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return fail("ファイルオープンエラー");
    const struct {
        const QByteArray& bytes;
        const char* step;
    } writes[] = {{parts.fileHeader, "BITMAPFILEHEADER書き込みエラー"},
                  {parts.infoBlock, "BITMAPINFO書き込みエラー"},
                  {parts.pixels, "ビット配列書き込みエラー"}};
    for (const auto& w : writes) {
        if (file.write(w.bytes) != w.bytes.size()) {
            file.cancelWriting();
            return fail(w.step);
        }
    }
    if (!file.commit())
        return fail("ビット配列書き込みエラー");
    return TRUE;
}
