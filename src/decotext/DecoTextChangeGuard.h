// A change of decorated texts that their pictures may refuse. The records of the
// document's decorated texts are kept when the guard begins; each one whose new picture
// was refused while it lasted (too large for the document to open again, see
// C3DText::Make3DText) gets its record and work record back when it ends, so that the
// object stays as it was: its text, font, size and style with its picture. A change
// that left every object as it was then takes no undo step where the caller compares
// the document before and after.
#pragma once

#include "document/Records.h"

#include <vector>


class DecoTextChangeGuard {
public:
    DecoTextChangeGuard();
    ~DecoTextChangeGuard();
    DecoTextChangeGuard(const DecoTextChangeGuard&) = delete;
    DecoTextChangeGuard& operator=(const DecoTextChangeGuard&) = delete;

    // Puts the refused objects back now; the number of objects refused since the guard
    // began (0 for a guard within another).
    int Restore();

private:
    struct Kept {
        int n;
        ObjectRecord record;
        ObjectWork work;
    };
    std::vector<Kept> m_kept;
    bool m_bOuter;
    std::vector<int> m_refused;
    static int s_nDepth;
};
