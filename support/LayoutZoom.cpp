/*
 * Scales design units by one zoom factor: the value set for tests when it is positive, otherwise
 * the application font's pixel height over 13, read at every call.
 */
#include "LayoutZoom.h"

#include <QApplication>
#include <QFontInfo>
#include <cmath>

namespace {
double& FixedZoom()
{
    static double zoom = 0;
    return zoom;
}
} // namespace

double LayoutZoom()
{
    if (FixedZoom() > 0)
        return FixedZoom();
    const int px = QFontInfo(QApplication::font()).pixelSize();
    return std::max(1.0, px / 13.0);
}

void SetLayoutZoomForTest(double zoom)
{
    FixedZoom() = zoom;
}

int Zoom(int units)
{
    // Example: a 16-pixel font gives 16/13, so Zoom(100) rounds 123.08 to 123.
    return int(std::lround(units * LayoutZoom()));
}

QSize Zoom(QSize units)
{
    return QSize(Zoom(units.width()), Zoom(units.height()));
}

QRect Zoom(const QRect& units)
{
    // Position and size each zoomed, as a layout item is placed.
    return QRect(Zoom(units.left()), Zoom(units.top()), Zoom(units.width()), Zoom(units.height()));
}
