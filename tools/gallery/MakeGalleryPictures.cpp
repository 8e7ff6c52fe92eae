// Draws the picture strips of the decorated-text and decoration-frame galleries with the
// editor's own renderers, so that each item shows what its preset inserts:
//   - decorated texts: each of the 18 presets inserted as the gallery inserts it and
//     built by C3DText::Make3DText; its white ground made see-through (the canvas keys
//     decorated texts on white), then scaled to fit a 252 x 48 item;
//   - decoration frames: each of the 22 presets inserted over the built-in plus-object
//     templates as a frame of 190 x 92 on a white canvas of 258 x 144, drawn by the node renderer and
//     scaled to an 86 x 48 item.
// One strip per gallery, the items one under another (item n at y = n * 48).
//
//   cmake --build build --target make_gallery_pictures
//   build/tools/make_gallery_pictures res/gallery-decotext.png res/gallery-decoframe.png
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "decotext/3DText.h"
#include "decotext/DecoFrame.h"
#include "decotext/FlarePictures.h"
#include "edit/InsertDecoFrame.h"
#include "edit/InsertDecoText.h"
#include "imaging/CanvasRender.h"
#include "plus/PlusTemplates.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int ITEM_H = 48;
constexpr int TEXT_ITEM_W = 252;
constexpr int FRAME_ITEM_W = 86;
constexpr int FRAME_CANVAS_W = 258;
constexpr int FRAME_CANVAS_H = 144;

// A new document's header with no objects; the plus objects loaded stay.
void StartDocument()
{
    DocHeader& h = theApp.m_docHeader;
    const int plus = h.nPlusObjectCount;
    CCorvinDoc::ApplyNewDocumentHeader(h);
    h.nPlusObjectCount = plus;
    h.nObjectCount = 0;
    h.nMainSel = -1;
}

// `picture` with pure white made fully see-through, scaled (keeping its proportions) to fit
// w x h less a margin, centred on a transparent w x h image.
QImage FitKeyed(const QImage& picture, int w, int h)
{
    const QImage keyed = KeyOnWhite(picture);
    const QImage scaled = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(w - 8, h - 6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage item(w, h, QImage::Format_ARGB32_Premultiplied);
    item.fill(Qt::transparent);
    QPainter p(&item);
    p.drawImage((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled);
    return item;
}

bool DrawTextStrip(const char* path)
{
    QImage strip(TEXT_ITEM_W, ITEM_H * DECO_PRESET_COUNT, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int n = 0; n < DECO_PRESET_COUNT; ++n) {
        StartDocument();
        CanvasEditState edit;
        const DocHeader& h = theApp.m_docHeader;
        const int i = InsertDecoText(theApp, edit, n, RECT{0, 0, h.nCanvasWidth, h.nCanvasHeight});
        const Picture* picture = i < 0 ? nullptr : theApp.GetPicture(theApp.m_pObjects[i].pPicture);
        if (!picture) {
            std::fprintf(stderr, "decorated text %d could not be built\n", n);
            return false;
        }
        p.drawImage(0, n * ITEM_H, FitKeyed(picture->Image(), TEXT_ITEM_W, ITEM_H));
    }
    p.end();
    return strip.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(path), "PNG");
}

bool DrawFrameStrip(const char* path)
{
    QImage strip(FRAME_ITEM_W, ITEM_H * DECO_FRAME_COUNT, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int n = 0; n < DECO_FRAME_COUNT; ++n) {
        StartDocument();
        DocHeader& h = theApp.m_docHeader;
        h.nCanvasWidth = FRAME_CANVAS_W;
        h.nCanvasHeight = FRAME_CANVAS_H;
        CanvasEditState edit;
        if (InsertDecoFrame(theApp, edit, n, 34, 26, FRAME_CANVAS_W - 34, FRAME_CANVAS_H - 26, {}, 0) < 0) {
            std::fprintf(stderr, "decoration frame %d could not be inserted\n", n);
            return false;
        }
        theApp.m_pObjectWork[0].bSelected = FALSE;
        const QImage canvas = RenderCanvasImage(FRAME_CANVAS_W, FRAME_CANVAS_H, 1.0f, TRUE);
        if (canvas.isNull())
            return false;
        p.drawImage(QRect(0, n * ITEM_H, FRAME_ITEM_W, ITEM_H),
                    canvas.scaled(FRAME_ITEM_W, ITEM_H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.end();
    return strip.save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s decotext.png decoframe.png\n", argv[0]);
        return 2;
    }
    if (!theApp.AllocDocumentArrays())
        return 1;
    const bool textsDrawn = DrawTextStrip(argv[1]);
    theApp.m_docHeader.nPlusObjectCount = 0;
    LoadBuiltInPlusObjects();
    const bool framesDrawn = DrawFrameStrip(argv[2]);
    theApp.FreeDocumentArrays();
    return textsDrawn && framesDrawn ? 0 : 1;
}
