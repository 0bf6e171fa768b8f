/*
 * Converts between Date or Time values and fixed texts. ScanInt reads integers leniently. ReadDate
 * splits on "-" and keeps only the low bits of each field. The formatters use asprintf, and the
 * zero-date tests choose the placeholder texts.
 */
#include "DateText.h"

#include "FormatText.h"
#include "IntNull.h"

#include <QStringList>
#include <climits>

#include "LocalTime.h"
#include "Translation.h"

namespace {

// Leading blanks, one sign, then digits; no digits (or an overflow) reads
// as the integer null.
int ScanInt(const QString& text)
{
    qsizetype i = 0;
    // Only ASCII whitespace is skipped; other Unicode blanks stop the scan.
    while (i < text.size() && text.at(i).unicode() < 128 && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    auto isDigit = [&text](qsizetype k) { return text.at(k).unicode() >= '0' && text.at(k).unicode() <= '9'; };
    if (i >= text.size() || !isDigit(i))
        return IntNull;
    qint64 value = 0;
    while (i < text.size() && isDigit(i)) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Stopping once the magnitude passes INT_MAX + 1 keeps long digit runs from overflowing
        // qint64. INT_MAX + 1 itself is allowed so that the negative minimum can be read.
        if (value > qint64(INT_MAX) + 1)
            return IntNull;
        ++i;
    }
    if (negative)
        value = -value;
    // After the sign is applied, "+2147483648" reads as null while "-2147483648" gives INT_MIN.
    if (value > INT_MAX || value < INT_MIN)
        return IntNull;
    return int(value);
}

bool ReadDate(const QString& text, Date& d)
{
    // A leading "-" only separates pieces, so a negative year reads as positive; pieces beyond the
    // third are ignored.
    const QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return false;
    // The integer null has zero low bits, so an unreadable piece leaves 0.
    d.year = qint16(quint16(quint32(ScanInt(parts.at(0))) & 0xFFFF));
    d.month = quint8(quint32(ScanInt(parts.at(1))) & 0xFF);
    d.day = quint8(quint32(ScanInt(parts.at(2))) & 0xFF);
    return true;
}

QString DateFields(const Date& d)
{
    return QString::asprintf("%04d-%02d-%02d", int(d.year), int(d.month), int(d.day));
}

} // namespace

QString LineBreak()
{
    return QString(QChar(10)) + QChar(13);
}

QString JoinLines(const QString& first, const QString& second)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + LineBreak() + second;
    if (!first.isEmpty())
        return first;
    return second;
}

bool IsZeroDate(const Date& d)
{
    // A negative year also counts as zero.
    return d.year <= 0 || d.month == 0 || d.day == 0;
}

bool IsZeroDate(const Time& t)
{
    return IsZeroDate(static_cast<const Date&>(t));
}

QString SqlDateTimeText(const Time& t)
{
    if (IsZeroDate(t))
        return QStringLiteral("0000-00-00 00:00:00");
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(t.year), int(t.month), int(t.day), int(t.hour),
                             int(t.minute), int(t.second));
}

QString SqlDateText(const Date& d)
{
    // Unlike the Time overload, this one also rejects dates that fail Date::IsValid.
    if (!d.IsValid() || IsZeroDate(d))
        return QStringLiteral("0000-00-00");
    return DateFields(d);
}

QString SqlDateText(const Time& t)
{
    if (IsZeroDate(t))
        return QStringLiteral("0000-00-00");
    return DateFields(t);
}

QString TimeOfDayText(const Time& t)
{
    return QString::asprintf("%02d:%02d:%02d", int(t.hour), int(t.minute), int(t.second));
}

Date ParseDate(const QString& text)
{
    Date d;
    if (!ReadDate(text, d))
        return Date::Null();
    return d;
}

Time ParseDateTime(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return Time::Null();
    Time t;
    // ReadDate fills the date fields of t directly.
    if (!ReadDate(parts.at(0), t))
        return Time::Null();
    const QStringList hms = parts.at(1).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // With fewer than three time pieces, the time fields keep their initial values.
    if (hms.size() >= 3) {
        t.hour = quint8(quint32(ScanInt(hms.at(0))) & 0xFF);
        t.minute = quint8(quint32(ScanInt(hms.at(1))) & 0xFF);
        t.second = quint8(quint32(ScanInt(hms.at(2))) & 0xFF);
    }
    return t;
}

QString ElapsedText(const Time& from, const Time& to)
{
    // The difference is in seconds. Example: 3725 gives 1, 62 - 60 = 2 and 5, so "1:2:5"; -61
    // gives 0, -1 and -1.
    const qint64 d = to - from;
    const qint64 hours = d / 3600;
    const qint64 minutes = d / 60 - 60 * (d / 3600);
    const int seconds = int(d % 60);
    // The format passes through translation, so a language can change the separators but not the
    // order of the fields.
    return FormatS(t_GetLngString("%s:%s:%s"),
                   {QString::number(hours), QString::number(minutes), QString::number(seconds)});
}

qint64 CurrentTimeMs()
{
    // Seconds and milliseconds from one reading: read apart, the
    // milliseconds near a second boundary belong to the next second and
    // the count steps back almost a second.
    const LocalSystemTime now = GetLocalTime();
    const Time t(now.year, now.month, now.day, now.hour, now.minute, now.second);
    // Whole seconds times 1000, plus the milliseconds of the same reading.
    return t.Get() * 1000 + now.milliseconds;
}
