#pragma once

#include "LayoutZoom.h"

#include <QSize>

// Layout "CountDown": no items, a client area of 124 x 120 layout units.
template <class Base>
class WithCountDown : public Base {
public:
    void InitLayout() { this->SetLayoutSize(Zoom(QSize(124, 120))); }
};
