#include "app/AppIcons.h"

#include <QString>

// The resources live in the core library; a static library must ask for them to be
// linked in.
static void EnsureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(tessaline);
        return true;
    }();
    (void)done;
}

QIcon AppIcon()
{
    EnsureResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tessaline-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon PropertiesIcon(bool hiColor)
{
    EnsureResources();
    QIcon icon;
    const QString name = hiColor ? QStringLiteral("properties-hc") : QStringLiteral("properties");
    for (int size : {16, 32})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}
