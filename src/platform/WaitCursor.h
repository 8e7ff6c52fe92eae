// The wait cursor while a file is read or written, a picture worked on or a download awaited;
// Restore() ends it early (before a message box), the destructor otherwise.
#pragma once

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
