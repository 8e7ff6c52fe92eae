// libgcab must come before anything that could pull in a Qt header.
#include <libgcab.h>

#include "platform/Cabinet.h"
#include "platform/HeapAhead.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Cabinet {

namespace {

// Owns one reference of a GObject.
template <typename T>
class Ref {
public:
    // Takes over the caller's reference and adds none, so a pointer the caller does not own must
    // not be passed in. Null is allowed and means nothing is held.
    explicit Ref(T* p = nullptr) : m_p(p) {}
    ~Ref()
    {
        if (m_p)
            g_object_unref(m_p);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T* get() const { return m_p; }
    // Gives up the reference held so far, then takes over p's without adding one.
    void reset(T* p)
    {
        if (m_p)
            g_object_unref(m_p);
        m_p = p;
    }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p;
};

// Owns the GError a library call fills in and frees it at the end of the scope.
class Error {
public:
    ~Error()
    {
        if (m_error)
            g_error_free(m_error);
    }
    // glib wants the pointer to be null when a call receives it. One object may therefore serve
    // several calls in a row only if the later ones run after the earlier ones succeeded.
    GError** out() { return &m_error; }
    void Report(std::string* text, const char* fallback) const
    {
        if (text)
            *text = m_error ? m_error->message : fallback;
    }
    // The library's words, and the system's error number where the library names one.
    void Report(UnpackFailure* failure) const
    {
        // Without a library error the caller's failure stays untouched, so a refusal decided here
        // carries no text.
        if (!failure || !m_error)
            return;
        failure->text = m_error->message;
        if (m_error->domain == G_IO_ERROR)
            failure->systemError = ErrnoOf(static_cast<GIOErrorEnum>(m_error->code));
    }

private:
    // Turns glib's portable codes back into errno values for the cases listed; 0 stands for a code
    // with no counterpart here.
    static int ErrnoOf(GIOErrorEnum code)
    {
        switch (code) {
        case G_IO_ERROR_NO_SPACE: return ENOSPC;
        case G_IO_ERROR_PERMISSION_DENIED: return EACCES;
        case G_IO_ERROR_NOT_FOUND: return ENOENT;
        case G_IO_ERROR_READ_ONLY: return EROFS;
        case G_IO_ERROR_IS_DIRECTORY: return EISDIR;
        case G_IO_ERROR_NOT_DIRECTORY: return ENOTDIR;
        case G_IO_ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
        case G_IO_ERROR_FILENAME_TOO_LONG: return ENAMETOOLONG;
        default: return 0;
        }
    }

