#include "app/WorkAhead.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <ctime>

Q_LOGGING_CATEGORY(lcAhead, "tessaline.app.ahead", QtWarningMsg)

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double g_longestSliceMs = 0;

} // namespace

CWorkAhead::CWorkAhead(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
    // A timer of no interval runs once the events already waiting were handled, and after
    // it has run once, only when nothing else waits.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CWorkAhead::RunSlice);
}

CWorkAhead::~CWorkAhead()
{
    Stop();
}

void CWorkAhead::Start(std::vector<Step> steps)
{
    Stop();
    m_steps = std::move(steps);
    m_nStep = 0;
    if (!IsWorking())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_bWatching = true;
    m_timer.start(0);
}

void CWorkAhead::Stop()
{
    m_timer.stop();
    if (m_bWatching)
        QCoreApplication::instance()->removeEventFilter(this);
    m_bWatching = false;
    m_steps.clear();
    m_nStep = 0;
}

double CWorkAhead::LongestSliceMs()
{
    return g_longestSliceMs;
}

bool CWorkAhead::IsPainted() const
{
    const QWindow* handle = m_pWindow->windowHandle();
    return m_pWindow->isVisible() && handle && handle->isExposed() && m_pWindow->testAttribute(Qt::WA_Mapped);
}

bool CWorkAhead::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (IsUserInput(pEvent->type()))
        m_sinceInput.start();
    else if (pEvent->type() == QEvent::Expose && pWatched == m_pWindow->windowHandle() && !m_timer.isActive())
        m_timer.start(0); // runs once the window has handled its exposure and painted
    return QObject::eventFilter(pWatched, pEvent);
}

void CWorkAhead::RunSlice()
{
    if (!IsWorking())
        return;
    // Before the window is painted its buffer is not there to draw like: a window not yet
    // shown, or hidden again, is waited for.
    if (!IsPainted())
        return; // the window's exposure starts the timer again
    // While the user acts, what is done ahead waits: it is wanted for the first action of
    // each kind, not between the user's actions.
    if (m_sinceInput.isValid() && m_sinceInput.elapsed() < kQuietMs) {
        m_timer.start(static_cast<int>(kQuietMs - m_sinceInput.elapsed()));
        return;
    }
    const double start = ThreadMs();
    const bool more = m_steps[m_nStep]();
    const double sliceMs = ThreadMs() - start;
    g_longestSliceMs = std::max(g_longestSliceMs, sliceMs);
    qCDebug(lcAhead) << "step" << m_nStep << "slice" << sliceMs << "ms";
    if (!more && ++m_nStep >= m_steps.size()) {
        Stop();
        qCDebug(lcAhead) << "done";
        return;
    }
    m_timer.start(0);
}
