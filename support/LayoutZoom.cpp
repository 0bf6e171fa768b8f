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
    return int(std::lround(units * LayoutZoom()));
}

QSize Zoom(QSize units)
{
    return QSize(Zoom(units.width()), Zoom(units.height()));
}

QRect Zoom(const QRect& units)
{
    // Zoom the edges, so that neighbouring items stay flush.
    const int l = Zoom(units.left());
    const int t = Zoom(units.top());
    const int r = Zoom(units.left() + units.width());
    const int b = Zoom(units.top() + units.height());
    return QRect(l, t, r - l, b - t);
}
