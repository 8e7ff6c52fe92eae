// The canvas document the view benchmarks draw and edit, and the redraw tests compare:
// 1000 objects, nodes of the basic shapes, arrows and polygons, a third of them with texts
// (some vertical, some turned, some in separated rectangles), and every fifth object an
// arc between two nodes (straight, orthogonal, curved and wavy, with arrows): 200 arcs.
#pragma once

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/Records.h"
#include "platform/CrtRandom.h"
#include "platform/Sjis.h"

#include "SampleRecords.h"

#include <cstring>

namespace bench_canvas {

inline const char* const kTexts[] = {"ロゴ", "Logo", "四角形\r\nSquare", "テキストの折り返しと配置", "A\tB", "見出し"};

inline void SetText(ObjectRecord& o, const char* utf8)
{
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(QString::fromUtf8(utf8)));
}

// An arc between nodes a and b, placed on their outlines, with an arrow at its end; now
// and then a label.
inline void MakeArc(int i, int nKind, int a, int b)
{
    sample::MakeArc(i, nKind, a, b, RGB(60, 60, 60), 1 + i % 3, true);
    ObjectRecord& o = theApp.m_pObjects[i];
    o.nLineStyle = (i % 15 == 4) ? 2 : LINE_SOLID;
    o.nFontSize = 9;
    o.aArcEnd[1] = ArcEnd{ARCEND_ARROW, 3, 2, 15780518u, 8388608u, 1, 0};
    if (i % 45 == 4)
        SetText(o, "ラベル");
}

// 1000 objects: nodes of the basic shapes, arrows and polygons, a third of them with
// texts (some vertical, some turned, some in separated rectangles), and every fifth
// object an arc between two nodes (straight, orthogonal, curved and wavy, with arrows).
inline void MakeDocument()
{
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    theApp.m_docHeader.nGrid = 1;
    const int shapes[] = {SHAPE_RECT, SHAPE_ELLIPSE, SHAPE_POLYGON, SHAPE_STAR, SHAPE_ARROW, SHAPE_RECT,
                          SHAPE_DOUBLE_ARROW};
    CrtSrand(2024);
    const int count = 1000;
    const int arcKinds[] = {ARC_STRAIGHT, ARC_HPARALLEL, ARC_H2POINT, ARC_CURVE1, ARC_V1POINT, ARC_WAVE, ARC_CURVE2};
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 4) {
            // Every fifth object an arc between two earlier nodes.
            MakeArc(i, arcKinds[(i / 5) % 7], i - 1, i - 3);
            continue;
        }
        // One draw after another, in this order (the document stays the same).
        const int shape = shapes[i % 7];
        const int x = 40 + CrtRand() % 920;
        const int y = 40 + CrtRand() % 420;
        const int halfW = 15 + CrtRand() % 40;
        const int halfH = 15 + CrtRand() % 30;
        const double angle = (i % 5 == 0) ? (CrtRand() % 628) / 100.0 : 0.0;
        const int red = CrtRand() % 256;
        const int green = CrtRand() % 256;
        const int blue = CrtRand() % 256;
        sample::MakeNode(i, shape, x, y, halfW, halfH, RGB(red, green, blue), shape == SHAPE_STAR ? 5 : 6);
        ObjectRecord& o = theApp.m_pObjects[i];
        o.dAngle = angle;
        o.crLine = RGB(20, 20, 80);
        o.nLineWidth = 1 + i % 2;
        o.crText = 0;
        o.nFontSize = 9 + i % 4;
        o.bWordWrap = TRUE;
        std::strcpy(o.szFontName, (i % 2) ? "Meiryo UI" : "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E");
        if (i % 3 == 0) {
            SetText(o, kTexts[(i / 3) % 6]);
            o.nTextDirection = (i % 27 == 0) ? TEXTDIR_VERTICAL : TEXTDIR_HORIZONTAL;
            o.bTextRotate = (i % 15 == 0);
            if (i % 33 == 0) {
                o.bTextSeparate = TRUE;
                o.bTextLink = TRUE;
                o.rcText = {o.xCenter + 30, o.yCenter - 10, o.xCenter + 110, o.yCenter + 20};
                o.crTextRectFill = RGB(255, 255, 224);
                o.crTextRectLine = RGB(128, 128, 0);
                o.nTextRectLineWidth = 1;
            }
        }
    }
    theApp.m_docHeader.nObjectCount = count;
}

// Shadows on every eleventh node, wide lines and arrow ends on every eleventh arc: what
// reaches past the outlines.
inline void AddReachingDecorations()
{
    for (int i = 1; i < 1000; i += 11) {
        ObjectRecord& o = theApp.m_pObjects[i];
        if (o.nKind == OBJ_NODE) {
            o.crShadow = RGB(90, 90, 90);
            o.nShadowDx = 12;
            o.nShadowDy = 9;
        } else if (o.nKind == OBJ_ARC) {
            o.nLineWidth = 9;
            o.aArcEnd[0] = ArcEnd{ARCEND_ARROW, 20, 12, RGB(200, 0, 0), 0, 2, 0};
        }
    }
}

} // namespace bench_canvas
