// The commands a row of the frame's command table stands for, for the tests that walk it.
#pragma once

#include "app/FrameCommands.h"

#include <vector>

// The commands of a row: one, or each of its run that the row covers.
inline std::vector<int> CommandsOf(const CFrameCommands::CommandRow& row)
{
    if (row.nLastID == 0)
        return {row.nID};
    std::vector<int> ids;
    for (int nID = row.nID; nID <= row.nLastID; ++nID)
        if (CFrameCommands::FindRow(nID) == &row)
            ids.push_back(nID);
    return ids;
}
