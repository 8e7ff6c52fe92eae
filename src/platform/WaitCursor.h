// The wait cursor while a file is read or written, a picture worked on or a download awaited;
// Restore() ends it early (before a message box), the destructor otherwise.
#pragma once

#include <QGuiApplication>
#include <QTimer>

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void Restore()
    {
        if (m_bShown)
            QGuiApplication::restoreOverrideCursor();
        m_bShown = false;
    }

private:
    bool m_bShown = true;
};

// The wait cursor for a short pause after something that happens at once (a copy), so the
// user sees it was done; the window stays responsive meanwhile.
inline void ShowWaitCursorFor(int nMilliseconds)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(nMilliseconds, [] { QGuiApplication::restoreOverrideCursor(); });
}
