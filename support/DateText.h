#pragma once

#include <QString>

#include "DateTime.h"

// Date, time and line texts of the library: fixed-width texts for SQL
// statements and log lines, their parsers, an elapsed-time text, a
// millisecond clock and the two-line join used for names.

// The program's own line break: LF followed by CR (not CR LF).
QString LineBreak();

// first, LF, CR, second; or whichever of the two is not empty.
QString JoinLines(const QString& first, const QString& second);

// "YYYY-MM-DD hh:mm:ss", or "0000-00-00 00:00:00" for a zero date.
QString SqlDateTimeText(const Time& t);
// "YYYY-MM-DD" for a valid, non-zero date; else "0000-00-00".
QString SqlDateText(const Date& d);
// The date part of t as "YYYY-MM-DD"; only the zero-date test, no calendar check.
QString SqlDateText(const Time& t);
// "hh:mm:ss" of the time part, untested.
QString TimeOfDayText(const Time& t);

// Year 0 or below, month 0 or day 0 (the null date included).
bool IsZeroDate(const Date& d);
bool IsZeroDate(const Time& t);

// "year-month-day"; fewer than three pieces give the null date. Fields take
// the low bits of what is read, without a range test.
Date ParseDate(const QString& text);
// "year-month-day hour:minute:second"; a missing date gives the null time,
// a short time part 00:00:00 with the date kept.
Time ParseDateTime(const QString& text);

// to - from as "h:m:s" without leading zeros; negative fields carry the sign.
QString ElapsedText(const Time& from, const Time& to);

// Local time in milliseconds on the framework's second count.
qint64 CurrentTimeMs();
