// The logo document the view benchmarks draw and edit, and the redraw tests compare: made
// the way logos are, on a canvas of 1600 x 1000 with a gradation background: four
// photographs of 1000 to 2000 pixels a side shown smaller, small icons, decorated texts in
// several styles, plus objects, nodes with texts (some with gradations), texts standing
// alone and connectors between the nodes: 202 objects. A fuller logo document of about 400
// objects (eight photographs of 1500 to 3000 pixels, 40 decorated texts in every style, 30
// plus objects, 80 connectors). And a document of 20 pictures of 2000 x 2000 with a few
// nodes, for the undo and redo of large pictures.
#pragma once

#include "CanvasScene.h"

#include "decotext/3DText.h"
#include "document/RecordBuilders.h"
#include "platform/Picture.h"
#include "plus/PlusTemplates.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace bench_logo {

constexpr int kCanvasWidth = 1600;
constexpr int kCanvasHeight = 1000;

// A photograph-like picture: smooth colour fields (sky, ground, a sun) with fine noise,
// which JPEG keeps as a photograph's bytes. The same pixels every time.
inline QImage Photograph(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    uint32_t state = 2463534242u + static_cast<uint32_t>(seed) * 7919u;
    const int sunX = w * (2 + seed % 5) / 8;
    const int sunY = h / 4;
    const int sunR = h / 7;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const bool ground = y > h * 3 / 5 + (seed * 37) % (h / 10);
        for (int x = 0; x < w; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = static_cast<int>(state & 31) - 16;
            int r, g, b;
            if (ground) {
                r = 60 + 80 * x / w + (seed * 20) % 60;
                g = 110 + 60 * y / h;
                b = 40 + 30 * (x ^ y) / (w + h);
            } else {
                r = 90 + 120 * y / h;
                g = 140 + 80 * y / h;
                b = 230 - 40 * y / h;
            }
            const int dx = x - sunX;
            const int dy = y - sunY;
            if (dx * dx + dy * dy < sunR * sunR) {
                r = 255;
                g = 230;
                b = 150;
            }
            line[x] = qRgb(std::clamp(r + noise, 0, 255), std::clamp(g + noise, 0, 255), std::clamp(b + noise, 0, 255));
        }
    }
    return img;
}

// A small icon: a coloured disc with a white mark on a see-through ground, as a PNG.
inline QImage Icon(int k)
{
    QImage img(48, 48, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((k * 47) % 360, 200, 220));
    p.drawEllipse(QRect(2, 2, 44, 44));
    p.setBrush(Qt::white);
    if (k % 3 == 0)
        p.drawRect(QRect(16, 16, 16, 16));
    else if (k % 3 == 1)
        p.drawEllipse(QRect(14, 14, 20, 20));
    else
        p.drawPolygon(QPolygon({QPoint(24, 10), QPoint(38, 36), QPoint(10, 36)}));
    return img;
}

// The encoded pictures, made once: photographs as JPEG, icons as PNG.
inline const std::vector<std::shared_ptr<Picture>>& Photographs()
{
    static const std::vector<std::shared_ptr<Picture>> pictures = [] {
        const std::array<QSize, 4> sizes = {QSize(1600, 1200), QSize(2000, 1300), QSize(1200, 1600), QSize(1000, 1000)};
        std::vector<std::shared_ptr<Picture>> made;
        for (int k = 0; k < static_cast<int>(sizes.size()); ++k)
            made.push_back(Picture::FromImage(Photograph(sizes[k].width(), sizes[k].height(), k), Picture::Format::Jpeg, 85));
        return made;
    }();
    return pictures;
}

inline const std::vector<std::shared_ptr<Picture>>& Icons()
{
    static const std::vector<std::shared_ptr<Picture>> pictures = [] {
        std::vector<std::shared_ptr<Picture>> made;
        for (int k = 0; k < 6; ++k)
            made.push_back(Picture::FromImage(Icon(k), Picture::Format::Png));
        return made;
    }();
    return pictures;
}

// A fresh document of the header's defaults on the canvas, every slot blank, no picture.
inline void StartDocument(int width, int height)
{
    theApp.ReleasePictures();
    std::memset(static_cast<void*>(theApp.m_pObjects), 0, sizeof(ObjectRecord) * OBJECT_SLOTS);
    std::memset(static_cast<void*>(theApp.m_pObjectWork), 0, sizeof(ObjectWork) * OBJECT_SLOTS);
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    theApp.m_docHeader.nCanvasWidth = width;
    theApp.m_docHeader.nCanvasHeight = height;
}

