#include "platform/WaitCursor.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The one pause under way: its timer (owned by the application), when it began, when it
// ends and when its timer was last started.
struct Pause {
    QPointer<QTimer> timer;
    QDeadlineTimer begin;
    QDeadlineTimer end;
    QDeadlineTimer started;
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
    // A pause that begins while another runs starts when that one ends (or now, when its
    // end has passed before its timer could run).
    const QDeadlineTimer now = QDeadlineTimer::current(Qt::PreciseTimer);
    if (!pause.timer->isActive()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        pause.begin = now;
        pause.end = now;
    } else if (pause.end.hasExpired()) {
        pause.end = now;
    }
    pause.end += std::max(0, nMilliseconds);
    pause.started = now;
    pause.timer->start(int(std::max<qint64>(0, pause.end.deadline() - now.deadline())));
}

bool WaitCursorPauseActive()
{
    const Pause& pause = CurrentPause();
    return pause.timer && pause.timer->isActive();
}

int WaitCursorPauseMs()
{
    const Pause& pause = CurrentPause();
    if (!WaitCursorPauseActive())
        return 0;
    // Read from the timer that ends it, so that a timer set apart from the end told
    // shows.
    return int(pause.started.deadline() - pause.begin.deadline()) + pause.timer->interval();
}
