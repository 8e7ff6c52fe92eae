// The painters every node drawer hands its figures to: face fill, drop shadow,
// plus-object blocks, corner and edge patterns and cut-outs, set up on the node object's
// work bitmaps (gradation tiles), the decorated-text object's work bitmaps (soft
// shadows), the paint's texture tiles (the shared atlas when it hands in none), the
// object texts a text's shadow is cast from and the painter's own origin, at which
// pattern brushes are anchored. Cheap to make: a drawer makes one for
// the call and lets it go.
#pragma once

#include "graphics/CornerPattern.h"
#include "graphics/CutOutPainter.h"
#include "graphics/DropShadow.h"
#include "graphics/EdgePattern.h"
#include "graphics/FillPainter.h"
#include "graphics/PlusBlockPainter.h"

class CNodeSub;
class QPainter;

class NodePainters {
public:
    NodePainters(CNodeSub& node, QPainter* pDC);
    NodePainters(const NodePainters&) = delete;
    NodePainters& operator=(const NodePainters&) = delete;

    FillPainter fills;
    DropShadow shadow;
    PlusBlockPainter blocks;
    CornerPattern corners;
    EdgePattern edges;
    CutOutPainter cutOut;
};
