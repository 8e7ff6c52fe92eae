// Cabinets laid out byte by byte, for tables no packing tool writes: several folders,
// members of any name (longer than the format allows too), of one name twice, in folders
// that do not exist, declaring more than they hold.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

struct CabinetMember {
    QByteArray name;
    QByteArray data;
    uint16_t folder = 0;
    int64_t declared = -1; // the size the entry declares; -1 for the data's own
};

// A cabinet of `folders` folders, uncompressed or MSZIP, holding the members' data folder
// by folder in table order, in blocks of 32 KiB; the table lists the members in the
// order given.
QByteArray LaidOutCabinet(const std::vector<CabinetMember>& members, int folders = 1, bool mszip = false);
