/*
 * Runs an image export from the questions to the finished file. Each of the three exports gets a
 * job from AskExportFile, which settles path, type, format and quality before anything is written,
 * then makes a bitmap and hands it to WriteExport. That picks the BMP writer or the picture savers
 * by filter index, and the writer chosen asks about showing the folder once the file is there. A
 * picture that cannot be decoded skips the bitmap: its stream is copied to the file, and
 * AskExportFile holds the user to the stream's own type.
 */
#include "imaging/FileIO.h"

#include "document/DocTables.h"
#include "graphics/FileBytes.h"
#include "graphics/GIFSub.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "graphics/Zoom.h"
#include "imaging/AssukuDlg.h"
#include "imaging/CanvasRender.h"
#include "imaging/ExportFilters.h"
#include "platform/Explorer.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/FileCause.h"
#include "platform/Picture.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include <cerrno>

std::function<bool(QWidget*, const SaveImageRequest&, SaveImageChoice&)> CFileIO::s_fnAskFile;
std::function<int(QWidget*)> CFileIO::s_fnAskQuality;

namespace {

constexpr COLORREF WHITE = 0xFFFFFF;

// Whether the job writes a file of the type the filter nOwn stands for: that filter, and
// past the BMP types a name whose extension is that type's (the extension chooses the
// writer there).
bool WritesStreamType(const ImageExportJob& job, int nOwn)
{
    // nOwn comes from StreamExportFilter, 1 to 12, so the lookup cannot give null here. For a PNG
    // stream the name "a.jpg" fails even under the PNG type, because its format is "jpeg".
    return job.nFilter == nOwn
           && (nOwn < FILTER_JPEG || job.strFormat == QLatin1String(FindExportFilter(nOwn)->extension));
}

} // namespace

QString CanvasExportName(const QString& strDocTitle)
{
    QString name = strDocTitle;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // The pairs go first: removing the single line feeds before them would leave the carriage
    // returns in the name.
    name.remove(QStringLiteral("\r\n"));
    name.remove(QLatin1Char('\n'));
    return name;
}

CFileIO::CFileIO(QWidget* pOwner)
    : m_pOwner(pOwner)
{
}

// ---- The dialogs ------------------------------------------------------------------------------

