// Collects the twenty rows in atlas order.
#include "TextureRows.h"

namespace rows {

std::vector<QImage> AllTextures()
{
    std::vector<QImage> all;
    for (auto make : {Wood, Marble, Stone, Paper, Cloth, Leather, Metal, Water, Nature, Bricks,
                      Checks, Stripes, Dots, Geometric, Japanese, Motifs, Shiny, Abstract,
                      Materials, Tech}) {
        Row r = make();
        while (r.size() < 20) // a short row would shift every later texture code
            r.push_back(QImage());
        r.resize(20);
        for (QImage& img : r)
            all.push_back(img);
    }
    return all;
}

} // namespace rows
