// The wait cursor while a file is read or written, a picture worked on or a download awaited;
// Restore() ends it early (before a message box), the destructor otherwise.
#pragma once

#include <QCursor>
#include <QGuiApplication>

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
// user sees it was done. Pauses that follow one another add up, as if each waited in turn,
// under one wait cursor. The pause runs on a timer: the windows repaint and take input
// meanwhile (what was copied is complete when the pause starts, so nothing waits on it).
// Does nothing without a window system.
void ShowWaitCursorFor(int nMilliseconds);

// True while such a pause shows the wait cursor.
bool WaitCursorPauseActive();
// How long the pause under way holds the wait cursor in all, from its start to where its
// timer ends it (the pauses added to it included); 0 when none is under way.
int WaitCursorPauseMs();