inline int NextSlot()
{
    return theApp.m_docHeader.nObjectCount++;
}

inline int AddPicture(const std::shared_ptr<Picture>& picture, int x, int y, int halfW, int halfH)
{
    const int i = NextSlot();
    ObjectRecord& o = theApp.m_pObjects[i];
    MakeBlankNode(o, i + 1, SHAPE_IMAGE, x, y, halfW, halfH);
    o.pPicture = theApp.m_pictures.Add(picture);
    return i;
}

// A decorated text built at the font size, its box the built picture's.
inline int AddDecoText(int nStyle, int nBend, int x, int y, int points, const char* utf8)
{
    const int i = NextSlot();
    ObjectRecord& o = theApp.m_pObjects[i];
    MakeBlankRecord(o, OBJ_TEXT, i + 1);
    DecoText().ApplyPreset(i, -1);
    DecoText().SetStyleDefaults(i, nStyle);
    o.anParam[0] = nStyle;
    o.anParam[26] = nBend;
    o.xCenter = x;
    o.yCenter = y;
    o.nFontSize = points;
    bench_canvas::SetText(o, utf8);
    DecoText().Make3DText(i);
    return i;
}

inline void Gradation(FillSpec& fill, int pattern, COLORREF from, COLORREF to)
{
    fill.nFillKind = FILL_GRADATION;
    fill.nGradePattern = pattern;
    for (int k = 0; k < 17; ++k)
        fill.crGrade[k] = (k % 2) ? from : to;
}

// The k-th node of a logo's diagram made by sample::MakeNode: a line 1 or 2 wide, a
// gradation on every sixth, a text on every second, every tenth turned.
inline void StyleDiagramNode(int i, int k)
{
    ObjectRecord& o = theApp.m_pObjects[i];
    o.nLineWidth = 1 + k % 2;
    if (k % 6 == 0)
        Gradation(o.fillFace, k % 7, RGB(255, 250, 230), RGB(200, 120, 60));
    if (k % 2 == 0)
        bench_canvas::SetText(o, bench_canvas::kTexts[(k / 2) % 6]);
    if (k % 10 == 0)
        o.dAngle = 0.3;
}

// The k-th text standing alone: a frameless, unfilled node of its text only.
inline void AddCaption(int k, int x, int y, int halfW)
{
    const int i = NextSlot();
    sample::MakeNode(i, SHAPE_RECT, x, y, halfW, 10, CLR_NONE_VALUE);
    ObjectRecord& o = theApp.m_pObjects[i];
    o.crLine = CLR_NONE_VALUE;
    o.nFontSize = 10 + k % 3;
    o.bBold = k % 4 == 0;
    bench_canvas::SetText(o, k % 2 ? "ロゴの説明文" : "Logo caption");
}

// A fresh logo document on a gradation background of the pattern, stop k of the colour
// stop(k), the built-in plus objects loaded.
template <typename Stop>
inline void StartLogoDocument(int nPattern, Stop stop)
{
    StartDocument(kCanvasWidth, kCanvasHeight);
    DocHeader& h = theApp.m_docHeader;
    h.nBkKind = 2;
    h.nBkGradePattern = nPattern;
    for (int k = 0; k < 17; ++k)
        h.crBkGrade[k] = stop(k);
    if (h.nPlusObjectCount == 0)
        LoadBuiltInPlusObjects();
}

