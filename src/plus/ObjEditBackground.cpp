#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunBackgroundCommand(int)
{
    return FALSE;
}

void CObjEditFigure::OnDropFiles(const QStringList&) {}

void CObjEditFigure::TrimBkImage(const QRect&) {}

void CObjEditFigure::SetPaletteColor(int nIndex, COLORREF crColor)
{
    if (nIndex >= 0 && nIndex < 7)
        m_crPalette[nIndex] = crColor;
    RedrawCanvas();
}
