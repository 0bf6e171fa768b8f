#include "LayoutZoom.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
struct FixedZoom {
    double x = 0;
    double y = 0;
};

FixedZoom& Fixed()
{
    static FixedZoom zoom;
    return zoom;
}

int Scaled(int units, double zoom)
{
    return int(std::lround(units * zoom));
}
} // namespace

double LayoutZoomX()
{
    if (Fixed().x > 0)
        return Fixed().x;
    // Text grows wider than it grows high in most fonts: the width of a
    // sample sentence, not the height, decides how wide captions must be.
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("OK Cancel Exit Retry"));
    return std::max(1.0, width / 99.0);
}

double LayoutZoomY()
{
    if (Fixed().y > 0)
        return Fixed().y;
    const int px = QFontInfo(QApplication::font()).pixelSize();
    return std::max(1.0, px / 13.0);
}

void SetLayoutZoomForTest(double zoom)
{
    SetLayoutZoomForTest(zoom, zoom);
}

void SetLayoutZoomForTest(double x, double y)
{
    Fixed() = FixedZoom{x, y};
}

int ZoomX(int units)
{
    return Scaled(units, LayoutZoomX());
}

int ZoomY(int units)
{
    return Scaled(units, LayoutZoomY());
}

QSize Zoom(QSize units)
{
    return QSize(ZoomX(units.width()), ZoomY(units.height()));
}

QRect Zoom(const QRect& units)
{
    return QRect(ZoomX(units.left()), ZoomY(units.top()), ZoomX(units.width()), ZoomY(units.height()));
}
