#include "document/DocumentPictures.h"

#include "platform/PictureBudget.h"

#include <set>

qint64 DocumentPictureBytes(const CDocTables& doc)
{
    std::set<const Picture*> counted;
    qint64 n = 0;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        const Picture* picture = doc.GetPicture(doc.m_pObjects[i].pPicture);
        if (picture && counted.insert(picture).second)
            n += PictureBytes(picture);
    }
    return n;
}
