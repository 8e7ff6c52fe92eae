#include "app/WindowPlacement.h"

#include "platform/Profile.h"

#include <QByteArray>
#include <QDockWidget>
#include <QMainWindow>

#include <algorithm>

namespace {

const QString WINDOW = QStringLiteral("Window");
const QString FRAME_GEOMETRY = QStringLiteral("FrameGeometry");
const QString PROPERTIES_SIDE = QStringLiteral("PropertiesSide"); // "left" or "right"
const QString PROPERTIES_WIDTH = QStringLiteral("PropertiesWidth");
const QString LEFT = QStringLiteral("left");
const QString RIGHT = QStringLiteral("right");
// The widest window the frame makes at a first start.
constexpr int UNPLACED_FRAME_WIDTH = 1280;

} // namespace

void SaveWindowPlacement(const QMainWindow& frame, QDockWidget& pane)
{
    Profile::WriteString(WINDOW, FRAME_GEOMETRY, QString::fromLatin1(frame.saveGeometry().toBase64()));
    const bool bLeft = frame.dockWidgetArea(&pane) == Qt::LeftDockWidgetArea;
    Profile::WriteString(WINDOW, PROPERTIES_SIDE, bLeft ? LEFT : RIGHT);
    Profile::WriteInt(WINDOW, PROPERTIES_WIDTH, pane.width());
}

bool RestoreWindowPlacement(QMainWindow& frame, QDockWidget& pane)
{
    const QString side = Profile::GetString(WINDOW, PROPERTIES_SIDE);
    if (side == LEFT || side == RIGHT)
        frame.addDockWidget(side == LEFT ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, &pane);
    const QByteArray geometry = QByteArray::fromBase64(Profile::GetString(WINDOW, FRAME_GEOMETRY).toLatin1());
    const bool bPlaced = !geometry.isEmpty() && frame.restoreGeometry(geometry);
    // The pane never takes more than half the window (of the usual first size when the
    // place did not come back): a damaged width would leave the canvas a strip.
    const int nMost = std::max(1, (bPlaced ? frame.width() : UNPLACED_FRAME_WIDTH) / 2);
    const int nWidth = Profile::GetIntIn(WINDOW, PROPERTIES_WIDTH, 0, 1, nMost);
    if (nWidth > 0)
        frame.resizeDocks({&pane}, {nWidth}, Qt::Horizontal);
    return bPlaced;
}
