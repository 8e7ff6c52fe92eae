#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunPointCommand(int)
{
    return FALSE;
}
