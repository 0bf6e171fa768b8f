#include "CounterDlg.h"

#include "AppTypes.h"
#include "TimeCallback.h"

#include <QPainter>
#include <QResizeEvent>

CounterDlg::CounterDlg(appInfo* app)
    : colorBackground(Qt::black)
{
    InitLayout();
    Title("Counter");
    NoCloseBox();
    MaximizeBox(false);
    blinkVisible = false;
    this->app = app;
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

void CounterDlg::Control(int action)
{
    switch (action) {
    case CA_START:
        Blink(false);
        elapsedTicks = 0;
        SetDisplayInk(colorRunning);
        UpdateCount();
        RegisterTick();
        break;
    case CA_PAUSE:
        KillTimers();
        SetDisplayInk(colorPause);
        break;
    case CA_RESUME:
        // A running clock keeps its one tick; a second one would count double.
        if (!tickPacer.IsRunning())
            RegisterTick();
        SetDisplayInk(colorRunning);
        break;
    case CA_RESET:
        Blink(false);
        elapsedTicks = 0;
        lblCount.SetText("");
        SetDisplayInk(colorIdle);
        if (countPreview)
            countPreview->SetText("");
        break;
    default:
        break;
    }
}

void CounterDlg::SetColor(int slot, const QColor& c)
{
    switch (slot) {
    case CS_IDLE:
        colorIdle = c;
        lblName.SetInk(c);
        lblCount.SetInk(c);
        break;
    case CS_RUNNING:
        colorRunning = c;
        break;
    case CS_PAUSE:
        colorPause = c;
        break;
    case CS_BACKGROUND:
        colorBackground = c;
        update();
        break;
    default:
        break;
    }
}

void CounterDlg::OnTimer()
{
    // The tick may end the count (time-up, or a handler of it pausing or
    // resetting the clock); then the ticks still due are dropped.
    while (tickPacer.TakeTick())
        OnTick();
}

void CounterDlg::OnTick()
{
    ++elapsedTicks;
    UpdateCount();
}

void CounterDlg::UpdateCount()
{
    int r = (totalTicks - elapsedTicks) / 10;
    remainingSeconds = r;
    if (r <= 0) {
        KillTimers();
        if (WhenExpired)
            WhenExpired(2);
        Blink(true);
        r = remainingSeconds;
    }
    const QString text = QString::number(r);
    lblCount.SetText(text);
    if (countPreview)
        countPreview->SetText(text);
}

void CounterDlg::Blink(bool on)
{
    if (on) {
        blinkVisible = false;
        SetTimeCallback(this, -250, [this] { OnBlink(); }, 0);
    } else {
        KillTimers();
        blinkVisible = true;
        lblName.setVisible(true);
        if (namePreview)
            namePreview->setVisible(true);
    }
}

void CounterDlg::OnBlink()
{
    lblName.setVisible(blinkVisible);
    if (namePreview)
        namePreview->setVisible(blinkVisible);
    blinkVisible = !blinkVisible;
}

void CounterDlg::Paint(QPainter& w)
{
    w.fillRect(QRect(0, 0, width(), height()), colorBackground);
    PlaceLabels();
}

void CounterDlg::paintEvent(QPaintEvent*)
{
    QPainter w(this);
    Paint(w);
}

void CounterDlg::resizeEvent(QResizeEvent* e)
{
    WithCountDown<c_ChildWindow>::resizeEvent(e);
    // Placed here as well, so the labels stand right before the first paint.
    PlaceLabels();
}

void CounterDlg::PlaceLabels()
{
    const int cx = width();
    const int half = height() / 2;
    lblName.setGeometry(0, 0, cx, half);
    lblCount.setGeometry(0, half, cx, half);
}

void CounterDlg::RegisterTick()
{
    tickPacer.Start();
    SetTimeCallback(this, -100, [this] { OnTimer(); }, 0);
}

void CounterDlg::KillTimers()
{
    KillTimeCallback(this, 0);
    tickPacer.Stop();
}

void CounterDlg::SetDisplayInk(const QColor& c)
{
    lblCount.SetInk(c);
    if (countPreview)
        countPreview->SetInk(c);
}
