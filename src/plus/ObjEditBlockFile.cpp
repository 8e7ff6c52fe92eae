#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunBlockFileCommand(int)
{
    return FALSE;
}
