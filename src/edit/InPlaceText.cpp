#include "edit/InPlaceText.h"

#include "graphics/CanvasClamps.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "platform/Sjis.h"
#include "shapes/ObjectText.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A rectangle with each of left, top, width and height taken through scale, the
// right and bottom edges added back: how the drawing zooms a rectangle and how the
// editor's rectangle returns to the canvas.
template <typename Scale>
RECT ScaledRect(const RECT& rc, Scale scale)
{
    const int left = scale(rc.left);
    const int top = scale(rc.top);
    const int width = scale(SaturateToInt(static_cast<int64_t>(rc.right) - rc.left));
    const int height = scale(SaturateToInt(static_cast<int64_t>(rc.bottom) - rc.top));
    return RECT{left, top, SaturateToInt(static_cast<int64_t>(left) + width),
                SaturateToInt(static_cast<int64_t>(top) + height)};
}

RECT ZoomedRect(const RECT& rc, float zoom)
{
    return ScaledRect(rc, [zoom](int v) { return ZoomedValue(v, zoom); });
}

} // namespace

QByteArray FieldText(const ObjectRecord& o)
{
    return QByteArray(o.szText, static_cast<int>(strnlen(o.szText, sizeof o.szText)));
}

RECT InPlaceEditRect(int n)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const float zoom = Doc().m_docHeader.fZoom;
    RECT rc{};
    if (o.bTextSeparate) {
        rc = ZoomedRect(o.rcText, zoom);
    } else if (o.nKind == OBJ_NODE) {
        rc = GetObjectRect(n, FALSE);
    } else {
        const RECT sized = ZoomedRect(o.rcText, zoom);
        const int w = std::max(100, SaturateToInt(static_cast<int64_t>(sized.right) - sized.left));
        const int h = std::max(100, SaturateToInt(static_cast<int64_t>(sized.bottom) - sized.top));
        const POINT a = GetObjectAnchor(n, FALSE);
        rc.left = SaturateToInt(static_cast<int64_t>(a.x) - w / 2);
        rc.top = SaturateToInt(static_cast<int64_t>(a.y) - h / 2);
        rc.right = SaturateToInt(static_cast<int64_t>(rc.left) + w);
        rc.bottom = SaturateToInt(static_cast<int64_t>(rc.top) + h);
    }
    rc.bottom = SaturateToInt(static_cast<int64_t>(rc.bottom) + 5);
    return rc;
}

RECT DragEditRect(const RECT& rc, int k, POINT P, int nMaxRight, int nMaxBottom)
{
    RECT r = rc;
    // The edges each handle carries: its corner's two, or its side's one. A moved edge
    // stays on the canvas and 10 pixels short of the opposite edge.
    if (k == 0 || k == 3 || k == 7)
        r.left = std::min(std::max(P.x, 0), SaturateToInt(static_cast<int64_t>(r.right) - 10));
    if (k == 0 || k == 1 || k == 4)
        r.top = std::min(std::max(P.y, 0), SaturateToInt(static_cast<int64_t>(r.bottom) - 10));
    if (k == 1 || k == 2 || k == 5)
        r.right = std::max(std::min(P.x, nMaxRight), SaturateToInt(static_cast<int64_t>(r.left) + 10));
    if (k == 2 || k == 3 || k == 6)
        r.bottom = std::max(std::min(P.y, nMaxBottom), SaturateToInt(static_cast<int64_t>(r.top) + 10));
    // The edges it did not move may lie off the canvas (an object reaching past it).
    r.left = std::max(0, r.left);
    r.top = std::max(0, r.top);
    r.right = std::max(std::min(r.right, nMaxRight), SaturateToInt(static_cast<int64_t>(r.left) + 10));
    r.bottom = std::max(std::min(r.bottom, nMaxBottom), SaturateToInt(static_cast<int64_t>(r.top) + 10));
    return r;
}

RECT UnzoomedEditRect(const RECT& rc, float fZoom)
{
    return ScaledRect(rc, [fZoom](int v) { return TruncToInt(static_cast<float>(v) / fZoom); });
}

QString EditorTextOf(const ObjectRecord& o)
{
    return EditorTextOf(FieldText(o));
}

QString EditorTextOf(const QByteArray& stored)
{
    QString text = Sjis::ToUnicode(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QByteArray StoredTextOf(const QString& editorText)
{
    // The editor may hand paragraph separators for its line breaks.
    QString text = editorText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return Sjis::FromUnicode(text.split(QLatin1Char('\n')).join(QStringLiteral("\r\n")));
}

bool InPlaceTextDiffers(const ObjectRecord& o, const QByteArray& text)
{
    return text != FieldText(o);
}

bool StoreInPlaceText(CDocTables& doc, int n, const QByteArray& text, const RECT& rcEdit)
{
    ObjectRecord& o = doc.m_pObjects[n];
    const bool changed = InPlaceTextDiffers(o, text);
    if (changed) {
        const bool arcGetsText = o.nKind == OBJ_ARC && o.szText[0] == '\0';
        Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::Cut(text, MAX_TEXT_BYTES));
        if (text.isEmpty())
            o.bTextSeparate = FALSE;
        else if (arcGetsText)
            o.bTextSeparate = TRUE;
    }
    if (o.bTextSeparate)
        o.rcText = UnzoomedEditRect(rcEdit, doc.m_docHeader.fZoom);
    doc.m_pObjectWork[n].nTextLines = 0;
    return changed;
}

namespace {

// A byte counter "n / 300" in the given frame, marked when over the limit.
QString CountText(const char* pszFormat, int nBytes)
{
    QString text = QString::fromUtf8(pszFormat).arg(nBytes).arg(MAX_TEXT_BYTES);
    if (nBytes > MAX_TEXT_BYTES)
        text += QString::fromUtf8(" ≪文字数超過≫");
    return text;
}

} // namespace

QString InputCountText(int nBytes)
{
    return CountText("入力文字数 : %1 / %2", nBytes);
}

QString DialogCountText(int nBytes)
{
    return CountText("(%1 / %2)", nBytes);
}

COLORREF InPlaceEditBackground(const CDocTables& doc, int n)
{
    const ObjectRecord& o = doc.m_pObjects[n];
    COLORREF back = CLR_NONE_VALUE;
    if (o.bTextSeparate)
        back = o.crTextRectFill;
    else if (o.fillFace.nFillKind != FILL_NONE)
        back = o.fillFace.crFill;
    return back == CLR_NONE_VALUE ? doc.m_docHeader.crBk : back;
}

int InPlaceEditFontPixels(int nFontSize, float fZoom, int nDpiY)
{
    const int64_t points = TruncToInt(static_cast<float>(nFontSize) * fZoom);
    const int64_t product = points * nDpiY;
    // Half away from zero, as the desktop's multiply-divide rounds.
    const int64_t rounded = (std::llabs(product) + 36) / 72;
    return SaturateToInt(product < 0 ? -rounded : rounded);
}
