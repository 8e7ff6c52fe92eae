// The sample document: a row of basic shapes with texts, arrows, solids and balloons, more
// shapes with a vertical text, a plus object, a textured fill, a separate text rectangle and
// a shadow, joined by arcs of several kinds. Used by the sample-document tool and the
// manuals' screenshots.
#include "SampleDocument.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/InsertTools.h"
#include "document/Records.h"
#include "edit/InsertDefaults.h"
#include "platform/Sjis.h"
#include "plus/PlusTemplates.h"
#include "SampleRecords.h"

#include <cstring>

namespace {

const char* const kGothic = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E"; // ＭＳ ゴシック

void SetText(ObjectRecord& o, const char* utf8)
{
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(QString::fromUtf8(utf8)));
}

int AddNode(int nShape, int x, int y, int halfW, int halfH, COLORREF fill, const char* text = nullptr,
            int vertices = 0)
{
    const int i = theApp.m_docHeader.nObjectCount++;
    sample::MakeNode(i, nShape, x, y, halfW, halfH, fill, vertices);
    ObjectRecord& o = theApp.m_pObjects[i];
    // The text rectangle a node inserted in the editor gets: separating the text shows it there.
    o.rcText = DefaultTextRect(o, x, y, TOOL_EDIT);
    if (text)
        SetText(o, text);
    return i;
}

int AddArc(int nKind, int from, int to, COLORREF colour, int width, bool arrow, POINT freeStart = {0, 0},
           POINT freeEnd = {0, 0})
{
    const int i = theApp.m_docHeader.nObjectCount++;
    sample::MakeArc(i, nKind, from, to, colour, width, arrow, freeStart, freeEnd);
    return i;
}

} // namespace

void sample::MakeSampleDocument(float zoom, int grid)
{
    DocHeader& h = theApp.m_docHeader;
    CCorvinDoc::ApplyNewDocumentHeader(h);
    h.fZoom = zoom;
    h.nGrid = grid;
    LoadBuiltInPlusObjects();

    // Row 1: the basic shapes with texts.
    const int title = AddNode(SHAPE_RECT, 500, 38, 220, 24, RGB(250, 240, 200), "Tessaline サンプル");
    theApp.m_pObjects[title].nFontSize = 16;
    theApp.m_pObjects[title].bBold = TRUE;
    const int rect = AddNode(SHAPE_RECT, 90, 130, 60, 35, RGB(180, 210, 250), "四角形");
    const int ellipse = AddNode(SHAPE_ELLIPSE, 240, 130, 60, 35, RGB(250, 200, 200), "楕円 Ellipse");
    const int polygon = AddNode(SHAPE_POLYGON, 390, 130, 45, 45, RGB(200, 240, 200), "六角", 6);
    const int star = AddNode(SHAPE_STAR, 530, 130, 45, 45, RGB(255, 230, 120), nullptr, 5);
    const int memo = AddNode(SHAPE_MEMO, 670, 130, 55, 40, RGB(255, 255, 210), "メモ\r\n二行目");
    const int button = AddNode(SHAPE_BUTTON, 820, 130, 65, 28, RGB(120, 170, 230), "ボタン");
    theApp.m_pObjects[button].crText = RGB(255, 255, 255);
    std::strcpy(theApp.m_pObjects[memo].szFontName, kGothic);

    // Row 2: arrows, solids and balloons, some turned.
    AddNode(SHAPE_ARROW, 90, 260, 60, 30, RGB(240, 160, 100), "右へ");
    const int cube = AddNode(SHAPE_CUBE, 240, 260, 55, 40, RGB(170, 200, 170), "立方体");
    const int db = AddNode(SHAPE_DATABASE, 390, 260, 45, 45, RGB(200, 200, 240), "DB");
    const int turned = AddNode(SHAPE_PARALLELOGRAM, 530, 260, 60, 30, RGB(230, 200, 250), "回転");
    theApp.m_pObjects[turned].dAngle = 0.35;
    theApp.m_pObjects[turned].bTextRotate = TRUE;
    const int balloon = AddNode(SHAPE_BALLOON, 690, 250, 70, 35, RGB(255, 255, 255), "吹き出しです");
    AddNode(SHAPE_CLOUD_BALLOON, 860, 260, 70, 40, RGB(235, 245, 255), "雲の吹き出し");

    // Row 3: more shapes, a vertical text, a plus object and a textured fill.
    const int vertical = AddNode(SHAPE_RECT, 60, 400, 28, 70, RGB(250, 250, 250), "縦書きの文字");
    theApp.m_pObjects[vertical].nTextDirection = TEXTDIR_VERTICAL;
    const int cross = AddNode(SHAPE_CROSS, 170, 400, 40, 40, RGB(230, 90, 90));
    const int textured = AddNode(SHAPE_ELLIPSE, 300, 400, 60, 45, RGB(0, 0, 0), "テクスチャ");
    theApp.m_pObjects[textured].fillFace.nFillKind = FILL_TEXTURE + 12;
    theApp.m_pObjects[textured].crText = RGB(255, 255, 255);
    theApp.m_pObjects[textured].bBold = TRUE;
    const int plus = AddNode(SHAPE_PLUS_BASE + 3, 440, 400, 50, 50, RGB(120, 200, 160));
    const int separate = AddNode(SHAPE_ELLIPSE, 580, 400, 35, 35, RGB(255, 190, 90), "別枠のテキスト");
    ObjectRecord& s = theApp.m_pObjects[separate];
    s.bTextSeparate = TRUE;
    s.bTextLink = TRUE;
    s.rcText = {630, 430, 760, 470};
    s.crTextRectFill = RGB(255, 255, 224);
    s.crTextRectLine = RGB(128, 128, 0);
    s.nTextRectLineWidth = 1;
    const int shadow = AddNode(SHAPE_RECT, 860, 400, 70, 40, RGB(255, 255, 255), "影付き Shadow");
    theApp.m_pObjects[shadow].crShadow = RGB(120, 120, 120);
    theApp.m_pObjects[shadow].nShadowDx = 6;
    theApp.m_pObjects[shadow].nShadowDy = 6;
    theApp.m_pObjects[shadow].nShadowSize = 100;

    // Arcs between them: straight, orthogonal, curves, a wave and a free line.
    AddArc(ARC_STRAIGHT, rect, ellipse, RGB(30, 30, 30), 2, true);
    AddArc(ARC_V2POINT, ellipse, cube, RGB(0, 100, 200), 2, true);
    AddArc(ARC_H2POINT, polygon, db, RGB(160, 40, 40), 2, false);
    AddArc(ARC_CURVE1, star, balloon, RGB(0, 140, 70), 3, true);
    AddArc(ARC_STRAIGHT, memo, button, RGB(90, 90, 90), 1, true);
    AddArc(ARC_WAVE, cross, textured, RGB(200, 80, 0), 2, false);
    AddArc(ARC_V1POINT, db, plus, RGB(80, 0, 160), 2, true);
    AddArc(ARC_STRAIGHT, -1, shadow, RGB(0, 0, 0), 1, true, {760, 330}, {0, 0});
    AddArc(ARC_STRAIGHT, -1, -1, RGB(0, 160, 160), 4, false, {700, 480}, {980, 480});
    // The stored ends of attached arcs follow the outlines, as after an edit.
    for (int i = 0; i < h.nObjectCount; ++i) {
        if (theApp.m_pObjects[i].nKind == OBJ_NODE)
            theApp.m_nodeSub.MakeNodePoints(i);
    }
    theApp.m_arcSub.RecalcAllArcs();
}
