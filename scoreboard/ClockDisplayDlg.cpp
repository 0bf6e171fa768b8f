#include "ClockDisplayDlg.h"

#include "Translation.h"

ClockDisplayDlg::ClockDisplayDlg(appInfo* app)
{
    InitLayout();
    Title(t_("Clock"));
    NoCloseBox();
    MaximizeBox(false);
    this->app = app;
    lblTime.setParent(this);
    PlaceLabels();
    lblTime.SetAlign(Qt::AlignHCenter);
}

ClockDisplayDlg::~ClockDisplayDlg() = default;

void ClockDisplayDlg::InkIdle(const QColor& c)
{
    lblTime.SetInk(c);
}

void ClockDisplayDlg::PlaceLabels()
{
    lblTime.setGeometry(rect());
}

// "%02d:%02d" of whole minutes rounded down and the seconds left (0 to 59), so
// that -125 s reads -3:55.
QString ClockDisplayDlg::TimeText(int seconds) const
{
    const qint64 s = seconds;
    const qint64 minutes = s >= 0 ? s / 60 : -((-s + 59) / 60);
    return QString::asprintf("%02d:%02d", int(minutes), int(s - 60 * minutes));
}

// The whole total, as it reads at Start.
QString ClockDisplayDlg::ResetText() const
{
    return TimeText(totalTicks / 10);
}
