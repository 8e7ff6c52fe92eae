// The node object and the arc object of the run: they keep their work bitmaps between
// paints and the arc object works on the node object's outlines. The application object
// is the one instance (a base of it); the document renderer and the view reach them
// through Shapes().
#pragma once

#include "document/RunInstance.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"

class CShapeObjects : public RunInstance<CShapeObjects> {
public:
    CNodeSub m_nodeSub;
    CArcSub m_arcSub{m_nodeSub};
};

// The node and arc objects of this run (the application object's).
inline CShapeObjects& Shapes()
{
    return CShapeObjects::Get();
}
