// A typed character turned into blocks of the plus-object figure: its outline from the
// font, every contour a closed cubic block, the whole scaled into the grid's top-left
// 250 x 250.
#include "plus/ObjEditFigure.h"

#include "plus/CharDlg.h"
#include "plus/GlyphSegments.h"
#include "platform/GlyphSource.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"

#include <algorithm>

namespace {

constexpr int ID_SET_CHARACTER = 1023;
// The em of an imported character, in points: large enough that rounding to whole
// pixels keeps the curves smooth before they are scaled into the grid.
constexpr int GLYPH_POINT_SIZE = 200;
// The imported character spans 0..GLYPH_SPAN on both axes.
constexpr int GLYPH_SPAN = 249;

BOOL RunCharDlg(QWidget* pParent, QString& strText, QString& strFont, BOOL& bBold, BOOL& bItalic)
{
    CCharDlg dlg(pParent);
    if (dlg.exec() != QDialog::Accepted)
        return FALSE;
    strText = dlg.m_strText;
    strFont = dlg.m_strFont;
    bBold = dlg.m_bBold;
    bItalic = dlg.m_bItalic;
    return TRUE;
}

// The CP932 code of the text's first character, or -1 when it has none there.
int FirstCharacterCode(const QString& strText)
{
    if (strText.isEmpty())
        return -1;
    const int length = strText.front().isHighSurrogate() ? 2 : 1;
    const QString first = strText.left(length);
    const QByteArray bytes = Sjis::FromUnicode(first);
    if (bytes.isEmpty())
        return -1;
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const bool bDouble = Sjis::IsLeadByte(b0) && bytes.size() >= 2;
    const int code = bDouble ? b0 * 256 + static_cast<unsigned char>(bytes[1]) : b0;
    // A character CP932 cannot hold comes back as another one: import nothing rather
    // than the wrong letter.
    if (Sjis::ToUnicode(bytes.left(bDouble ? 2 : 1)) != first)
        return -1;
    return code;
}

// v scaled from lo..hi into 0..GLYPH_SPAN; a zero extent maps to 0.
int ScaleIntoSpan(int v, int lo, int hi)
{
    return hi > lo ? int(qint64(v - lo) * GLYPH_SPAN / (hi - lo)) : 0;
}

} // namespace

BOOL (*CObjEditFigure::s_pfnAskCharacter)(QWidget*, QString&, QString&, BOOL&, BOOL&) = &RunCharDlg;

BOOL CObjEditFigure::RunGlyphCommand(int nID)
{
    if (nID != ID_SET_CHARACTER)
        return FALSE;
    OnSetCharacter();
    return TRUE;
}

BOOL CObjEditFigure::OnSetCharacter()
{
    QString strText;
    if (!s_pfnAskCharacter(m_pOwner, strText, m_strCharFont, m_bCharBold, m_bCharItalic))
        return FALSE;
    const int nOld = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    const int n = AddGlyphBlocks(strText);
    if (n == 0)
        return FALSE;
    // No undo step: the import is undone by deleting its blocks.
    m_abSelected[nOld] = TRUE;
    m_nMainPoint = nOld;
    m_nPoints = n;
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
    return TRUE;
}

int CObjEditFigure::AddGlyphBlocks(const QString& strText)
{
    const int nCode = FirstCharacterCode(strText);
    if (nCode < 0 || !ImportGlyph(nCode))
        return 0;
    return PlaceGlyphPoints();
}

int CObjEditFigure::PlaceGlyphPoints()
{
    if (m_nGlyphCount <= 0)
        return 0;
    const int nPoints = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    if (nPoints + m_nGlyphCount >= MAX_PLUS_POINTS) {
        ShowMessage(30070, m_pOwner,
                    QStringLiteral("(現在点数 %1 + 文字の点数%2) >= %3(max)\n")
                        .arg(nPoints)
                        .arg(m_nGlyphCount)
                        .arg(MAX_PLUS_POINTS),
                    MB_ICONERROR);
        return 0;
    }
    // Every other way of adding a block stops at 30: so does a character of many contours.
    if (CountBlocks() + m_nGlyphContours > MAX_PLUS_BLOCKS) {
        ShowMessage(30326, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    const auto glyph = m_pGlyphPoints.begin();
    const auto end = glyph + m_nGlyphCount;
    const auto [minX, maxX] = std::minmax_element(glyph, end, [](const POINT& a, const POINT& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(glyph, end, [](const POINT& a, const POINT& b) { return a.y < b.y; });
    const int x0 = minX->x, x1 = maxX->x, y0 = minY->y, y1 = maxY->y;
    for (int i = 0; i < m_nGlyphCount; ++i) {
        const POINT& g = m_pGlyphPoints[i];
        m_ptPoints[nPoints + i] = {ScaleIntoSpan(g.x, x0, x1), ScaleIntoSpan(g.y, y0, y1)};
    }
    return nPoints + m_nGlyphCount;
}

BOOL CObjEditFigure::ImportGlyph(int nCode)
{
    GlyphSource::GlyphFont font;
    font.strFace = m_strCharFont;
    font.nPoints = GLYPH_POINT_SIZE;
    font.bBold = m_bCharBold;
    font.bItalic = m_bCharItalic;
    const QByteArray records = GlyphSource::NativeOutline(font, nCode);
    if (records.isEmpty())
        return FALSE;
    return ConvertGlyphOutline(records);
}

BOOL CObjEditFigure::ConvertGlyphOutline(const QByteArray& records)
{
    m_pGlyphPoints.clear();
    m_nGlyphCount = 0;
    m_nGlyphContours = 0;
    const GlyphConversion result =
        ConvertGlyphRecords(reinterpret_cast<const uint8_t*>(records.constData()),
                            int(records.size()), m_pGlyphPoints, m_nGlyphContours);
    m_nGlyphCount = int(m_pGlyphPoints.size());
    if (result == GlyphConversion::OpenContour)
        ShowMessage(30079, m_pOwner, QString(), MB_ICONINFORMATION);
    else if (result == GlyphConversion::BadPointCount)
        ShowMessage(30080, m_pOwner, QString(), MB_ICONINFORMATION);
    return TRUE;
}
