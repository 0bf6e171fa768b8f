#pragma once

#include "LayoutZoom.h"

#include <QSize>

// Layout "ClockDisplay": no items, a client area of 184 x 48 layout units.
template <class Base>
class WithClockDisplay : public Base {
public:
    void InitLayout() { this->SetLayoutSize(Zoom(QSize(184, 48))); }
};
