#include "plus/ObjEditFigure.h"

BOOL CObjEditFigure::RunSelectionKeyCommand(int)
{
    return FALSE;
}
