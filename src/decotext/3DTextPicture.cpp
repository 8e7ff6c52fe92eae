// The picture of a decorated text, made from its record. The rendering comes with the
// decorated text's own subsystem; until then the old picture stays.
#include "decotext/3DText.h"

BOOL C3DText::Make3DText(int /*n*/)
{
    return FALSE;
}
