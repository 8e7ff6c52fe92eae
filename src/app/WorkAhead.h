// Work the editor does ahead of the user while the user does nothing, in slices small
// enough that an event arriving meanwhile waits for one slice at most.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

class CWorkAhead : public QObject {
public:
    // One slice of a step; TRUE while the step has more slices to run.
    using Step = std::function<bool()>;

    // Works for the window: nothing runs before it is shown on the screen and painted.
    explicit CWorkAhead(QWidget* pWindow);
    ~CWorkAhead() override;

    // Drops what was left and runs the steps in order, a slice a turn of the event loop.
    void Start(std::vector<Step> steps);
    void Stop();
    bool IsWorking() const { return m_nStep < m_steps.size(); }

    // The user's last event this long ago or less: the next slice waits.
    static constexpr int kQuietMs = 300;

    // The longest slice any work ahead has run so far in this process, in milliseconds of
    // the main thread's time: what a user's event may have waited for at most.
    static double LongestSliceMs();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsPainted() const;
    void RunSlice();

    QWidget* m_pWindow;
    QTimer m_timer;
    std::vector<Step> m_steps;
    size_t m_nStep = 0;
    QElapsedTimer m_sinceInput;
    bool m_bWatching = false;
};