// The logo document (see the top of the file).
inline void MakeDocument()
{
    StartLogoDocument(3, [](int k) { return RGB(230 - k * 4, 236 - k * 2, 250); });
    const DocHeader& h = theApp.m_docHeader;
    CrtSrand(66);

    // The photographs, shown at a fifth to a tenth of their size.
    const auto& photos = Photographs();
    AddPicture(photos[0], 260, 220, 200, 150);
    AddPicture(photos[1], 1330, 230, 220, 143);
    AddPicture(photos[2], 240, 740, 150, 200);
    AddPicture(photos[3], 1380, 760, 150, 150);
    // The decorated texts: a title, subtitles and slogans in several styles, one bent.
    const int styles[] = {TEXTSTYLE_WHITE_TOP, TEXTSTYLE_METAL, TEXTSTYLE_CRYSTAL, TEXTSTYLE_EMBROIDERY,
                          TEXTSTYLE_SHINE,     TEXTSTYLE_PLASTIC, TEXTSTYLE_EDGED,  TEXTSTYLE_FLAT_TOP,
                          TEXTSTYLE_ICE,       TEXTSTYLE_SUNKEN,  TEXTSTYLE_VOLUME, TEXTSTYLE_DARK_TOP};
    const char* const words[] = {"Tessaline", "ロゴ", "春夏秋冬", "Design", "花と風景", "Studio"};
    AddDecoText(TEXTSTYLE_WHITE_TOP, 0, 800, 110, 48, "Tessaline ロゴ工房");
    for (int k = 1; k < 12; ++k) {
        const int x = 520 + (k % 4) * 190;
        const int y = 330 + (k / 4) * 200;
        AddDecoText(styles[k], k == 5 ? 40 : 0, x, y, 24 + (k % 3) * 4, words[k % 6]);
    }
    // The plus objects.
    const int plusCount = h.nPlusObjectCount;
    for (int k = 0; k < 12; ++k) {
        const int i = NextSlot();
        const int x = 90 + (k % 6) * 60;
        const int y = 430 + (k / 6) * 70;
        sample::MakeNode(i, SHAPE_PLUS_BASE + (plusCount > 0 ? (k * 7) % plusCount : 0), x, y, 26, 26,
                         RGB(120 + k * 10, 200 - k * 8, 160));
        // Half of them in the template's own colours.
        if (k % 2 == 0)
            theApp.m_pObjects[i].fillFace.nFillKind = FILL_PLUS_COLOURS;
    }
    // The icons in rows along the bottom and the right side.
    const auto& icons = Icons();
    for (int k = 0; k < 24; ++k) {
        const int x = k < 16 ? 480 + k * 50 : 1560;
        const int y = k < 16 ? 960 : 420 + (k - 16) * 50;
        AddPicture(icons[k % icons.size()], x, y, 16, 16);
    }
    // Nodes with texts, a gradation now and then, and texts standing alone.
    const int shapes[] = {SHAPE_RECT, SHAPE_ELLIPSE, SHAPE_POLYGON, SHAPE_STAR, SHAPE_ARROW, SHAPE_BUTTON, SHAPE_MEMO};
    const int firstNode = h.nObjectCount;
    for (int k = 0; k < 90; ++k) {
        const int i = NextSlot();
        const int x = 480 + CrtRand() % 820;
        const int y = 520 + CrtRand() % 380;
        const int shape = shapes[k % 7];
        sample::MakeNode(i, shape, x, y, 18 + CrtRand() % 22, 14 + CrtRand() % 16,
                         RGB(CrtRand() % 256, CrtRand() % 256, CrtRand() % 256), shape == SHAPE_STAR ? 5 : 6);
        StyleDiagramNode(i, k);
    }
    for (int k = 0; k < 20; ++k)
        AddCaption(k, 560 + (k % 5) * 180, 240 + (k / 5) * 22 + (k % 2) * 520, 70);
    // Connectors between the nodes.
    const int arcKinds[] = {ARC_STRAIGHT, ARC_HPARALLEL, ARC_CURVE1, ARC_V1POINT, ARC_H2POINT};
    for (int k = 0; k < 40; ++k) {
        const int i = NextSlot();
        const int a = firstNode + (k * 2) % 90;
        const int b = firstNode + (k * 2 + 3) % 90;
        sample::MakeArc(i, arcKinds[k % 5], a, b, RGB(60, 60, 90), 1 + k % 3, k % 2 == 0);
    }
}

