#pragma once

#include "ColorLabel.h"
#include "CountdownWindow.h"
#include "WithCountDown.h"
#include "c_ChildWindow.h"

#include <QString>

class QPainter;
class appInfo;

// An attack clock window: the name of the team at this end above the
// remaining attack time in whole seconds, counted down in ticks of 100 ms and
// mirrored into the control panel's preview labels; the name blinks once time
// is up.
class CounterDlg : public CountdownWindow<WithCountDown<c_ChildWindow>> {
    Q_OBJECT
public:
    explicit CounterDlg(appInfo* app);
    ~CounterDlg() override;

    ColorLabel lblName;
    ColorLabel lblCount;
    ColorLabel* namePreview = nullptr;  // in the control panel, not owned
    ColorLabel* countPreview = nullptr; // in the control panel, not owned

    // The display update.
    void UpdateCount() { UpdateDisplay(); }
    // Fills the background and places the name over the count, half and half.
    void Paint(QPainter& w) override;

protected:
    void InkIdle(const QColor& c) override;
    void PlaceLabels() override;
    ColorLabel& DisplayLabel() override { return lblCount; }
    ColorLabel* DisplayPreview() const override { return countPreview; }
    // The name blinks, not the count.
    ColorLabel& BlinkLabel() override { return lblName; }
    ColorLabel* BlinkPreview() const override { return namePreview; }
    QString TimeText(int seconds) const override { return QString::number(seconds); }
    QString ResetText() const override { return QString(""); }
    int ExpiredCode() const override { return 2; }
};
