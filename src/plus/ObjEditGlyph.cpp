#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunGlyphCommand(int)
{
    return FALSE;
}
