/*
 * Gives each fuzz input the same starting state and turns its raw bytes into files, numbers or
 * patched records. FuzzSetUp must come before the other helpers that need the application, and
 * FuzzFreshDocument then resets the global theApp, which one input would otherwise hand on to the
 * next. Files go to one shared temporary folder, and targets register themselves in a single list.
 */
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/RecordBounds.h"
#include "platform/MessageBox.h"
#include "plus/PlusTemplates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>

std::vector<FuzzTarget>& FuzzTargets()
{
    // Built on first use, so static registrations in other source files can append to it whatever
    // order they are initialised in.
    static std::vector<FuzzTarget> targets;
    return targets;
}

namespace {

// Made again when it went: a test program's isolation removes the temporary folder the
// first replay made it in.
QTemporaryDir& FuzzFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !QFileInfo::exists(folder->path()))
        folder = std::make_unique<QTemporaryDir>();
    return *folder;
}

} // namespace

void FuzzSetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The environment has to be set before the QApplication is constructed, because Qt picks its
    // platform there. An application that already exists keeps its own settings.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("TESSALINE_CONFIG_DIR", FuzzFolder().filePath("config").toLocal8Bit());
        qputenv("TMPDIR", FuzzFolder().filePath("tmp").toLocal8Bit());
        QDir().mkpath(FuzzFolder().filePath("tmp"));
        // QApplication keeps referring to argc and argv, so they must outlive this call.
        static int argc = 1;
        static char name[] = "tessaline-fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives as long as the fuzzing process
    }
    if (!HasMessageSink()) {
        // Yes/No boxes get IDYES and the others IDOK, so no box waits for a user.
        SetMessageSink([](int, const QString&, unsigned flags) {
            return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
        });
    }
}

void FuzzFreshDocument()
{
    theApp.m_pictures.Clear();
    // The tables are made once and only the slots a run may have used are cleared: a new
    // 10 MB table per input would cost the fuzzer most of its time.
    static int s_nDirty = OBJECT_SLOTS;
    if (!theApp.m_pObjects || !theApp.m_pObjectWork || !theApp.m_pPlusObjects) {
        theApp.AllocDocumentArrays();
    } else {
        // Reads the old object count, so it must run before the header is reset below. A count of
        // 3 clears four slots; tables that already exist on the first call are cleared whole.
        const int used = std::clamp(std::max(s_nDirty, theApp.m_docHeader.nObjectCount + 1), 0, OBJECT_SLOTS);
        std::memset(static_cast<void*>(theApp.m_pObjects), 0, sizeof(ObjectRecord) * used);
        std::memset(static_cast<void*>(theApp.m_pObjectWork), 0, sizeof(ObjectWork) * used);
        std::memset(static_cast<void*>(theApp.m_pPlusObjects), 0, sizeof(PlusObject) * PLUS_OBJECT_SLOTS);
    }
    s_nDirty = 0;
    theApp.m_docHeader = DocHeader{};
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    // The built-in plus objects, as a new document has them: parsed once, copied after.
    static const std::vector<PlusObject> builtIn = [] {
        LoadBuiltInPlusObjects();
        return std::vector<PlusObject>(theApp.m_pPlusObjects,
                                       theApp.m_pPlusObjects + theApp.m_docHeader.nPlusObjectCount);
    }();
    std::copy(builtIn.begin(), builtIn.end(), theApp.m_pPlusObjects);
    // The header reset dropped the count, so it is set again to match the copied entries.
    theApp.m_docHeader.nPlusObjectCount = static_cast<int>(builtIn.size());
}

QString FuzzWriteFile(const QString& tag, const uint8_t* data, size_t size)
{
    // The same tag overwrites the earlier file, so a caller needing two files at once must use two
    // tags.
    const QString path = FuzzFolder().filePath("input-" + tag);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

uint8_t FuzzBytes::Byte()
{
    // The position never passes the size, so Left() cannot wrap around.
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

int32_t FuzzBytes::Int()
{
    uint32_t v = 0;
    // Lowest byte first: 01 02 00 00 gives 513. Missing bytes count as 0.
    for (int k = 0; k < 4; ++k)
        v |= static_cast<uint32_t>(Byte()) << (8 * k);
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

void PatchRecord(ObjectRecord& rec, FuzzBytes& in, int nPatches)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);
    // A patch takes six bytes, two for the offset and four for the value; a shorter remainder is
    // left unread.
    for (int k = 0; k < nPatches && in.Left() >= 6; ++k) {
        const size_t offset = (in.Byte() | (static_cast<size_t>(in.Byte()) << 8)) % sizeof(ObjectRecord);
        const int32_t value = in.Int();
        // Cut at the end of the record: an offset on its last byte writes one byte.
        std::memcpy(bytes + offset, &value, std::min<size_t>(4, sizeof(ObjectRecord) - offset));
    }
    // Runs after the last patch, since a later one could undo the bounds.
    BoundRecordFields(rec);
    rec.pPicture = 0;
}
