#pragma once

// Shared by the tests of the display windows: the inks of a label, the repaint
// that a new background asks for, and a clock window set up as the control
// panel sets it up, with a clock of our own for the tick timer's firings.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "AppTypes.h"
#include "ColorLabel.h"
#include "PaintRecorder.h"

inline QColor Ink(const ColorLabel& l)
{
    return l.palette().color(QPalette::Active, QPalette::WindowText);
}

inline QColor DisabledInk(const ColorLabel& l)
{
    return l.palette().color(QPalette::Disabled, QPalette::WindowText);
}

// Shows a display window and gives it a new background colour: true when the
// paints that follow cover the whole window.
template <class Window>
bool NewBackgroundRepaintsWholeWindow(Window& w, const QColor& c)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    QTest::qWait(50);
    PaintRecorder recorder;
    w.installEventFilter(&recorder);
    w.SetColor(CS_BACKGROUND, c);
    const bool covered = QTest::qWaitFor([&] { return recorder.Covers(w.rect()); });
    w.removeEventFilter(&recorder);
    return covered;
}

// The colours a clock window gets in the tests, one per slot.
inline const QColor Idle(0, 200, 0);
inline const QColor Running(220, 0, 0);
inline const QColor Pause(230, 230, 0);
inline const QColor Background(0, 0, 90);

// A clock window (ClockDisplayDlg, CounterDlg) with its colours, its total and
// its time-up reports recorded; the tick timer's firings come at the times a
// test gives. The test's own fixture adds the previews.
template <class Clock>
struct ClockFixture {
    Clock dlg{nullptr};
    QWidget panel; // the control panel that holds the previews
    QList<int> expired;
    qint64 now = 0;

    explicit ClockFixture(int total)
    {
        dlg.SetColor(CS_IDLE, Idle);
        dlg.SetColor(CS_RUNNING, Running);
        dlg.SetColor(CS_PAUSE, Pause);
        dlg.SetColor(CS_BACKGROUND, Background);
        dlg.totalTicks = total;
        dlg.WhenExpired = [this](int which) { expired.append(which); };
        dlg.tickPacer.SetClockForTest([this] { return now; });
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            dlg.OnTick();
    }
    void FireAt(qint64 ms)
    {
        now = ms;
        dlg.OnTimer();
    }
};