bool CFileIO::RunSaveDialog(const SaveImageRequest& request, SaveImageChoice& choice)
{
    if (s_fnAskFile)
        return s_fnAskFile(m_pOwner, request, choice);
    QFileDialog dialog(m_pOwner, QString::fromUtf8("保存するファイルを指定"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The export asks before it overwrites, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = ExportFilterTexts();
    dialog.setNameFilters(filters);
    // An index outside the table falls back to JPEG, which keeps the list access on the next line
    // in range.
    const int initial = FindExportFilter(request.nFilter) ? request.nFilter : FILTER_JPEG;
    dialog.selectNameFilter(filters[initial - 1]);
    // A name typed without an extension takes the chosen type's.
    dialog.setDefaultSuffix(QLatin1String(FindExportFilter(initial)->extension));
    PrepareFileDialog(dialog);
    dialog.selectFile(request.strDefaultName);
    // The dialog is also the connection's context, so the lambda that refers to it cannot run
    // after it is gone. A text missing from the list gives index -1 + 1 = 0, for which
    // FindExportFilter returns null.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& text) {
        if (const ExportFilter* f = FindExportFilter(static_cast<int>(filters.indexOf(text)) + 1))
            dialog.setDefaultSuffix(QLatin1String(f->extension));
    });
    choice.strPath = RunFileDialog(dialog);
    if (choice.strPath.isEmpty())
        return false;
    // A text that is not found becomes 0, which AskExportFile takes as no choice.
    choice.nFilter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

BOOL CFileIO::AskExportFile(const SaveImageRequest& request, ImageExportJob& job)
{
    SaveImageChoice choice;
    if (!RunSaveDialog(request, choice) || choice.strPath.isEmpty() || !FindExportFilter(choice.nFilter))
        return FALSE;
    job.nFilter = choice.nFilter;
    // The extension is completed before the format is read from it: "photo" under the PNG type
    // becomes "photo.png" and then "png".
    job.strPath = WithFilterExtension(choice.strPath, choice.nFilter);
    job.strFormat = ExportFormatOfExtension(QFileInfo(job.strPath).suffix());
    // The BMP types are not held to this test, since their writer never looks at the name: "a.xyz"
    // under filter 3 is written as a BMP.
    if (job.nFilter >= FILTER_JPEG && job.strFormat.isEmpty()) {
        // No writer answers to that name: say so rather than write nothing in silence.
        ShowMessage(30018, m_pOwner, job.strPath + QLatin1Char('\n'), MB_ICONERROR);
        return FALSE;
    }
    if (request.nStreamFilter != 0 && !WritesStreamType(job, request.nStreamFilter)) {
        // Nothing can be converted that cannot be decoded.
        ShowMessage(30334, m_pOwner, QString::fromUtf8(FindExportFilter(request.nStreamFilter)->text) + QLatin1Char('\n'),
                    MB_ICONERROR);
        return FALSE;
    }
    job.bTransparent = IsTransparentFilter(job.nFilter);
    job.nQuality = 100;
    if (job.nFilter == FILTER_JPEG && request.nStreamFilter == 0) {
        job.nQuality = s_fnAskQuality ? s_fnAskQuality(m_pOwner) : CAssukuDlg::AskQuality(m_pOwner);
        if (job.nQuality <= 0)
            return FALSE;
    }
    // Asked last and about the completed path: the save dialog's own overwrite question is
    // switched off, and it could not have known an extension added here.
    if (QFileInfo::exists(job.strPath)
        && ShowMessage(30056, m_pOwner, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    return TRUE;
}

void CFileIO::AskShowFolder(const QString& strPath)
{
    if (ShowMessage(30069, m_pOwner, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        OpenExplorer(strPath);
}

// ---- The writers -----------------------------------------------------------------------------

int CFileIO::WriteExport(const QImage& bitmap, const ImageExportJob& job)
{
    // The BMP writer needs the filter index for its depth and compression; the savers go by the
    // format name instead.
    if (job.nFilter < FILTER_JPEG)
        return SaveImageBmp(bitmap, job.strPath, job.nFilter);
    return SaveImageGdiplus(bitmap, job.strPath, job.strFormat, bitmap.width(), bitmap.height(), job.bTransparent,
                            job.nQuality);
}

int CFileIO::SaveImageBmp(const QImage& bitmap, const QString& strPath, int nFilter)
{
    int bitCount = 0;
    int compression = 0;
    if (!BmpFilterFormat(nFilter, bitCount, compression))
        return 0;
    if (!WriteBmpFile(strPath, compression, bitmap, static_cast<WORD>(bitCount)))
        return 0;
    AskShowFolder(strPath);
    return 1;
}

int CFileIO::SaveImageGdiplus(const QImage& bitmap, const QString& strPath, const QString& strFormat, int width,
                              int height, BOOL bTransparent, int nQuality)
{
    const bool gif = strFormat == QLatin1String("gif");
    {
        // The block ends the wait cursor before the folder question opens.
        const WaitCursor wait;
        // A GIF takes the plain saver even when it is to be transparent, because its transparent
        // colour is set afterwards in the file on disk.
        const BOOL saved = (!gif && bTransparent)
                               ? SaveAlphaImage(strPath, bitmap, width, height, strFormat, WHITE, FALSE)
                               : SaveBitmapAsImage(strPath, bitmap, width, height, strFormat, nQuality, FALSE);
        if (!saved)
            return 0;
    }
    if (gif && bTransparent)
        CGIFSub().SetTransparentIndex(strPath, WHITE);
    AskShowFolder(strPath);
    return 1;
}

// ---- The three exports -----------------------------------------------------------------------

int CFileIO::SaveViewImage(const QString& strDocTitle)
{
    ImageExportJob job;
    if (!AskExportFile({QStringLiteral("gif"), CanvasExportName(strDocTitle), FILTER_JPEG}, job))
        return 0;
    const DocHeader& h = Doc().m_docHeader;
    float zoom = 1.0f;
    // At zoom 1 there is nothing to choose. Otherwise Yes exports at the view's zoom, No at 1, and
    // Cancel ends the export before any bitmap is made.
    if (h.fZoom != 1.0f) {
        const int answer = ShowMessage(30032, m_pOwner, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return 0;
        if (answer == IDYES)
            zoom = h.fZoom;
    }
    // The transparent flag also asks for a white background: the savers turn white into
    // transparency, so the canvas colour has to be drawn as white to vanish.
    const QImage bitmap =
        RenderCanvasImage(ZoomedValue(h.nCanvasWidth, zoom), ZoomedValue(h.nCanvasHeight, zoom), zoom, job.bTransparent);
    if (bitmap.isNull()) {
        ShowMessage(30001, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    return WriteExport(bitmap, job);
}

int CFileIO::Save3DTextImage(const QString& strPicturePath, const QString& strDefaultName)
{
    if (Doc().m_docHeader.nMainSel == -1)
        return 0;
    ImageExportJob job;
    if (!AskExportFile({QStringLiteral("jpeg"), strDefaultName, FILTER_JPEG}, job))
        return 0;
    QByteArray bytes;
    if (ReadFileBytes(strPicturePath, bytes) != FileReadResult::Ok)
        return 0;
    const QImage picture = DecodeLimitedImage(bytes);
    if (picture.isNull())
        return 0;
    // RGB32 carries no alpha, which gives the writers the same pixel format as the canvas export.
    return WriteExport(picture.convertToFormat(QImage::Format_RGB32), job);
}

int CFileIO::SaveImageObject(int nIndex)
{
    if (nIndex < 0 || nIndex >= Doc().ObjectCount())
        return 0;
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    const Picture* picture = o.nKind == OBJ_NODE ? Doc().GetPicture(o.pPicture) : nullptr;
    if (!picture)
        return 0;
    // This has to come before the rendering below, which needs a decoded picture; a picture
    // without one is saved as its stream.
    if (IsUndecodedPicture(picture))
        return SaveUndecodedPicture(picture->Stream());
    // An object with a key colour opens the dialog on the transparent PNG type, one without on
    // JPEG. The user may still pick another type.
    const bool keyed = o.crTransparent != CLR_NONE_VALUE;
    const SaveImageRequest request = keyed ? SaveImageRequest{QStringLiteral("png"), QString::fromUtf8("無題"), FILTER_ALPHA_PNG}
                                           : SaveImageRequest{QStringLiteral("jpeg"), QString::fromUtf8("無題"), FILTER_JPEG};
    ImageExportJob job;
    if (!AskExportFile(request, job))
        return 0;
    // Judged by the format and not the filter, so a name typed with ".gif" under another of the
    // picture types counts as well.
    const bool gif = job.strFormat == QLatin1String("gif");
    if (gif && keyed && ShowMessage(30087, m_pOwner, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;

    // The picture upright at its pixel size, on white where it is transparent.
    int width = 0;
    int height = 0;
    GetPictureSizePixels(picture, width, height);
    QImage drawn = RenderPicture(picture, WHITE);
    if (drawn.isNull() || width < 1 || height < 1)
        return 0;
    // A rendering that differs from the picture's pixel size is stretched to it, both sides
    // independently, so the file has the size the picture reports.
    if (drawn.size() != QSize(width, height))
        drawn = drawn.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (drawn.isNull() || !WriteExport(drawn, job))
        return 0;
    // The image's own key colour, not white, is the transparent colour of its GIF.
    if (gif && keyed)
        CGIFSub().SetTransparentIndex(job.strPath, o.crTransparent);
    return 1;
}

// The user's one way to have back a picture the editor cannot decode is its stream as it
// is; it cannot be converted, so only its own type is written.
int CFileIO::SaveUndecodedPicture(const QByteArray& stream)
{
    const int own = StreamExportFilter(stream);
    if (own == 0) {
        ShowMessage(30333, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    SaveImageRequest request{QLatin1String(FindExportFilter(own)->extension), QString::fromUtf8("無題"), own};
    request.nStreamFilter = own;
    ImageExportJob job;
    // The order of the two conditions matters: nothing is written until every question has been
    // answered.
    if (!AskExportFile(request, job) || !WriteStreamFile(job.strPath, stream))
        return 0;
    AskShowFolder(job.strPath);
    return 1;
}

BOOL CFileIO::WriteStreamFile(const QString& strPath, const QByteArray& bytes)
{
    // Unbuffered: a disk that fills fails the write that meets it, with its cause.
    QSaveFile file(strPath);
    // Cleared so that a failure which sets no system error is not reported with the cause of an
    // earlier one. The value is copied right after the write, before cancelling can change it.
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteWhole(file, bytes);
    int error = errno;
    if (!written) {
        // The data goes to a temporary file that replaces the target at commit, so after a
        // cancelled write an existing file at the path is unchanged.
        file.cancelWriting();
    } else if (!file.commit()) {
        // A commit can fail after a complete write, when the finished file cannot take its place;
        // the cause is then the newer errno.
        written = false;
        error = errno;
    }
    if (written)
        return TRUE;
    ShowMessage(30018, m_pOwner, strPath + QLatin1Char('\n') + WriteFailureCause(error, file.errorString()) + QLatin1Char('\n'),
                MB_ICONERROR);
    return FALSE;
}