// The fuller logo document (see the top of the file): 402 objects on the gradation.
inline void MakeFullDocument()
{
    StartLogoDocument(5, [](int k) { return RGB(250 - k * 3, 240 - k * 4, 226 + k); });
    const DocHeader& h = theApp.m_docHeader;
    CrtSrand(400);

    // The photographs, made once, shown at an eighth to a fifteenth of their size.
    static const std::vector<std::shared_ptr<Picture>> photos = [] {
        const std::array<QSize, 8> sizes = {QSize(3000, 2000), QSize(2400, 1600), QSize(1500, 2000), QSize(2000, 2000),
                                            QSize(1800, 1500), QSize(1500, 1500), QSize(2600, 1700), QSize(1600, 2400)};
        std::vector<std::shared_ptr<Picture>> made;
        for (int k = 0; k < static_cast<int>(sizes.size()); ++k)
            made.push_back(Picture::FromImage(Photograph(sizes[k].width(), sizes[k].height(), k + 10),
                                              Picture::Format::Jpeg, 85));
        return made;
    }();
    for (int k = 0; k < 8; ++k) {
        const QSize size = photos[k]->Image().size();
        const int scale = 8 + k;
        AddPicture(photos[k], 200 + (k % 4) * 420, k < 4 ? 200 : 820, size.width() / scale / 2,
                   size.height() / scale / 2);
    }
    // The decorated texts: every style, some bent.
    const char* const words[] = {"Tessaline", "ロゴ", "春夏秋冬", "Design", "花と風景", "Studio", "工房", "Logo"};
    for (int k = 0; k < 40; ++k)
        AddDecoText(1 + k % 15, k % 7 == 3 ? 30 : 0, 380 + (k % 8) * 150, 280 + (k / 8) * 90, 18 + (k % 4) * 4,
                    words[k % 8]);
    // The plus objects, half of them in the template's own colours.
    const int plusCount = h.nPlusObjectCount;
    for (int k = 0; k < 30; ++k) {
        const int i = NextSlot();
        sample::MakeNode(i, SHAPE_PLUS_BASE + (plusCount > 0 ? (k * 7) % plusCount : 0), 60 + (k % 5) * 56,
                         330 + (k / 5) * 64, 24, 24, RGB(120 + k * 4, 200 - k * 3, 160));
        if (k % 2 == 0)
            theApp.m_pObjects[i].fillFace.nFillKind = FILL_PLUS_COLOURS;
    }
    const auto& icons = Icons();
    for (int k = 0; k < 24; ++k)
        AddPicture(icons[k % icons.size()], k < 16 ? 400 + k * 55 : 1560, k < 16 ? 975 : 330 + (k - 16) * 50, 16, 16);
    // Nodes with texts, a gradation now and then, and texts standing alone.
    const int shapes[] = {SHAPE_RECT, SHAPE_ELLIPSE, SHAPE_POLYGON, SHAPE_STAR, SHAPE_ARROW, SHAPE_BUTTON, SHAPE_MEMO};
    const int firstNode = h.nObjectCount;
    for (int k = 0; k < 180; ++k) {
        const int i = NextSlot();
        const int shape = shapes[k % 7];
        const int x = 400 + CrtRand() % 1100;
        const int y = 700 + CrtRand() % 230;
        const int halfW = 14 + CrtRand() % 18;
        const int halfH = 10 + CrtRand() % 14;
        const int red = CrtRand() % 256;
        const int green = CrtRand() % 256;
        const int blue = CrtRand() % 256;
        sample::MakeNode(i, shape, x, y, halfW, halfH, RGB(red, green, blue), shape == SHAPE_STAR ? 5 : 6);
        StyleDiagramNode(i, k);
    }
    for (int k = 0; k < 40; ++k)
        AddCaption(k, 470 + (k % 8) * 140, 50 + (k / 8) * 24 + (k % 2) * 580, 60);
    // Connectors between the nodes.
    const int arcKinds[] = {ARC_STRAIGHT, ARC_HPARALLEL, ARC_CURVE1, ARC_V1POINT, ARC_H2POINT};
    for (int k = 0; k < 80; ++k)
        sample::MakeArc(NextSlot(), arcKinds[k % 5], firstNode + (k * 2) % 180, firstNode + (k * 2 + 5) % 180,
                        RGB(60, 60, 90), 1 + k % 3, k % 2 == 0);
}

// 20 pictures of 2000 x 2000 side by side, each shown at 180 x 180, with ten nodes.
inline void MakeLargePicturesDocument()
{
    StartDocument(2000, 1000);
    static const std::vector<std::shared_ptr<Picture>> large = [] {
        std::vector<std::shared_ptr<Picture>> made;
        for (int k = 0; k < 20; ++k)
            made.push_back(Picture::FromImage(Photograph(2000, 2000, k), Picture::Format::Jpeg, 85));
        return made;
    }();
    for (int k = 0; k < 20; ++k)
        AddPicture(large[k], 110 + (k % 10) * 195, 110 + (k / 10) * 195, 90, 90);
    for (int k = 0; k < 10; ++k) {
        const int i = NextSlot();
        sample::MakeNode(i, SHAPE_RECT, 110 + k * 195, 470, 60, 30, RGB(200, 220, 250));
        bench_canvas::SetText(theApp.m_pObjects[i], "写真");
    }
}

} // namespace bench_logo
