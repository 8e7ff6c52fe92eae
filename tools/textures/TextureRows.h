// The twenty rows of the texture atlas, twenty textures each.
#pragma once

#include <QImage>

#include <vector>

namespace rows {

using Row = std::vector<QImage>;

// Row is a plain vector, so the compiler does not check that a row holds twenty textures.
Row Wood();          // 0
Row Marble();        // 1
Row Stone();         // 2
Row Paper();         // 3
Row Cloth();         // 4
Row Leather();       // 5
Row Metal();         // 6
Row Water();         // 7
Row Nature();        // 8
Row Bricks();        // 9
Row Checks();        // 10
Row Stripes();       // 11
Row Dots();          // 12
Row Geometric();     // 13
Row Japanese();      // 14
Row Motifs();        // 15
Row Shiny();         // 16
Row Abstract();      // 17
Row Materials();     // 18
Row Tech();          // 19

// Has the same type as a single Row, so the two can be mixed up unnoticed; 20 rows of 20 make 400
// images.
std::vector<QImage> AllTextures();

} // namespace rows
