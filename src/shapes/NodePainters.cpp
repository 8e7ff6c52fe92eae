#include "shapes/NodePainters.h"

#include "app/CorvinApp.h"
#include "shapes/NodeSub.h"

namespace {

FillContext MakeContext(CNodeSub& node)
{
    FillContext context;
    context.pWork1 = &node.m_work1;
    context.pWork2 = &node.m_work2;
    context.pTextures = node.m_viewState.pTextures;
    context.ptScroll = node.m_viewState.ptScroll;
    return context;
}

} // namespace

NodePainters::NodePainters(CNodeSub& node)
    : fills(MakeContext(node)),
      shadow(theApp.m_3dText.m_work1, theApp.m_3dText.m_work2, theApp.m_3dText.m_work4,
             node.m_viewState.drawObjectText),
      blocks(fills, &shadow),
      corners(fills, blocks),
      edges(blocks),
      cutOut(fills)
{
}
