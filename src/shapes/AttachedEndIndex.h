// The arc ends hanging on objects, found in one pass over the table. An operation on many
// objects (moving, turning or resizing a selection, recomputing every arc) asks it for
// each object's ends instead of scanning the whole table again for every connection
// point of every object.
#pragma once

#include <span>
#include <vector>

// One arc end hanging on an object: the object's id and connection point (-1 its body),
// the arc's index and the end (0 start, 1 end).
struct AttachedEnd {
    int nId;
    int nPoint;
    int nArc;
    int nEnd;
};

class AttachedEndIndex {
public:
    // Every end of every arc of the table as it is now. Links do not change while an
    // operation moves objects, so one index serves the whole operation.
    AttachedEndIndex();

    // The ends hanging on the object with that id, by connection point (the body first),
    // then in table order.
    std::span<const AttachedEnd> EndsOf(int nId) const;

private:
    std::vector<AttachedEnd> m_ends; // sorted by id, point, arc, end
};
