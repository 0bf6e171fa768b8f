#pragma once

#include <QRect>
#include <QSize>

// Layouts are designed in units of a 13-pixel font whose sample text
// "OK Cancel Exit Retry" is 99 pixels wide. The zoom has one factor per
// axis: across, the sample's width in the application font over 99; down,
// the application font's pixel height over 13; neither below 1. One pair of
// values for the whole program. x, widths and stretched widths take the
// first; y, heights and font heights the second.
double LayoutZoomX();
double LayoutZoomY();
// Tests that check the design geometry fix the zoom: both factors, or each
// on its own (0 returns to the font's).
void SetLayoutZoomForTest(double zoom);
void SetLayoutZoomForTest(double x, double y);

int ZoomX(int units);
int ZoomY(int units);
// Width across, height down.
QSize Zoom(QSize units);
// Left and width across, top and height down, each zoomed on its own.
QRect Zoom(const QRect& units);