    GError* m_error = nullptr;
};

void SetText(std::string* text, const char* value)
{
    if (text)
        *text = value;
}

// The stream is handed back through in, so it stays open for as long as the caller's Ref lives,
// beyond the load and into the extraction.
bool LoadCabinet(const std::string& cabinetPath, GCabCabinet* cabinet, Ref<GFileInputStream>& in,
                 UnpackFailure* failure)
{
    Ref<GFile> file(g_file_new_for_path(cabinetPath.c_str()));
    Error error;
    in.reset(g_file_read(file.get(), nullptr, error.out()));
    if (in && gcab_cabinet_load(cabinet, G_INPUT_STREAM(in.get()), nullptr, error.out()))
        return true;
    error.Report(failure);
    return false;
}

// Every member in cabinet order (folder by folder, each in stored order).
std::vector<GCabFile*> Members(GCabCabinet* cabinet)
{
    // The pointers are borrowed from the cabinet and are good only while it lives.
    std::vector<GCabFile*> files;
    GPtrArray* folders = gcab_cabinet_get_folders(cabinet);
    for (guint i = 0; folders && i < folders->len; ++i) {
        GSList* list = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
        for (GSList* l = list; l; l = l->next)
            files.push_back(GCAB_FILE(l->data));
        // Frees the list cells alone; the files they point to still belong to their folder.
        g_slist_free(list);
    }
    return files;
}

MemberInfo Describe(GCabFile* file)
{
    // The limit stays 0 here; the caller fills it in.
    MemberInfo info;
    const gchar* name = gcab_file_get_name(file);
    info.name = name ? name : "";
    info.size = gcab_file_get_size(file);
    info.attributes = gcab_file_get_attributes(file);
    return info;
}

// While a cabinet is packed the compressor frees and takes back blocks at the top of the
// heap over and over, and the allocator would hand that memory back to the kernel and ask
// for it again each time. For the packing the heap keeps a large freed top and grows in
// large steps; afterwards it keeps large blocks as the editor's heap does otherwise.
class PackingHeap {
public:
    PackingHeap()
    {
        // mallopt acts on the whole process, so the destructor has to put both settings back.
        mallopt(M_TRIM_THRESHOLD, KEEP_BYTES);
        mallopt(M_TOP_PAD, GROW_BYTES);
    }
    ~PackingHeap()
    {
        mallopt(M_TOP_PAD, USUAL_PAD_BYTES);
        KeepLargeBlocksInHeap();
    }
    PackingHeap(const PackingHeap&) = delete;
    PackingHeap& operator=(const PackingHeap&) = delete;

private:
    // The shifts give 256 MiB kept at the top, 16 MiB for each growth step and 128 KiB as the
    // padding restored afterwards.
    static constexpr int KEEP_BYTES = 256 << 20;
    static constexpr int GROW_BYTES = 16 << 20;
    static constexpr int USUAL_PAD_BYTES = 128 << 10;
};

// An output stream over a file the caller has open. The library writes the compressed
// blocks as it makes them and then seeks back to finish the header, so the stream moves
// the descriptor's own offset; the descriptor stays the caller's to close.
struct DescriptorStream {
    // The parent instance must be the first member, because GObject uses one pointer for both the
    // stream and its base type.
    GOutputStream parent;
    int fd;
};

struct DescriptorStreamClass {
    GOutputStreamClass parent_class;
};

// Declared ahead because the callbacks below need the type for their cast, while its registration
// needs the callbacks.
GType DescriptorStreamType();

int DescriptorOf(gpointer stream)
{
    return G_TYPE_CHECK_INSTANCE_CAST(stream, DescriptorStreamType(), DescriptorStream)->fd;
}

gboolean FailWithErrno(GError** error)
{
    // errno is saved first, since the calls that build the error may change it. The FALSE returned
    // lets a caller report and return in one statement.
    const int code = errno;
    g_set_error_literal(error, G_IO_ERROR, g_io_error_from_errno(code), std::strerror(code));
    return FALSE;
}

gssize WriteToDescriptor(GOutputStream* stream, const void* buffer, gsize count, GCancellable*,
                         GError** error)
{
    ssize_t written;
    // A write interrupted by a signal before it moved any data is repeated. A short count is
    // passed on as it is, which the output stream contract allows; the caller of the stream goes
    // on with the rest.
    do
        written = write(DescriptorOf(stream), buffer, count);
    while (written < 0 && errno == EINTR);
    if (written < 0) {
        FailWithErrno(error);
        return -1;
    }
    return written;
}

goffset TellDescriptor(GSeekable* seekable)
{
    // Moving by 0 from the current place changes nothing and yields the offset.
    return lseek(DescriptorOf(seekable), 0, SEEK_CUR);
}

gboolean CanSeekDescriptor(GSeekable*)
{
    return TRUE;
}

gboolean SeekDescriptor(GSeekable* seekable, goffset offset, GSeekType type, GCancellable*,
                        GError** error)
{
    // The constants must be mapped by name, because glib and the system number them differently:
    // G_SEEK_SET is 1 where SEEK_SET is 0.
    const int whence = type == G_SEEK_SET ? SEEK_SET : type == G_SEEK_END ? SEEK_END : SEEK_CUR;
    if (lseek(DescriptorOf(seekable), offset, whence) < 0)
        return FailWithErrno(error);
    return TRUE;
}

gboolean CannotTruncate(GSeekable*)
{
    return FALSE;
}

gboolean RefuseTruncate(GSeekable*, goffset, GCancellable*, GError** error)
{
    // glib expects an error to be set whenever such a function returns FALSE.
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "cannot truncate");
    return FALSE;
}

void InitSeekable(gpointer iface, gpointer)
{
    auto* seekable = static_cast<GSeekableIface*>(iface);
    seekable->tell = TellDescriptor;
    seekable->can_seek = CanSeekDescriptor;
    seekable->seek = SeekDescriptor;
    seekable->can_truncate = CannotTruncate;
    seekable->truncate_fn = RefuseTruncate;
}

void InitDescriptorStreamClass(gpointer klass, gpointer)
{
    // Only writing is supplied. No close function is set, so closing or releasing the stream
    // leaves the descriptor open.
    G_OUTPUT_STREAM_CLASS(klass)->write_fn = WriteToDescriptor;
}

GType DescriptorStreamType()
{
    // A type name can be registered once per process, so the result is kept in a static whose
    // initialisation runs a single time, even with several threads. The seekable interface is
    // added before the type is handed out and an instance can exist.
    static const GType type = [] {
        const GType t = g_type_register_static_simple(
            G_TYPE_OUTPUT_STREAM, "TessalineCabinetDescriptorStream", sizeof(DescriptorStreamClass),
            InitDescriptorStreamClass, sizeof(DescriptorStream), nullptr, GTypeFlags(0));
        const GInterfaceInfo seekable{InitSeekable, nullptr, nullptr};
        g_type_add_interface_static(t, G_TYPE_SEEKABLE, &seekable);
        return t;
    }();
    return type;
}

// The caller receives the new object's one reference and must release it; PackFile does so through
// Ref.
GOutputStream* NewDescriptorStream(int fd)
{
    auto* stream = static_cast<DescriptorStream*>(g_object_new(DescriptorStreamType(), nullptr));
    stream->fd = fd;
    return G_OUTPUT_STREAM(stream);
}

struct ExtractChoice {
    GCabFile* wanted;
    const char* destName;
};

// Called by the library for the members it could extract; TRUE selects one. Comparing pointers
// rather than names picks exactly the wanted entry, and the extract name set here replaces the
// stored name, which therefore never becomes a path.
gboolean ChooseMember(GCabFile* file, gpointer data)
{
    auto* choice = static_cast<ExtractChoice*>(data);
    if (file != choice->wanted)
        return FALSE;
    gcab_file_set_extract_name(file, choice->destName);
    return TRUE;
}

} // namespace

