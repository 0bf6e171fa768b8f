#pragma once

#include "ColorLabel.h"
#include "TickPacer.h"
#include "WithClockDisplay.h"
#include "c_ChildWindow.h"

#include <QColor>
#include <functional>

class QPainter;
class appInfo;

// The game clock window: the remaining game time as minutes and seconds,
// counted down in ticks of 100 ms, mirrored into the control panel's preview
// label, blinking once time is up.
class ClockDisplayDlg : public WithClockDisplay<c_ChildWindow> {
    Q_OBJECT
public:
    explicit ClockDisplayDlg(appInfo* app);
    ~ClockDisplayDlg() override;

    // A ClockAction: start, pause, resume, reset; other codes do nothing.
    void Control(int action);
    // A ColorSlot: idle, running, pause, background; other codes do nothing.
    void SetColor(int slot, const QColor& c);

    ColorLabel lblTime;
    QColor colorIdle;
    QColor colorRunning;
    QColor colorPause;
    QColor colorBackground;
    bool blinkVisible = false;
    int totalTicks = 0;
    int elapsedTicks = 0;
    int remainingSeconds = 0;
    ColorLabel* timePreview = nullptr; // in the control panel, not owned
    std::function<void(int)> WhenExpired;

    // The clock's inner steps; public so that tests can run ticks directly.
    // A firing of the tick timer: one tick for every 100 ms not yet counted.
    void OnTimer();
    // One tick: one more tick elapsed, then the display update.
    void OnTick();
    void UpdateTime();
    void Blink(bool on);
    void OnBlink();
    void Paint(QPainter& w);

    TickPacer tickPacer;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void RegisterTick();
    void KillTimers();
    void SetDisplayInk(const QColor& c);
};
