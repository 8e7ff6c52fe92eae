#include "shapes/NodePainters.h"

#include "graphics/TextureCache.h"
#include "platform/FloatToInt.h"
#include "shapes/NodeSub.h"

#include <QPainter>
#include <QTransform>

namespace {

// Until the view lends its texture tiles, the atlas is cut once on first use and kept for
// the whole run; a slot it cannot fill stays empty and fills white.
const TextureCache* Textures(const NodeViewState& view)
{
    if (view.pTextures)
        return view.pTextures;
    static const TextureCache cache = [] {
        TextureCache loaded;
        loaded.Load();
        return loaded;
    }();
    return &cache;
}

// The canvas point that shows at the device's top-left corner: the scroll position when
// the view paints with its painter moved by minus it, (0, 0) for exports and printouts.
// Pattern brushes are anchored there.
POINT DeviceOrigin(QPainter* pDC)
{
    if (!pDC || !pDC->isActive())
        return POINT{0, 0};
    bool invertible = false;
    const QTransform toLogical = pDC->deviceTransform().inverted(&invertible);
    if (!invertible)
        return POINT{0, 0};
    const QPointF origin = toLogical.map(QPointF(0, 0));
    return POINT{TruncToInt(origin.x()), TruncToInt(origin.y())};
}

FillContext MakeContext(CNodeSub& node, QPainter* pDC)
{
    FillContext context;
    context.pWork1 = &node.m_work1;
    context.pWork2 = &node.m_work2;
    context.pTextures = Textures(node.m_viewState);
    context.ptScroll = DeviceOrigin(pDC);
    return context;
}

} // namespace

NodePainters::NodePainters(CNodeSub& node, QPainter* pDC)
    : fills(MakeContext(node, pDC)),
      shadow(node.ShadowWork(0), node.ShadowWork(1), node.ShadowWork(2),
             node.m_viewState.drawObjectText),
      blocks(fills, &shadow),
      corners(fills, blocks),
      edges(blocks),
      cutOut(fills)
{
}
