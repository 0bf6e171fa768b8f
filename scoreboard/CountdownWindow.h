#pragma once

#include "AppTypes.h"
#include "ColorLabel.h"
#include "ColorSlotWindow.h"
#include "TickPacer.h"
#include "TimeCallback.h"

#include <QColor>
#include <QString>
#include <functional>

// The countdown that the game clock and the attack clocks share: ticks of
// 100 ms kept in step with real time, the remaining whole seconds shown in a
// display label and mirrored into its preview in the control panel, the ink
// of both following the clock's actions, a report when time is up and a
// blinking label after it. The window names its labels and previews, its
// texts and the code it reports. Preview pointers are the control panel's and
// may still be null.
template <class Layout>
class CountdownWindow : public ColorSlotWindow<Layout> {
public:
    // A ClockAction: start, pause, resume, reset; other codes do nothing.
    void Control(int action)
    {
        switch (action) {
        case CA_START:
            Blink(false);
            elapsedTicks = 0;
            SetDisplayInk(this->colorRunning);
            UpdateDisplay();
            RegisterTick();
            break;
        case CA_PAUSE:
            // The ticks already due count first, so that the clock stops where
            // real time stands. They may run the time out, which leaves the
            // clock expired and blinking as at any tick: nothing left to pause.
            if (tickPacer.IsRunning()) {
                OnTimer();
                if (!tickPacer.IsRunning())
                    break;
            }
            KillTimers();
            SetDisplayInk(this->colorPause);
            break;
        case CA_RESUME:
            // A running clock keeps its one tick; a second one would count double.
            if (!tickPacer.IsRunning())
                RegisterTick();
            SetDisplayInk(this->colorRunning);
            break;
        case CA_RESET:
            Blink(false);
            elapsedTicks = 0;
            SetDisplayText(ResetText());
            SetDisplayInk(this->colorIdle);
            break;
        default:
            break;
        }
    }

    bool blinkVisible = false;
    int totalTicks = 0;
    int elapsedTicks = 0;
    int remainingSeconds = 0;
    std::function<void(int)> WhenExpired;

    // The clock's inner steps; public so that tests can run ticks directly.
    // A firing of the tick timer: one tick for every 100 ms not yet counted.
    void OnTimer()
    {
        // The tick may end the count (time-up, or a handler of it pausing or
        // resetting the clock); then the ticks still due are dropped.
        while (tickPacer.TakeTick())
            OnTick();
    }

    // One tick: one more tick elapsed, then the display update.
    void OnTick()
    {
        ++elapsedTicks;
        UpdateDisplay();
    }

    void Blink(bool on)
    {
        if (on) {
            blinkVisible = false;
            SetTimeCallback(this, -250, [this] { OnBlink(); }, 0);
        } else {
            KillTimers();
            blinkVisible = true;
            ShowBlinking(true);
        }
    }

    void OnBlink()
    {
        ShowBlinking(blinkVisible);
        blinkVisible = !blinkVisible;
    }

    TickPacer tickPacer;

protected:
    // The display update: the remaining whole seconds, truncated; at zero or
    // below the tick stops, time-up is reported and the blink starts. The
    // text then comes from remainingSeconds, which the report may change.
    void UpdateDisplay()
    {
        int r = (totalTicks - elapsedTicks) / 10;
        remainingSeconds = r;
        if (r <= 0) {
            KillTimers();
            if (WhenExpired)
                WhenExpired(ExpiredCode());
            Blink(true);
            r = remainingSeconds;
        }
        SetDisplayText(TimeText(r));
    }

    // The label that shows the remaining time, and its preview (may be null).
    virtual ColorLabel& DisplayLabel() = 0;
    virtual ColorLabel* DisplayPreview() const = 0;
    // The label that blinks once time is up, and its preview (may be null).
    virtual ColorLabel& BlinkLabel() = 0;
    virtual ColorLabel* BlinkPreview() const = 0;
    // The text for r remaining seconds, and the text after Reset.
    virtual QString TimeText(int seconds) const = 0;
    virtual QString ResetText() const = 0;
    // What WhenExpired reports.
    virtual int ExpiredCode() const = 0;

private:
    void RegisterTick()
    {
        tickPacer.Start();
        SetTimeCallback(this, -int(TickPacer::TickMs), [this] { OnTimer(); }, 0);
    }

    void KillTimers()
    {
        KillTimeCallback(this, 0);
        tickPacer.Stop();
    }

    // The display label first, then its preview.
    void SetDisplayText(const QString& text)
    {
        DisplayLabel().SetText(text);
        if (ColorLabel* preview = DisplayPreview())
            preview->SetText(text);
    }

    void SetDisplayInk(const QColor& c)
    {
        DisplayLabel().SetInk(c);
        if (ColorLabel* preview = DisplayPreview())
            preview->SetInk(c);
    }

    void ShowBlinking(bool visible)
    {
        BlinkLabel().setVisible(visible);
        if (ColorLabel* preview = BlinkPreview())
            preview->setVisible(visible);
    }
};
