#include "DateTime.h"

#include <QDateTime>

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int GetDaysOfMonth(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool Date::IsValid() const
{
    if (IsNull())
        return true;
    return month >= 1 && month <= 12 && day >= 1 && day <= GetDaysOfMonth(month, year);
}

qint64 Date::Get() const
{
    // Day count on the proleptic Gregorian calendar; only differences matter.
    // The leap days before a year count with floor division: for year 0
    // (January and February count from year -1) and negative years,
    // division toward zero would miss one.
    qint64 y = year;
    qint64 m = month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const auto floorDiv = [](qint64 a, qint64 b) { return a / b - (a % b < 0 ? 1 : 0); };
    return 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400) + (153 * (m - 3) + 2) / 5 + day;
}

qint64 Time::Get() const
{
    return Date::Get() * 86400 + hour * 3600 + minute * 60 + second;
}

Time Time::FromSeconds(qint64 seconds)
{
    // Inverse of Get() by search on the day count, which is monotonic.
    qint64 days = seconds / 86400;
    qint64 rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const QDate base(1970, 1, 1);
    const qint64 baseDays = Date(1970, 1, 1).Get();
    const QDate d = base.addDays(days - baseDays);
    // QDate has no year 0: its year -1 is our year 0.
    const int year = d.year() < 0 ? d.year() + 1 : d.year();
    return Time(year, d.month(), d.day(), int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
}

qint64 operator-(const Time& a, const Time& b)
{
    return a.Get() - b.Get();
}

Time GetSysTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return Time(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}
