#include "shapes/ArrowPaintSteps.h"

#include "app/CorvinApp.h"
#include "graphics/CanvasClamps.h"
#include "graphics/StyledLine.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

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

ArrowPaintSteps& ArrowPaintSteps::Current()
{
    return *g_pSteps;
}

ArrowPaintSteps* ArrowPaintSteps::Install(ArrowPaintSteps* pSteps)
{
    ArrowPaintSteps* pPrevious = g_pSteps;
    g_pSteps = pSteps ? pSteps : &g_builtInSteps;
    return pPrevious == &g_builtInSteps ? nullptr : pPrevious;
}

void ArrowPaintSteps::CutOut(QPainter*, int, const ArrowFigure*, int)
{
    // Cut-out drawing belongs to the node's shared cut-out painter; until it is in
    // place a cut-out arrow paints nothing.
}

RECT ArrowPaintSteps::ShadowBox(int i)
{
    // The view's turned bounding rectangle takes over with the shared shadow painter;
    // until then nothing reads this box.
    return GetObjectRect(i, FALSE);
}

void ArrowPaintSteps::Shadow(QPainter*, int, const RECT&, const ArrowFigure&)
{
    // The drop shadow belongs to the shared shadow painter; none until it is in place.
}

void ArrowPaintSteps::Fill(QPainter* pDC, int i, const ArrowFigure& figure)
{
    // A plain face colour until the shared fill painter (gradations, textures, random
    // colours) is in place.
    const ObjectRecord& rec = theApp.m_pObjects[i];
    DrawFigurePass(1, pDC, figure.apt, figure.Code(), rec.fillFace.crFill, CLR_NONE_VALUE, DASH_SOLID,
                   0, 0, RECT{});
}

void ArrowPaintSteps::Line(QPainter* pDC, int i, const ArrowFigure& figure)
{
    const ObjectRecord& rec = theApp.m_pObjects[i];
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
