// The image export: the canvas, a decorated text's picture or an image object's picture
// written as an image file of one of sixteen types (ExportFilters.h), through the
// editor's own BMP writer for the eight BMP types and the picture savers for the rest.
// Every export asks for the file in one save dialog, for the JPEG quality when JPEG was
// chosen, before overwriting a file, and, once written, whether to show its folder.
//
// Made for one call and deleted afterwards. The file and quality dialogs go through
// replaceable functions so that tests answer them in place of a modal window.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>


// What the save dialog opens with, and what the user chose in it.
struct SaveImageRequest {
    // "gif", "jpeg" or "png": the source's own; the dialog gives a name typed without an
    // extension the chosen type's extension.
    QString strDefaultExt;
    QString strDefaultName; // file name without a folder
    int nFilter = 9;        // 1..16
    // A picture the editor could not decode, written as the stream it is: its own type
    // (StreamExportFilter), the one type it can be saved as; 0 for a decoded picture.
    int nStreamFilter = 0;
};
struct SaveImageChoice {
    QString strPath;
    int nFilter = 0;
};

// One export's choices after the dialogs.
struct ImageExportJob {
    QString strPath;
    QString strFormat;   // the writer's format name ("bmp", "jpeg", "gif", "png", "tiff")
    int nFilter = 0;     // 1..16
    BOOL bTransparent = FALSE;
    int nQuality = 100;
};

class CFileIO {
public:
    explicit CFileIO(QWidget* pOwner = nullptr);

    // Each returns non-zero when a file was written, 0 when the user cancelled or the
    // save failed (after its message).
    // The canvas; strDocTitle gives the suggested file name.
    int SaveViewImage(const QString& strDocTitle);
    // The decorated text's picture file at strPicturePath, suggested as strDefaultName;
    // nothing without a main selection.
    int Save3DTextImage(const QString& strPicturePath, const QString& strDefaultName);
    // The picture of image object nIndex (a node with a picture); one the editor could
    // not decode is written as its stream, under its own type only.
    int SaveImageObject(int nIndex);

    // Filters 1..8: the bitmap through WriteBmpFile, then the success question.
    int SaveImageBmp(const QImage& bitmap, const QString& strPath, int nFilter);
    // Filters 9..16: the bitmap at width x height through the picture savers in the
    // format, white transparent with bTransparent, then the success question.
    int SaveImageGdiplus(const QImage& bitmap, const QString& strPath, const QString& strFormat, int width,
                         int height, BOOL bTransparent, int nQuality);
    // Writes the bitmap as a BMP file of the bit count and compression (BmpEncode.h). The
    // file is replaced only when complete. Each failure shows its step followed by
    // message 30025. TRUE when written.
    BOOL WriteBmpFile(const QString& strPath, int nCompression, const QImage& bitmap, WORD nBitCount);

    // The save dialog, the quality dialog and the overwrite question; FALSE when the
    // export stops there. A bare name takes the chosen type's extension; "jpg" and "tif"
    // are written as JPEG and TIFF; another extension outside the BMP types gives message
    // 30018. For a stream written as it is (nStreamFilter), another type than its own
    // gives message 30334 naming its own, and no quality is asked.
    BOOL AskExportFile(const SaveImageRequest& request, ImageExportJob& job);

    // Replace the dialogs (tests); empty functions put the editor's dialogs back. The
    // quality function returns 10..100, or 0 for cancel.
    static std::function<bool(QWidget*, const SaveImageRequest&, SaveImageChoice&)> s_fnAskFile;
    static std::function<int(QWidget*)> s_fnAskQuality;

private:
    // The save dialog with the export's filters and title.
    bool RunSaveDialog(const SaveImageRequest& request, SaveImageChoice& choice);
    // Filters below 9 to the BMP writer, the others to the picture savers.
    int WriteExport(const QImage& bitmap, const ImageExportJob& job);
    // A picture the editor could not decode: its stream written as it is, under its own
    // type only (message 30333 when it has none the export writes).
    int SaveUndecodedPicture(const QByteArray& stream);
    // The bytes as the whole file at strPath; message 30018 with the cause when not.
    BOOL WriteStreamFile(const QString& strPath, const QByteArray& bytes);
    // Message 30069; Yes shows the folder of the file.
    void AskShowFolder(const QString& strPath);

    QPointer<QWidget> m_pOwner;
};

// The canvas export's suggested name: the title up to its last ".", without line breaks.
QString CanvasExportName(const QString& strDocTitle);
