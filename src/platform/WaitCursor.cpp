#include "platform/WaitCursor.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The one pause under way: its timer (owned by the application) and when it ends.
struct Pause {
    QPointer<QTimer> timer;
    QDeadlineTimer end;
};

Pause& CurrentPause()
{
    static Pause pause;
    return pause;
}

} // namespace

void ShowWaitCursorFor(int nMilliseconds)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    Pause& pause = CurrentPause();
    if (!pause.timer) {
        pause.timer = new QTimer(QCoreApplication::instance());
        pause.timer->setSingleShot(true);
        pause.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(pause.timer, &QTimer::timeout, pause.timer, [] { QGuiApplication::restoreOverrideCursor(); });
    }
    // A pause that begins while another runs starts when that one ends.
    qint64 left = 0;
    if (pause.timer->isActive())
        left = std::max<qint64>(0, pause.end.remainingTime());
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pause.end = QDeadlineTimer(left + std::max(0, nMilliseconds), Qt::PreciseTimer);
    pause.timer->start(int(pause.end.remainingTime()));
}

bool WaitCursorPauseActive()
{
    const Pause& pause = CurrentPause();
    return pause.timer && pause.timer->isActive();
}
