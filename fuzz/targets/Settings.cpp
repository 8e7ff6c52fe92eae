// The settings file, which any program of the user may have written: read into the
// objects each kind of insert tool makes, and for the painting target drawn.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/CanvasEditState.h"
#include "document/InsertTools.h"
#include "edit/InsertGroups.h"
#include "edit/InsertObject.h"
#include "platform/Profile.h"
#include "shapes/DocumentRenderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

// The settings file replaced by the input while the objects are made; the settings
// of the run are back afterwards.
void MakeObjectsFromSettings(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    FuzzFreshDocument();
    const QString path = Profile::FilePath();
    QFile saved(path);
    const QByteArray before = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    saved.close();
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    Profile::Reset();
    // Every tool of the ribbon that makes its objects from the settings alone: all but the
    // image tool, which asks for a file.
    CanvasEditState edit;
    for (int tool = TOOL_TEXT; tool <= TOOL_X_ARROW_4; ++tool) {
        const int x = 60 + 7 * (tool % 32);
        const int y = 60 + 40 * (tool / 32);
        if (IsGroupTool(tool))
            InsertGroup(theApp, edit, tool, x, y, -1, -1);
        else if (ToolShape(tool).nKind != 0)
            InsertToolObject(theApp, edit, tool, x, y, -1, -1);
    }
    // Dropped before the file goes back, so that nothing it still holds is written over it.
    Profile::Reset();
    QFile restore(path);
    if (restore.open(QIODevice::WriteOnly | QIODevice::Truncate))
        restore.write(before);
}

} // namespace

TESSALINE_FUZZ_TARGET(Settings)
{
    MakeObjectsFromSettings(data, size);
}

TESSALINE_FUZZ_TARGET(SettingsPaint)
{
    MakeObjectsFromSettings(data, size);
    theApp.m_arcSub.RecalcAllArcs();
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
