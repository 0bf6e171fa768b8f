#pragma once

#include "ColorLabel.h"
#include "TickPacer.h"
#include "WithCountDown.h"
#include "c_ChildWindow.h"

#include <QColor>
#include <functional>

class QPainter;
class appInfo;

// An attack clock window: the name of the team at this end above the
// remaining attack time in whole seconds, counted down in ticks of 100 ms and
// mirrored into the control panel's preview labels; the name blinks once time
// is up.
class CounterDlg : public WithCountDown<c_ChildWindow> {
    Q_OBJECT
public:
    explicit CounterDlg(appInfo* app);
    ~CounterDlg() override;

    // A ClockAction: start, pause, resume, reset; other codes do nothing.
    void Control(int action);
    // A ColorSlot: idle, running, pause, background; other codes do nothing.
    void SetColor(int slot, const QColor& c);

    ColorLabel lblName;
    ColorLabel lblCount;
    QColor colorIdle;
    QColor colorRunning;
    QColor colorPause;
    QColor colorBackground;
    bool blinkVisible = false;
    int totalTicks = 0;
    int elapsedTicks = 0;
    int remainingSeconds = 0;
    ColorLabel* namePreview = nullptr;  // in the control panel, not owned
    ColorLabel* countPreview = nullptr; // in the control panel, not owned
    std::function<void(int)> WhenExpired;

    // The clock's inner steps; public so that tests can run ticks directly.
    // A firing of the tick timer: one tick for every 100 ms not yet counted.
    void OnTimer();
    // One tick: one more tick elapsed, then the display update.
    void OnTick();
    void UpdateCount();
    void Blink(bool on);
    void OnBlink();
    // Fills the background and places the name over the count, half and half.
    void Paint(QPainter& w);

    TickPacer tickPacer;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceLabels();
    void RegisterTick();
    void KillTimers();
    void SetDisplayInk(const QColor& c);
};
