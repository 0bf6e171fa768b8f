#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>

// The paints a widget receives, counted and with the area they cover; install
// it as the widget's event filter.
struct PaintRecorder : QObject {
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
    bool Covers(const QRect& r) const { return !painted.isEmpty() && (QRegion(r) - painted).isEmpty(); }
};
