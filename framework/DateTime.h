#pragma once

#include <QtGlobal>

// The framework's raw date and time values: fields as they are, so that a
// date such as 2024-13-40 can be held. The null date has year -32768.
struct Date {
    quint8 day = 0;
    quint8 month = 0;
    qint16 year = -32768;

    Date() = default;
    Date(int y, int m, int d) : day(quint8(d)), month(quint8(m)), year(qint16(y)) {}

    static Date Null() { return Date(); }
    bool IsNull() const { return year == -32768; }
    // The null date, or month 1..12 and a day of that month.
    bool IsValid() const;
    // A day count on the proleptic Gregorian calendar; only differences count. Valid dates only.
    qint64 Get() const;

    bool operator==(const Date& o) const { return day == o.day && month == o.month && year == o.year; }
};

struct Time : Date {
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;

    Time() = default;
    Time(int y, int m, int d, int h = 0, int n = 0, int s = 0)
        : Date(y, m, d), hour(quint8(h)), minute(quint8(n)), second(quint8(s)) {}

    static Time Null() { return Time(); }
    // Seconds on the same count (days x 86400 + time of day).
    qint64 Get() const;
    static Time FromSeconds(qint64 seconds);

    bool operator==(const Time& o) const
    {
        return Date::operator==(o) && hour == o.hour && minute == o.minute && second == o.second;
    }
};

bool IsLeapYear(int year);
int GetDaysOfMonth(int month, int year);

// Seconds from b to a.
qint64 operator-(const Time& a, const Time& b);

// The current local time, to the second.
Time GetSysTime();
