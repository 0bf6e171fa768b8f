/*
 * Builds an attack clock window whose name label sits above its count label, both white and
 * centred. Each paint fills the background and then places the labels again.
 */
#include "CounterDlg.h"

#include <QPainter>

CounterDlg::CounterDlg(appInfo* app)
{
    InitLayout();
    Title("Counter");
    NoCloseBox();
    MaximizeBox(false);
    this->app = app;
    // Before the first display update or reset, the count reads 0.
    lblCount.SetText("0");
    lblName.setParent(this);
    lblCount.setParent(this);
    lblName.SetAlign(Qt::AlignHCenter);
    lblCount.SetAlign(Qt::AlignHCenter);
    lblName.SetInk(Qt::white);
    lblCount.SetInk(Qt::white);
    PlaceLabels();
}

CounterDlg::~CounterDlg() = default;

void CounterDlg::Paint(QPainter& w)
{
    CountdownWindow::Paint(w);
    PlaceLabels();
}

void CounterDlg::InkIdle(const QColor& c)
{
    lblName.SetInk(c);
    lblCount.SetInk(c);
}

void CounterDlg::PlaceLabels()
{
    // Half the height is rounded down, so with an odd height the bottom pixel row is left to the
    // background.
    const int cx = width();
    const int half = height() / 2;
    lblName.setGeometry(0, 0, cx, half);
    lblCount.setGeometry(0, half, cx, half);
}
