#pragma once

#include "AppTypes.h"

#include <QColor>
#include <QPainter>
#include <QRect>

class QPaintEvent;
class QResizeEvent;

// A secondary window coloured through the ColorSlot codes: it keeps the idle,
// running, pause and background colours, fills its whole view with the
// background colour and places its labels again at every resize. Which labels
// a colour inks at once, and where they stand, is the window's own.
template <class Layout>
class ColorSlotWindow : public Layout {
public:
    // A ColorSlot: idle, running, pause, background; other codes do nothing.
    void SetColor(int slot, const QColor& c)
    {
        switch (slot) {
        case CS_IDLE:
            colorIdle = c;
            InkIdle(c);
            break;
        case CS_RUNNING:
            colorRunning = c;
            InkRunning(c);
            break;
        case CS_PAUSE:
            colorPause = c;
            break;
        case CS_BACKGROUND:
            colorBackground = c;
            this->update();
            break;
        default:
            break;
        }
    }

    // Fills the view with the background colour.
    virtual void Paint(QPainter& w) { w.fillRect(QRect(0, 0, this->width(), this->height()), colorBackground); }

    QColor colorIdle;
    QColor colorRunning;
    QColor colorPause;
    QColor colorBackground{Qt::black};

protected:
    // The labels that take the idle colour as soon as it is set.
    virtual void InkIdle(const QColor& c) = 0;
    // The labels that take the running colour as soon as it is set; none
    // unless the window says so.
    virtual void InkRunning(const QColor&) {}
    // Places the labels in the view.
    virtual void PlaceLabels() = 0;

    void paintEvent(QPaintEvent*) override
    {
        QPainter w(this);
        Paint(w);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        Layout::resizeEvent(e);
        PlaceLabels(); // the labels follow the view's size
    }
};
