/*
 * Fills a LocalSystemTime with the current local date and time from QDateTime.
 */
#include "LocalTime.h"

#include <QDateTime>

LocalSystemTime GetLocalTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    LocalSystemTime r;
    r.year = d.year();
    r.month = d.month();
    // Qt counts Monday as 1 through Sunday as 7; % 7 turns Sunday into 0.
    r.dayOfWeek = d.dayOfWeek() % 7;
    r.day = d.day();
    r.hour = t.hour();
    r.minute = t.minute();
    r.second = t.second();
    r.milliseconds = t.msec();
    return r;
}
