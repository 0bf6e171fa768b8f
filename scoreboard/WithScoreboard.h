#pragma once

#include "LayoutZoom.h"

#include <QSize>

// Layout "Scoreboard": no items, a client area of 252 x 120 layout units.
template <class Base>
class WithScoreboard : public Base {
public:
    void InitLayout() { this->SetLayoutSize(Zoom(QSize(252, 120))); }
};
