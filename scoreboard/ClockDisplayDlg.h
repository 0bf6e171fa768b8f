#pragma once

#include "ColorLabel.h"
#include "CountdownWindow.h"
#include "WithClockDisplay.h"
#include "c_ChildWindow.h"

#include <QString>

class appInfo;

// The game clock window: the remaining game time as minutes and seconds,
// counted down in ticks of 100 ms, mirrored into the control panel's preview
// label, blinking once time is up. Its paint is the background alone: the
// label is stretched over the window.
class ClockDisplayDlg : public CountdownWindow<WithClockDisplay<c_ChildWindow>> {
    Q_OBJECT
public:
    explicit ClockDisplayDlg(appInfo* app);
    ~ClockDisplayDlg() override;

    ColorLabel lblTime;
    ColorLabel* timePreview = nullptr; // in the control panel, not owned

    // The display update.
    void UpdateTime() { UpdateDisplay(); }

protected:
    void InkIdle(const QColor& c) override;
    void PlaceLabels() override;
    ColorLabel& DisplayLabel() override { return lblTime; }
    ColorLabel* DisplayPreview() const override { return timePreview; }
    ColorLabel& BlinkLabel() override { return lblTime; }
    ColorLabel* BlinkPreview() const override { return timePreview; }
    QString TimeText(int seconds) const override;
    QString ResetText() const override;
    int ExpiredCode() const override { return 1; }
};
