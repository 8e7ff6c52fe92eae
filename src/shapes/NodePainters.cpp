#include "shapes/NodePainters.h"

#include "graphics/TextureCache.h"
#include "platform/FloatToInt.h"
#include "shapes/NodeSub.h"
#include "shapes/ObjectText.h"

#include <QPainter>
#include <QTransform>

namespace {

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
    context.pTextures = node.m_viewState.pTextures ? node.m_viewState.pTextures : &TextureCache::Shared();
    context.ptScroll = DeviceOrigin(pDC);
    return context;
}

} // namespace

NodePainters::NodePainters(CNodeSub& node, QPainter* pDC)
    : fills(MakeContext(node, pDC)),
      shadow(node.ShadowWork(0), node.ShadowWork(1), node.ShadowWork(2),
             [&node](QPainter* pText, int i, const TextCast& cast) {
                 DrawObjectTextForShadow(pText, i, node.m_viewState.nEditIndex, cast);
             }),
      blocks(fills, &shadow),
      corners(fills, blocks),
      edges(blocks),
      cutOut(fills)
{
}
