#include "shapes/ArcSub.h"

#include "shapes/ArcSubInternal.h"

using namespace arcsub;

int CArcSub::FindObjectIndex(int nId)
{
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i) {
        if (Doc().m_pObjects[i].nId == nId)
            return i;
    }
    return -1;
}
