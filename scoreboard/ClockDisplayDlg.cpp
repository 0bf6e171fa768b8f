#include "ClockDisplayDlg.h"

#include "AppTypes.h"
#include "TimeCallback.h"
#include "Translation.h"

#include <QPainter>
#include <QResizeEvent>

namespace {

// "%02d:%02d" of whole minutes rounded down and the seconds left (0 to 59), so
// that -125 s reads -3:55.
QString MinutesSeconds(int seconds)
{
    const qint64 s = seconds;
    const qint64 minutes = s >= 0 ? s / 60 : -((-s + 59) / 60);
    return QString::asprintf("%02d:%02d", int(minutes), int(s - 60 * minutes));
}

} // namespace

ClockDisplayDlg::ClockDisplayDlg(appInfo* app)
    : colorBackground(Qt::black)
{
    InitLayout();
    Title(t_("Clock"));
    NoCloseBox();
    MaximizeBox(false);
    blinkVisible = false;
    this->app = app;
    lblTime.setParent(this);
    lblTime.setGeometry(rect());
    lblTime.SetAlign(Qt::AlignHCenter);
}

ClockDisplayDlg::~ClockDisplayDlg() = default;

void ClockDisplayDlg::Control(int action)
{
    switch (action) {
    case CA_START:
        Blink(false);
        elapsedTicks = 0;
        SetDisplayInk(colorRunning);
        UpdateTime();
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
    case CA_RESET: {
        Blink(false);
        elapsedTicks = 0;
        const QString text = MinutesSeconds(totalTicks / 10);
        lblTime.SetText(text);
        SetDisplayInk(colorIdle);
        if (timePreview)
            timePreview->SetText(text);
        break;
    }
    default:
        break;
    }
}

void ClockDisplayDlg::SetColor(int slot, const QColor& c)
{
    switch (slot) {
    case CS_IDLE:
        colorIdle = c;
        lblTime.SetInk(c);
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

void ClockDisplayDlg::OnTimer()
{
    // The tick may end the count (time-up, or a handler of it pausing or
    // resetting the clock); then the ticks still due are dropped.
    while (tickPacer.TakeTick())
        OnTick();
}

void ClockDisplayDlg::OnTick()
{
    ++elapsedTicks;
    UpdateTime();
}

void ClockDisplayDlg::UpdateTime()
{
    int r = (totalTicks - elapsedTicks) / 10;
    remainingSeconds = r;
    if (r <= 0) {
        KillTimers();
        if (WhenExpired)
            WhenExpired(1);
        Blink(true);
        r = remainingSeconds;
    }
    const QString text = MinutesSeconds(r);
    lblTime.SetText(text);
    if (timePreview)
        timePreview->SetText(text);
}

void ClockDisplayDlg::Blink(bool on)
{
    if (on) {
        blinkVisible = false;
        SetTimeCallback(this, -250, [this] { OnBlink(); }, 0);
    } else {
        KillTimers();
        blinkVisible = true;
        lblTime.setVisible(true);
        if (timePreview)
            timePreview->setVisible(true);
    }
}

void ClockDisplayDlg::OnBlink()
{
    lblTime.setVisible(blinkVisible);
    if (timePreview)
        timePreview->setVisible(blinkVisible);
    blinkVisible = !blinkVisible;
}

void ClockDisplayDlg::Paint(QPainter& w)
{
    w.fillRect(QRect(0, 0, width(), height()), colorBackground);
}

void ClockDisplayDlg::paintEvent(QPaintEvent*)
{
    QPainter w(this);
    Paint(w);
}

void ClockDisplayDlg::resizeEvent(QResizeEvent* e)
{
    WithClockDisplay<c_ChildWindow>::resizeEvent(e);
    lblTime.setGeometry(rect());
}

void ClockDisplayDlg::RegisterTick()
{
    tickPacer.Start();
    SetTimeCallback(this, -100, [this] { OnTimer(); }, 0);
}

void ClockDisplayDlg::KillTimers()
{
    KillTimeCallback(this, 0);
    tickPacer.Stop();
}

void ClockDisplayDlg::SetDisplayInk(const QColor& c)
{
    lblTime.SetInk(c);
    if (timePreview)
        timePreview->SetInk(c);
}
