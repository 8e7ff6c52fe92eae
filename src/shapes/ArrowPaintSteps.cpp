#include "shapes/ArrowPaintSteps.h"

#include "shapes/NodePainters.h"

#include "document/DocTables.h"
#include "graphics/CutOutPainter.h"
#include "graphics/DropShadow.h"
#include "graphics/FillContext.h"
#include "graphics/FillPainter.h"
#include "graphics/ObjectBounds.h"
#include "graphics/StyledLine.h"
#include "platform/FloatToInt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <algorithm>

namespace {

ArrowPaintSteps g_builtInSteps;
ArrowPaintSteps* g_pSteps = &g_builtInSteps;

// The colour of the head numbers: red 112, green 146, blue 190.
constexpr COLORREF kNumberColour = 12489328;

QColor ToColour(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// Height in device pixels of a font of nPoints points, rounded half up as the platform's
// multiply-divide rounds.
int PointsToPixels(int nPoints, int nDpi)
{
    return (nPoints * nDpi + 36) / 72;
}

} // namespace

ArrowPaintSteps& ArrowPaintSteps::Current(CNodeSub& node)
{
    g_pSteps->m_pNode = &node;
    return *g_pSteps;
}

ArrowPaintSteps* ArrowPaintSteps::Install(ArrowPaintSteps* pSteps)
{
    ArrowPaintSteps* pPrevious = g_pSteps;
    g_pSteps = pSteps ? pSteps : &g_builtInSteps;
    return pPrevious == &g_builtInSteps ? nullptr : pPrevious;
}

void ArrowPaintSteps::CutOut(QPainter* pDC, int i, const ArrowFigure* aFigures, int nFigures)
{
    if (nFigures <= 0)
        return;
    NodePainters painters(*m_pNode, pDC);
    CutOutPainter& cutOut = painters.cutOut;
    if (nFigures == 1) {
        cutOut.DrawNodeOutline(i, pDC, aFigures[0].apt, aFigures[0].nCount, aFigures[0].bBezier);
        return;
    }
    // The pieces are punched out of one plate together; the painter takes up to six.
    int anCount[6] = {};
    const POINT* apt[6] = {};
    for (int k = 0; k < std::min(nFigures, 6); ++k) {
        anCount[k] = aFigures[k].nCount;
        apt[k] = aFigures[k].apt;
    }
    cutOut.DrawNodeOutlineParts(i, anCount, pDC, apt, aFigures[0].bBezier);
}

RECT ArrowPaintSteps::ShadowBox(int i)
{
    return GetObjectBoundRect(i);
}

void ArrowPaintSteps::Shadow(QPainter* pDC, int i, const RECT& rcBox, const ArrowFigure& figure)
{
    // The shadow's work bitmaps are the decorated-text object's pairs 1, 2 and 4. The
    // drawers ask for a shadow only under a face fill, so the text shadow (an object with
    // neither fill nor line) never arises here and needs no text painter.
    NodePainters(*m_pNode, pDC).shadow.DrawShadow(pDC, figure.apt, i, rcBox.left, rcBox.top, rcBox.right - rcBox.left,
                      rcBox.bottom - rcBox.top, figure.nCount, figure.Code());
}

void ArrowPaintSteps::Fill(QPainter* pDC, int i, const ArrowFigure& figure)
{
    // Arrows shade no faces: the face fill alone.
    NodePainters(*m_pNode, pDC).fills.FillNodePath(pDC, i, figure.apt, figure.nCount, figure.bBezier, FALSE);
}

void ArrowPaintSteps::Line(QPainter* pDC, int i, const ArrowFigure& figure)
{
    const ObjectRecord& rec = Doc().m_pObjects[i];
    DrawStyledLine(pDC, figure.Code(), figure.apt, CLR_NONE_VALUE, rec.crLine, rec.nLineStyle,
                   rec.nLineCap, rec.nLineJoin, rec.nLineWidth, 0, 1);
}

void ArrowPaintSteps::Numbers(QPainter* pDC, const POINT aptNumber[4])
{
    const QFont oldFont = pDC->font();
    const QPen oldPen = pDC->pen();

    QFont font(QStringLiteral("Meiryo UI"));
    const int nDpi = pDC->device() ? pDC->device()->logicalDpiY() : 96;
    font.setPixelSize(std::max(1, PointsToPixels(8, nDpi)));
    font.setBold(false);
    font.setItalic(false);
    // Numbers are drawn in one exact colour, like every other mark of the view.
    font.setStyleStrategy(QFont::NoAntialias);
    pDC->setFont(font);
    pDC->setPen(ToColour(kNumberColour));

    const int nAscent = QFontMetrics(font, pDC->device()).ascent();
    for (int k = 0; k < 4; ++k) {
        const POINT& pt = aptNumber[k];
        if (pt.x == -1 && pt.y == -1)
            continue;
        pDC->drawText(QPoint(pt.x, pt.y + nAscent), QString::asprintf("%d", k + 1));
    }

    pDC->setPen(oldPen);
    pDC->setFont(oldFont);
}
