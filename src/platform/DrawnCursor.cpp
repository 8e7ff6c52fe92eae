#include "platform/DrawnCursor.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <algorithm>

// The cursors live in the core library; a static library must ask for them (at global
// scope, where the resource's initialiser is declared).
static void EnsureCursorResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(cursors);
        return true;
    }();
    (void)done;
}

QCursor LoadDrawnCursor(const char* name)
{
    EnsureCursorResources();
    const QImage image(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(name)));
    const QStringList hot = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    if (image.isNull() || hot.size() != 2)
        return QCursor(Qt::ArrowCursor);
    const int x = std::clamp(hot[0].toInt(), 0, image.width() - 1);
    const int y = std::clamp(hot[1].toInt(), 0, image.height() - 1);
    return QCursor(QPixmap::fromImage(image), x, y);
}
