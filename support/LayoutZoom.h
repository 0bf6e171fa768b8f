#pragma once

#include <QRect>
#include <QSize>

// Layouts are designed in units of a 13-pixel font. The zoom is the
// application font's pixel height over 13, never below 1; one value for the
// whole program.
double LayoutZoom();
// Tests that check the design geometry fix the zoom (0 returns to the font's).
void SetLayoutZoomForTest(double zoom);

int Zoom(int units);
QSize Zoom(QSize units);
QRect Zoom(const QRect& units);
