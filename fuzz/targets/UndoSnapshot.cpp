// An undo snapshot in the work folder, as an undo step reads it back after another
// program of the user replaced it: the document holds objects, the step writes the
// current state first and then restores the file; the result, when restored, is drawn.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "edit/UndoStore.h"
#include "shapes/DocumentRenderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdlib>

namespace {

UndoStep RestoreInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    FuzzFreshDocument();
    MakeBlankNode(theApp.m_pObjects[0], 1, 1, 120, 90, 100, 80);
    theApp.m_docHeader.nObjectCount = 1;
    UndoLists lists;
    lists.m_astrUndo[0] = FuzzWriteFile("snapshot.tmp", data, size);
    lists.m_nUndoCount = 1;
    const UndoStep step = RestoreSnapshot(lists, theApp, TRUE);
    // A refused snapshot leaves the document as it was.
    if (step == UndoStep::Dropped && theApp.m_docHeader.nObjectCount != 1)
        std::abort();
    ClearUndoLists(lists);
    return step;
}

} // namespace

TESSALINE_FUZZ_TARGET(UndoSnapshot)
{
    RestoreInput(data, size);
}

TESSALINE_FUZZ_TARGET(UndoSnapshotPaint)
{
    if (RestoreInput(data, size) != UndoStep::Restored)
        return;
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
