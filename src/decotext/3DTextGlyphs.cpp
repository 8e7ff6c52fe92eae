// The glyph outline of the current letter: fetched from the font of the layout, converted
// into closed cubic contours, filled as the letter body, stroked in red as the rim mask
// and stroked with the object's letter outline.
#include "decotext/3DText.h"

#include "document/DocTables.h"
#include "graphics/FigurePath.h"
#include "graphics/StyledLine.h"
#include "platform/GlyphSource.h"
#include "platform/MessageBox.h"
#include "plus/GlyphSegments.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Each contour of the list (3k + 1 points closed on its first, followed by two more
// copies of its last point) in turn.
template <typename Fn>
void ForEachContour(const std::vector<POINT>& pts, Fn fn)
{
    const int n = static_cast<int>(pts.size());
    int start = 0;
    while (start + 3 < n) {
        const POINT first = pts[start];
        int end = -1;
        for (int i = start + 3; i + 2 < n; i += 3) {
            const bool same = [&] {
                for (int k = 0; k < 3; ++k)
                    if (pts[i + k].x != first.x || pts[i + k].y != first.y)
                        return false;
                return true;
            }();
            if (same) {
                end = i;
                break;
            }
        }
        if (end < 0)
            return;
        fn(pts.data() + start, end - start + 1);
        start = end + 3;
    }
}

// The contours moved by (dx, dy) as one path, filled by the alternate rule.
QPainterPath GlyphPath(const std::vector<POINT>& pts, int dx, int dy)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    ForEachContour(pts, [&](const POINT* apt, int n) {
        QPainterPath figure = BezierFigure(apt, n);
        figure.closeSubpath();
        path.addPath(figure.translated(dx, dy));
    });
    return path;
}

// Strokes every contour moved by (dx, dy) with the styled line.
void StrokeContours(QPainter* pDC, const std::vector<POINT>& pts, int dx, int dy, COLORREF colour, int nStyle,
                    int nCap, int nJoin, int nWidth)
{
    std::vector<POINT> moved;
    ForEachContour(pts, [&](const POINT* apt, int n) {
        moved.assign(apt, apt + n);
        for (POINT& p : moved) {
            p.x += dx;
            p.y += dy;
        }
        DrawStyledLine(pDC, -n, moved.data(), CLR_NONE_VALUE, colour, nStyle, nCap, nJoin, nWidth, 0, FALSE);
    });
}

} // namespace

BOOL C3DText::GetGlyphOutline(int code)
{
    m_glyphPoints.clear();
    m_nGlyphContours = 0;
    GlyphSource::GlyphFont font;
    font.strFace = m_font.face;
    font.nPoints = m_font.nPoints;
    font.bBold = m_font.bBold;
    font.bItalic = m_font.bItalic;
    font.dAngle = m_font.dAngle;
    const QByteArray records = GlyphSource::NativeOutline(font, code);
    if (records.isEmpty())
        return FALSE;
    return ConvertNativeOutline(static_cast<int>(records.size()), reinterpret_cast<const uint8_t*>(records.constData()));
}

BOOL C3DText::ConvertNativeOutline(int size, const uint8_t* data)
{
    switch (ConvertGlyphRecords(data, size, m_glyphPoints, m_nGlyphContours)) {
    case GlyphConversion::OpenContour:
        ShowMessage(30079, nullptr, QString(), MB_ICONINFORMATION);
        break;
    case GlyphConversion::BadPointCount:
        ShowMessage(30080, nullptr, QString(), MB_ICONINFORMATION);
        break;
    case GlyphConversion::Done:
        break;
    }
    return TRUE;
}

BOOL C3DText::GlyphBox(int& left, int& top, int& width, int& height) const
{
    if (m_glyphPoints.empty())
        return FALSE;
    int minX = m_glyphPoints[0].x, maxX = minX, minY = m_glyphPoints[0].y, maxY = minY;
    for (const POINT& p : m_glyphPoints) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    left = minX;
    top = minY;
    width = maxX - minX;
    height = maxY - minY;
    return TRUE;
}

void C3DText::ShiftGlyph(int dx, int dy)
{
    for (POINT& p : m_glyphPoints) {
        p.x += dx;
        p.y += dy;
    }
}

void C3DText::FillGlyph(QPainter* pDC, COLORREF colour, int dx, int dy)
{
    if (m_glyphPoints.empty())
        return;
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(Qt::NoPen);
    pDC->fillPath(GlyphPath(m_glyphPoints, dx, dy), QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    pDC->restore();
}

BOOL C3DText::DrawRimMask(int n, int cellW, int cellH, int dx, int dy)
{
    if (m_glyphPoints.empty() || !m_work4.Create(QImage::Format_RGB32, cellW, cellH))
        return FALSE;
    // Only the pure red pixels count; the rest is made black so that the mask is the
    // same at every build.
    m_work4.Bitmap()->fill(Qt::black);
    const int rim = std::clamp(Doc().m_pObjects[n].anParam[3], 0, 10);
    StrokeContours(m_work4.DC(), m_glyphPoints, dx, dy, 0x0000FF, LINE_SOLID, LINECAP_SQUARE, LINEJOIN_ROUND, 4 * rim + 2);
    m_mask = DibBuffer::FromImage(*m_work4.Bitmap(), 32);
    return !m_mask.IsNull();
}

void C3DText::DrawGlyphOutline(int n, QPainter* pDC, int x, int y, int pad)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    StrokeContours(pDC, m_glyphPoints, x + pad, y + pad, o.crTextRectLine, o.nTextRectLineStyle, o.nLineCap,
                   o.nLineJoin, o.nTextRectLineWidth);
}
