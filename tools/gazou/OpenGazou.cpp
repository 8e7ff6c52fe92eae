// Opens the image-processing dialog on its own, for looking at it in the real window
// (on a small screen, or with QT_SCALE_FACTOR=2):
//   cmake --build build --target open_gazou
//   build/tools/open_gazou
// The dialog runs on a 400 x 300 picture of colour ramps, as the editor runs it.
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/RecordBuilders.h"
#include "imaging/GazouDlg.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QImage>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!theApp.AllocDocumentArrays())
        return 1;
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    QImage ramps(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < ramps.height(); ++y)
        for (int x = 0; x < ramps.width(); ++x)
            ramps.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 300, ((x / 20 + y / 20) % 2) * 200));
    ObjectRecord& o = theApp.m_pObjects[0];
    MakeBlankNode(o, 1, SHAPE_IMAGE, 300, 200, 200, 150);
    o.pPicture = theApp.m_pictures.Add(Picture::FromImage(ramps, Picture::Format::Png));
    o.crTransparent = CLR_NONE_VALUE;
    theApp.m_docHeader.nObjectCount = 1;
    return RunGazouDlg(0, CLR_NONE_VALUE, nullptr) ? 0 : 3;
}
