/*
 * Counts 100 ms ticks since Start against a monotonic clock, which a test may replace.
 */
#include "TickPacer.h"

TickPacer::TickPacer()
{
    monotonic.start();
}

void TickPacer::Start()
{
    startMs = Now();
    counted = 0;
    running = true;
}

void TickPacer::Stop()
{
    running = false;
}

bool TickPacer::TakeTick()
{
    // At 350 ms after Start with 2 ticks counted, 350 / 100 = 3 > 2, so one more tick is taken.
    if (!running || (Now() - startMs) / TickMs <= counted)
        return false;
    ++counted;
    return true;
}

void TickPacer::SetClockForTest(std::function<qint64()> nowMs)
{
    testClock = std::move(nowMs);
}

qint64 TickPacer::Now() const
{
    return testClock ? testClock() : monotonic.elapsed();
}
