// Cabinet archives with MSZIP compression, through libgcab. This header and its .cpp see
// no Qt header: glib's headers use `signals` as a name, which Qt makes a keyword.
//
// A member's name is never used as a path here: unpacking writes one member under a
// file name the caller chooses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Cabinet {

// The most one folder of a cabinet can hold: at most 65535 data blocks of 32 KiB. The
// editor packs a file into one folder, so nothing larger is ever written.
constexpr uint64_t MAX_FOLDER_BYTES = 65535ull * 32768ull;

struct MemberInfo {
    std::string name;        // as stored; UTF-8 when the flag 0x80 is set in attributes
    uint32_t size = 0;       // uncompressed size the cabinet declares
    uint32_t attributes = 0; // read-only 0x01, hidden 0x02, system 0x04, archive 0x20, ...
    uint64_t limit = 0;      // the most it was allowed to declare
};

// What a member may declare at most, told by its first bytes: the member's first
// headBytes bytes (all of it when it is shorter) are read from the cabinet before anything
// is written, and bound gives the most a member beginning with them may hold.
struct HeadBound {
    size_t headBytes = 0;
    std::function<uint64_t(const std::string& head)> bound;
};

// Packs the file at sourcePath into a new cabinet: one MSZIP folder holding the file as
// its only member, named memberName (UTF-8), with the file's last-write time in local
// time and the archive attribute. The cabinet is written into fd, an empty file open for
// writing, as it is compressed; fd stays open. On failure error (when given) receives the
// reason, and what was written so far is left for the caller to throw away.
bool PackFile(const std::string& sourcePath, const std::string& memberName, int fd,
              std::string* error = nullptr);

enum class UnpackStatus {
    Ok,
    Unreadable,  // the file cannot be opened or is no cabinet
    NoMember,    // the cabinet holds no member
    BadTable,    // its table of members cannot be read here: a name longer than
                 // MAX_NAME_BYTES, an entry past the file's end or in no folder, the
                 // member unpacked stored twice under one name and size
    BadHead,     // the member's first bytes cannot be read from the cabinet here: a
                 // compression other than MSZIP or none, a cabinet continued in another,
                 // damaged blocks before the head
    TooLarge,    // the member declares more than the allowed bytes
    Failed,      // decompression or writing failed
};

// The longest member name the format allows, without its ending zero.
constexpr size_t MAX_NAME_BYTES = 256;

// Why unpacking failed beside its status: the library's own words (none when the cause is
// the editor's own judgement) and, for a file the system could not write or read, its
// errno.
struct UnpackFailure {
    std::string text;
    int systemError = 0;
};

// Unpacks the last member of the cabinet (the one an unpacking of every member in turn
// would leave last) into destFolder under destName, a plain file name that must not exist
// yet. No other member is unpacked and nothing else is written. Before anything is
// written the member's first bytes are read from the cabinet itself, from the very entry
// unpacked, and a member declaring more than maxBytes, or than headBound allows for its
// first bytes, is refused; a member whose first bytes cannot be read so is refused too.
// member (when given) receives the member's own name and size. A failure leaves no file at
// destName.
UnpackStatus UnpackLastMember(const std::string& cabinetPath, const std::string& destFolder,
                              const std::string& destName, uint64_t maxBytes, const HeadBound& headBound,
                              MemberInfo* member = nullptr, UnpackFailure* failure = nullptr);

// The first headBytes bytes of the data of the member named name that declares size, read
// from the cabinet itself without writing anything. Ok, or what kept them from being read
// (NoMember when no member is of that name and size).
UnpackStatus ReadMemberHead(const std::string& cabinetPath, const std::string& name, uint32_t size,
                            size_t headBytes, std::string& head);

} // namespace Cabinet
