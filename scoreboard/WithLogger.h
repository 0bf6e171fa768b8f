#pragma once

#include "LayoutZoom.h"
#include "Translation.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSize>

// Layout "Logger", 300 x 200 layout units: the log text stretched over the
// window above a Save button at the bottom left and a Clear button at the
// bottom right.
template <class Base>
class WithLogger : public Base {
public:
    QPlainTextEdit data;
    QPushButton pbSave;
    QPushButton pbClear;

    void InitLayout()
    {
        data.setParent(this);
        pbSave.setParent(this);
        pbClear.setParent(this);
        pbSave.setText(t_("Save"));
        pbClear.setText(t_("Clear"));
        this->SetLayoutSize(Zoom(QSize(300, 200)));
        PlaceLayout();
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        PlaceLayout();
    }

private:
    // Items keep their distances to the window's edges as the window grows.
    void PlaceLayout()
    {
        const int cx = this->width();
        const int cy = this->height();
        data.setGeometry(Zoom(4), Zoom(4), cx - Zoom(4) - Zoom(4), cy - Zoom(4) - Zoom(28));
        pbSave.setGeometry(Zoom(8), cy - Zoom(4) - Zoom(20), Zoom(56), Zoom(20));
        pbClear.setGeometry(cx - Zoom(4) - Zoom(56), cy - Zoom(4) - Zoom(20), Zoom(56), Zoom(20));
    }
};
