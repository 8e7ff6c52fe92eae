// The packing and unpacking job of a document file. It shows no window: DoModal runs the
// job at once and answers as a dialog does, so that callers treat it like the others:
// IDOK when the job succeeded, IDCANCEL when it failed (after its message).
#pragma once

#include "document/Records.h"
#include "platform/Cabinet.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"
#include "platform/WinTypes.h"

#include <QString>
#include <algorithm>
#include <cstdint>

class QWidget;

class CShoriDlg {
public:
    explicit CShoriDlg(QWidget* pParent = nullptr);

    // Runs the job chosen by m_bCompress; IDOK or IDCANCEL.
    int DoModal();
    // The job itself: Compress or Extract, then the result; always TRUE.
    BOOL OnInitDialog();

    // Packs m_strSourceFile into the cabinet m_strCabinetFolder + m_strCabinetName, whose
    // one member is named m_strCabinetName. The cabinet is written beside the target under
    // a temporary name and renamed over it only when complete, so a failure leaves any
    // previous file as it was. Failure: message 30035, FALSE.
    BOOL Compress();
    // Unpacks the cabinet m_strOpenCabinetFolder + m_strOpenCabinetName into
    // m_strTargetFolder. Exactly one member is unpacked (the last, the one an unpacking of
    // every member would leave last), under a name of our own choosing, never its stored
    // name, and only when it declares at most MAX_MEMBER_BYTES and what its first bytes
    // allow document data to hold (LargestDocumentData); a member whose first bytes cannot
    // be read before it is unpacked is refused. Sets m_strUnpackedFile and
    // CCorvinApp::m_strCabMember (the member's stored name). Failure: message 30036 with
    // "[Make Context]" or "[File Copy]" on the first line (then the cabinet and why it was
    // refused), FALSE.
    BOOL Extract();

    // Packing: full path of the file to pack; file name of the cabinet (also the member's
    // name); folder of the cabinet with a trailing "/".
    QString m_strSourceFile;
    QString m_strCabinetName;
    QString m_strCabinetFolder;
    // Unpacking: folder to unpack into, file name and folder of the cabinet (folders with a
    // trailing "/").
    QString m_strTargetFolder;
    QString m_strOpenCabinetName;
    QString m_strOpenCabinetFolder;
    BOOL m_bCompress = FALSE;

    // Unpacking result: full path of the file the member was written to; the caller reads
    // and deletes it.
    QString m_strUnpackedFile;

    // The largest member unpacked: the most document data the editor can write, so that
    // every document it wrote opens, and a hostile cabinet fills the disk with no more:
    // every record and its picture stream's length, the streams within the picture budget,
    // which every picture the editor keeps counts against. Each member is held besides to
    // what its own first bytes allow (LargestDocumentData, under the budget in force),
    // before anything is written.
    static constexpr uint64_t LARGEST_DOCUMENT_DATA = 10 + sizeof(DocHeader) + 4
        + MAX_OBJECTS * (sizeof(ObjectRecord) + 4) + DOCUMENT_PICTURE_BUDGET + 4
        + MAX_PLUS_OBJECTS * sizeof(PlusObject);
    static constexpr uint64_t MAX_MEMBER_BYTES =
        std::min(LARGEST_DOCUMENT_DATA, Cabinet::MAX_FOLDER_BYTES);

    // Why the document data in dataFile would not be unpacked again (longer than
    // MAX_MEMBER_BYTES or than its first bytes allow), in numbers; empty when it would. A
    // picture shared by many objects is written once for each, so data within the budget
    // in memory can pass it on disk.
    static QString UnopenableDataCause(const QString& dataFile);

private:
    QWidget* m_pParent;
    int m_nResult = IDCANCEL;
};
