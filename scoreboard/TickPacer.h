#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <functional>

// Keeps a clock's ticks of 100 ms in step with real time. The clock's timer
// may fire late or not at all while the event loop is busy (a modal question,
// a slow repaint, a loaded machine); at each firing the clock takes every
// whole tick that the monotonic clock says has passed since Start and that has
// not been counted yet. Stop forgets the part of a tick under way, so the first
// tick after the next Start comes a whole tick after it.
class TickPacer {
public:
    static constexpr qint64 TickMs = 100;

    TickPacer();

    // Counts from now.
    void Start();
    void Stop();
    bool IsRunning() const { return running; }

    // Counts one tick and answers true when a whole tick has passed since
    // Start that was not counted yet; false when none is due or stopped.
    bool TakeTick();

    // Milliseconds of a monotonic clock in place of the real one (tests).
    void SetClockForTest(std::function<qint64()> nowMs);

private:
    qint64 Now() const;

    QElapsedTimer monotonic;
    std::function<qint64()> testClock;
    qint64 startMs = 0;
    qint64 counted = 0;
    bool running = false;
};
