// Where a selected arc's marks go over its figure: a paint draws them from these, and a
// redraw after a change of selection alone paints only where they went and go.
#pragma once

#include "document/Records.h"
#include "platform/WinTypes.h"

#include <array>
#include <optional>
#include <vector>

struct ArcMarks {
    // A point marked, with the position label beside it when it is the part selected.
    struct Mark {
        POINT pt;
        bool bLabelled;
    };
    // The two ends of the path (the first nEnds marks, when it has any), then each handle.
    std::vector<Mark> points;
    size_t nEnds = 0;
    // A curve's dotted lines from the path's start through its handles to its end.
    std::vector<std::array<POINT, 2>> guides;
    // The centre of a lightning or omission arc's rotation ring.
    std::optional<POINT> ring;
};

// The marks of arc n, selected, from its work record w (as a paint leaves it) with the
// part selected nSubSel (0 the start, 9 the end, j + 1 handle j).
ArcMarks SelectedArcMarks(int n, const ObjectWork& w, int nSubSel);