bool PackFile(const std::string& sourcePath, const std::string& memberName, int fd,
              std::string* error)
{
    struct stat st {};
    if (stat(sourcePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        SetText(error, std::strerror(errno ? errno : ENOENT));
        return false;
    }
    // The limit is 65535 times 32768, or 2147450880 bytes, 32 KiB short of 2 GiB. Checking it
    // first means nothing is written for a file that cannot fit.
    if (static_cast<uint64_t>(st.st_size) > MAX_FOLDER_BYTES) {
        SetText(error, "the file is too large for a cabinet");
        return false;
    }

    Ref<GCabCabinet> cabinet(gcab_cabinet_new());
    Ref<GCabFolder> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    Ref<GFile> source(g_file_new_for_path(sourcePath.c_str()));
    Ref<GCabFile> member(gcab_file_new_with_file(memberName.c_str(), source.get()));
    Error failure;
    if (!gcab_folder_add_file(folder.get(), member.get(), FALSE, nullptr, failure.out())
        || !gcab_cabinet_add_folder(cabinet.get(), folder.get(), failure.out())) {
        failure.Report(error, "cannot add the file");
        return false;
    }
    // The stamp a cabinet tool on the desktop gives: last-write time in local time.
    if (GDateTime* stamp = g_date_time_new_from_unix_local(static_cast<gint64>(st.st_mtime))) {
        // Reached only when glib can express the time as a date; otherwise packing goes on without
        // setting one.
        gcab_file_set_date_time(member.get(), stamp);
        g_date_time_unref(stamp);
    }
    gcab_file_set_attributes(member.get(), GCAB_FILE_ATTRIBUTE_ARCH);

    // Lives until the function returns, so the usual heap settings come back after a failed write
    // too. Being declared before out, it is destroyed after the stream is released.
    const PackingHeap heap;
    Ref<GOutputStream> out(NewDescriptorStream(fd));
    if (!gcab_cabinet_write_simple(cabinet.get(), out.get(), nullptr, nullptr, nullptr,
                                   failure.out())) {
        failure.Report(error, "cannot write the cabinet");
        return false;
    }
    return true;
}

UnpackStatus UnpackLastMember(const std::string& cabinetPath, const std::string& destFolder,
                              const std::string& destName, uint64_t maxBytes, const HeadBound& headBound,
                              MemberInfo* member, UnpackFailure* failure)
{
    // The name is joined to destFolder below, so a separator, "." or ".." could lead out of that
    // folder or name a directory. Such a name is refused before the cabinet is opened.
    if (destName.empty() || destName.find('/') != std::string::npos || destName == "."
        || destName == "..") {
        if (failure)
            failure->systemError = EINVAL;
        return UnpackStatus::Failed;
    }

    Ref<GCabCabinet> cabinet(gcab_cabinet_new());
    Ref<GFileInputStream> in;
    if (!LoadCabinet(cabinetPath, cabinet.get(), in, failure))
        return UnpackStatus::Unreadable;

    const std::vector<GCabFile*> files = Members(cabinet.get());
    if (files.empty())
        return UnpackStatus::NoMember;
    // Members keeps cabinet order, so the last element is the last file of the last folder that
    // holds one.
    GCabFile* wanted = files.back();
    const guint32 size = gcab_file_get_size(wanted);
    if (member) {
        *member = Describe(wanted);
        // Set before the first check, so that a refusal for size also tells the caller which limit
        // applied; the tighter one replaces it once the head is known.
        member->limit = maxBytes;
    }
    if (size > maxBytes)
        return UnpackStatus::TooLarge;
    // The member is judged by its first bytes, read from the entry of its name and size;
    // a member that cannot be judged so is not unpacked.
    const gchar* name = gcab_file_get_name(wanted);
    std::string head;
    // The head is looked up by name and size in a separate reading of the file. NoMember from that
    // reading means it disagrees with the library, which has just listed the member, so it is
    // reported as BadTable.
    const UnpackStatus read =
        name ? ReadMemberHead(cabinetPath, name, size, headBound.headBytes, head) : UnpackStatus::BadTable;
    if (read != UnpackStatus::Ok)
        return read == UnpackStatus::NoMember ? UnpackStatus::BadTable : read;
    // The smaller bound wins: with maxBytes 1000 and 400 allowed for this head, a member of 600
    // bytes passes the first check and is refused here. headBound.bound must hold a function,
    // since calling an empty std::function throws; for an empty member it receives an empty head.
    const uint64_t limit = std::min(maxBytes, headBound.bound(head));
    if (member)
        member->limit = limit;
    if (size > limit)
        return UnpackStatus::TooLarge;

    ExtractChoice choice{wanted, destName.c_str()};
    Ref<GFile> folder(g_file_new_for_path(destFolder.c_str()));
    Error error;
    const std::string target = destFolder + "/" + destName;
    // Each folder file is offered to ChooseMember, which accepts the wanted one alone.
    const bool ok = gcab_cabinet_extract_simple(cabinet.get(), folder.get(), ChooseMember, &choice,
                                                nullptr, error.out());
    struct stat st {};
    // The library's success is not taken as enough: the target must be a regular file of exactly
    // the declared size, the size the limits were checked against.
    if (!ok || stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) != size) {
        error.Report(failure);
        // Removes whatever stands at the target, including a partly written file, which is why the
        // caller must choose a name not yet in use.
        unlink(target.c_str());
        return UnpackStatus::Failed;
    }
    return UnpackStatus::Ok;
}

} // namespace Cabinet
