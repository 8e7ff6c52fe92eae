#include "platform/WaitCursor.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The one pause under way: its timer (owned by the application), when it began and when
// it ends.
struct Pause {
    QPointer<QTimer> timer;
    QDeadlineTimer begin;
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
    pause.timer->start(int(std::max<qint64>(0, pause.end.remainingTime())));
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
    return int(pause.end.deadline() - pause.begin.deadline());
}
