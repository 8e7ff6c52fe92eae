#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunTransformCommand(int)
{
    return FALSE;
}
