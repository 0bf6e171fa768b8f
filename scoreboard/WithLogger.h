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
        data.setGeometry(ZoomX(4), ZoomY(4), cx - ZoomX(4) - ZoomX(4), cy - ZoomY(4) - ZoomY(28));
        pbSave.setGeometry(ZoomX(8), cy - ZoomY(4) - ZoomY(20), ZoomX(56), ZoomY(20));
        pbClear.setGeometry(cx - ZoomX(4) - ZoomX(56), cy - ZoomY(4) - ZoomY(20), ZoomX(56), ZoomY(20));
    }
};
