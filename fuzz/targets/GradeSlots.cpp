// The text file of a saved gradation slot, as the gradation dialog reads it back from the
// work folder: a file any program of the user may have replaced.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "properties/GradeSlotFile.h"

#include <cstdlib>

TESSALINE_FUZZ_TARGET(GradeSlotText)
{
    FuzzSetUp();
    const QString path = FuzzWriteFile("Grade00.ini", data, size);
    int nPattern = -1;
    COLORREF stops[17];
    for (COLORREF& cr : stops)
        cr = 0xFFFFFFFFu;
    if (!GradeSlotFile::ReadSlotText(path, nPattern, stops)) {
        // A refused file gives nothing out.
        if (nPattern != -1 || stops[0] != 0xFFFFFFFFu)
            std::abort();
        return;
    }
    if (nPattern < 0 || nPattern > 16)
        std::abort();
    for (COLORREF cr : stops) {
        if (cr > 0xFFFFFFu)
            std::abort();
    }
}
