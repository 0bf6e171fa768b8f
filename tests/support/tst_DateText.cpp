/*
 * Tests helpers that turn Date and Time values into text and back: joining two lines, SQL-style
 * date and clock text, zero-date tests, parsing, elapsed-time text, second counts and a
 * millisecond clock. Rows pin the edge cases: zero fields, impossible calendar days, years at or
 * below zero with Gregorian leap rules, blanks in parsed text, and fields cut to their low bits.
 * Date and Time are declared as metatypes so they can be table columns.
 */
#include <QElapsedTimer>
#include <QTest>

#include "DateText.h"
#include "LocalTime.h"

// Without these declarations addColumn<Date> and QFETCH of Date or Time would not compile.
Q_DECLARE_METATYPE(Date)
Q_DECLARE_METATYPE(Time)

class tst_DateText : public QObject {
    Q_OBJECT
private slots:
    void joinLines_data();
    void joinLines();
    void sqlDateTimeText_data();
    void sqlDateTimeText();
    void sqlDateText_data();
    void sqlDateText();
    void timeOfDayText();
    void isZeroDate_data();
    void isZeroDate();
    void parseDate_data();
    void parseDate();
    void parseDateTime_data();
    void parseDateTime();
    void elapsedText_data();
    void elapsedText();
    void secondsRoundTrip_data();
    void secondsRoundTrip();
    void currentTimeMs();
    void currentTimeMsNeverStepsBack();
};

void tst_DateText::joinLines_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("joined");
    QTest::newRow("both") << "Red" << "Caps" << QString("Red\n\rCaps");
    QTest::newRow("first only") << "Red" << "" << "Red";
    QTest::newRow("second only") << "" << "Caps" << "Caps";
    QTest::newRow("none") << "" << "" << "";
    // Blanks are not trimmed, so a single space counts as a non-empty line.
    QTest::newRow("blanks count") << " " << "x" << QString(" \n\rx");
}

void tst_DateText::joinLines()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, joined);
    const QString got = JoinLines(first, second);
    QCOMPARE(got, joined);
    if (!first.isEmpty() && !second.isEmpty()) {
        // LF then CR, never CR LF.
        QCOMPARE(got.at(first.size()).unicode(), ushort(10));
        QCOMPARE(got.at(first.size() + 1).unicode(), ushort(13));
    }
}

void tst_DateText::sqlDateTimeText_data()
{
    QTest::addColumn<Time>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << Time::Null() << "0000-00-00 00:00:00";
    // A zero day turns the whole text to zeros, clock included, so 13:14:15 is not shown.
    QTest::newRow("day 0 hides the clock") << Time(2024, 5, 0, 13, 14, 15) << "0000-00-00 00:00:00";
    QTest::newRow("month 0") << Time(2024, 0, 5, 1, 2, 3) << "0000-00-00 00:00:00";
    QTest::newRow("year 0") << Time(0, 1, 1, 1, 2, 3) << "0000-00-00 00:00:00";
    QTest::newRow("negative year") << Time(-5, 1, 1) << "0000-00-00 00:00:00";
    QTest::newRow("leading zeros") << Time(7, 3, 9, 5, 4, 3) << "0007-03-09 05:04:03";
    QTest::newRow("log stamp") << Time(2019, 6, 1, 14, 0, 0) << "2019-06-01 14:00:00";
    // The date-and-time text does not range-check, so month 13 or second 99 is printed as given.
    QTest::newRow("fields untested") << Time(2024, 13, 40, 25, 61, 99) << "2024-13-40 25:61:99";
}

void tst_DateText::sqlDateTimeText()
{
    QFETCH(Time, time);
    QFETCH(QString, text);
    QCOMPARE(SqlDateTimeText(time), text);
}

void tst_DateText::sqlDateText_data()
{
    QTest::addColumn<Time>("time");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("timeText");
    QTest::newRow("valid") << Time(2024, 2, 29) << "2024-02-29" << "2024-02-29";
    // The Date overload checks the calendar: 30 Feb fails, 1900 is no leap year because a century
    // year must divide by 400, and 2000 is one. The Time overload only applies the zero test.
    QTest::newRow("30 Feb") << Time(2024, 2, 30) << "0000-00-00" << "2024-02-30";
    QTest::newRow("29 Feb 1900") << Time(1900, 2, 29) << "0000-00-00" << "1900-02-29";
    QTest::newRow("29 Feb 2000") << Time(2000, 2, 29) << "2000-02-29" << "2000-02-29";
    QTest::newRow("month 13") << Time(2024, 13, 1) << "0000-00-00" << "2024-13-01";
    QTest::newRow("null") << Time::Null() << "0000-00-00" << "0000-00-00";
    QTest::newRow("year 0") << Time(0, 1, 1) << "0000-00-00" << "0000-00-00";
}

void tst_DateText::sqlDateText()
{
    QFETCH(Time, time);
    QFETCH(QString, dateText);
    QFETCH(QString, timeText);
    // The cast picks the Date overload, since Time derives from Date.
    QCOMPARE(SqlDateText(static_cast<const Date&>(time)), dateText);
    QCOMPARE(SqlDateText(time), timeText);
}

void tst_DateText::timeOfDayText()
{
    QCOMPARE(TimeOfDayText(Time::Null()), QString("00:00:00"));
    // With the date part all zero the clock is still printed.
    QCOMPARE(TimeOfDayText(Time(0, 0, 0, 7, 8, 9)), QString("07:08:09"));
}

void tst_DateText::isZeroDate_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<bool>("zero");
    QTest::newRow("null") << Date::Null() << true;
    QTest::newRow("year 0") << Date(0, 1, 1) << true;
    QTest::newRow("month 0") << Date(2024, 0, 1) << true;
    QTest::newRow("day 0") << Date(2024, 1, 0) << true;
    QTest::newRow("0001-01-01") << Date(1, 1, 1) << false;
    // Only zero fields count, so an out-of-range date is not zero.
    QTest::newRow("2024-13-40 is not zero") << Date(2024, 13, 40) << false;
}

void tst_DateText::isZeroDate()
{
    QFETCH(Date, date);
    QFETCH(bool, zero);
    QCOMPARE(IsZeroDate(date), zero);
    Time t;
    // Copies the date part into a Time; setting the hour shows that the clock does not affect the
    // zero test.
    static_cast<Date&>(t) = date;
    t.hour = 12;
    QCOMPARE(IsZeroDate(t), zero);
}

void tst_DateText::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Date>("date");
    QTest::newRow("plain") << "2024-05-06" << Date(2024, 5, 6);
    // Empty pieces are dropped, so a double dash acts as one.
    QTest::newRow("empty piece dropped") << "2024--05-06" << Date(2024, 5, 6);
    // Fewer than three pieces gives the null date.
    QTest::newRow("two pieces") << "2024-05" << Date::Null();
    QTest::newRow("empty") << "" << Date::Null();
    // A piece without digits reads as 0.
    QTest::newRow("no digits") << "x-05-06" << Date(0, 5, 6);
    QTest::newRow("no range test") << "2024-13-40" << Date(2024, 13, 40);
    QTest::newRow("extra pieces") << "2024-05-06-99" << Date(2024, 5, 6);
    QTest::newRow("blanks and sign") << " 2024- +5- 6" << Date(2024, 5, 6);
    // The year keeps its low 16 bits and month and day their low 8: 70000 - 65536 = 4464, 257 -
    // 256 = 1, 300 - 256 = 44.
    QTest::newRow("low bits") << "70000-257-300" << Date(qint16(70000 & 0xFFFF), 1, 44);
}

void tst_DateText::parseDate()
{
    QFETCH(QString, text);
    QFETCH(Date, date);
    const Date got = ParseDate(text);
    // Fields are compared as int so that a failure prints them as numbers.
    QCOMPARE(int(got.year), int(date.year));
    QCOMPARE(int(got.month), int(date.month));
    QCOMPARE(int(got.day), int(date.day));
}

void tst_DateText::parseDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Time>("time");
    QTest::newRow("full") << "2019-06-01 14:03:19" << Time(2019, 6, 1, 14, 3, 19);
    QTest::newRow("extra blanks") << "  2019-06-01   14:03:19  " << Time(2019, 6, 1, 14, 3, 19);
    QTest::newRow("date only") << "2019-06-01" << Time::Null();
    QTest::newRow("date and blanks") << "2019-06-01    " << Time::Null();
    // A two-part clock is dropped but the date is kept, with the time at midnight.
    QTest::newRow("short time keeps date") << "2019-06-01 10:20" << Time(2019, 6, 1);
    QTest::newRow("short date") << "2019-06 10:20:30" << Time::Null();
    QTest::newRow("extra parts ignored") << "2019-06-01 10:20:30:40 more" << Time(2019, 6, 1, 10, 20, 30);
}

void tst_DateText::parseDateTime()
{
    QFETCH(QString, text);
    QFETCH(Time, time);
    const Time got = ParseDateTime(text);
    // Comparing the text first gives a readable failure; the year is compared apart because the
    // text shows zeros for a zero or negative year.
    QCOMPARE(SqlDateTimeText(got), SqlDateTimeText(time));
    QCOMPARE(int(got.year), int(time.year));
    QVERIFY(got == time);
}

void tst_DateText::elapsedText_data()
{
    QTest::addColumn<Time>("from");
    QTest::addColumn<Time>("to");
    QTest::addColumn<QString>("text");
    const Time noon(2024, 2, 28, 12, 0, 0);
    // Builds a Time a given number of seconds from noon through the second count.
    auto after = [&noon](qint64 seconds) { return Time::FromSeconds(noon.Get() + seconds); };
    QTest::newRow("zero") << noon << after(0) << "0:0:0";
    QTest::newRow("3725") << noon << after(3725) << "1:2:5";
    // Each nonzero field of a negative span carries its own sign: -3725 s is -1 h, -2 min, -5 s; a
    // zero field stays "0", as in "-1:0:-5".
    QTest::newRow("-3725") << noon << after(-3725) << "-1:-2:-5";
    // Hours are not folded into days, so 86400 s prints as 24 hours.
    QTest::newRow("one day") << noon << after(86400) << "24:0:0";
    QTest::newRow("-3605") << noon << after(-3605) << "-1:0:-5";
    QTest::newRow("59") << noon << after(59) << "0:0:59";
    // Across leap days, with the dates written out.
    QTest::newRow("2024-02-28 to 03-01") << Time(2024, 2, 28) << Time(2024, 3, 1) << "48:0:0";
    QTest::newRow("1900-02-28 to 03-01") << Time(1900, 2, 28) << Time(1900, 3, 1) << "24:0:0";
    QTest::newRow("2000-02-28 to 03-01") << Time(2000, 2, 28) << Time(2000, 3, 1) << "48:0:0";
    // Year 0 is a leap year, so 29 Feb exists and 0000-01-01 to 0001-01-01 is 366 x 24 = 8784
    // hours.
    QTest::newRow("0000-02-29 to 03-01") << Time(0, 2, 29) << Time(0, 3, 1) << "24:0:0";
    QTest::newRow("0000-01-01 to 0001-01-01, 366 days") << Time(0, 1, 1) << Time(1, 1, 1) << "8784:0:0";
    QTest::newRow("-0001-12-31 to 0000-01-01") << Time(-1, 12, 31) << Time(0, 1, 1) << "24:0:0";
    QTest::newRow("-0004-02-28 to 03-01") << Time(-4, 2, 28) << Time(-4, 3, 1) << "48:0:0";
    // Below zero the same rules hold: -4 and -400 are leap years, -100 is not, and year -1 has 365
    // x 24 = 8760 hours.
    QTest::newRow("-0100-02-28 to 03-01") << Time(-100, 2, 28) << Time(-100, 3, 1) << "24:0:0";
    QTest::newRow("-0400-02-28 to 03-01") << Time(-400, 2, 28) << Time(-400, 3, 1) << "48:0:0";
    QTest::newRow("-0001-01-01 to 0000-01-01, 365 days") << Time(-1, 1, 1) << Time(0, 1, 1) << "8760:0:0";
}

void tst_DateText::elapsedText()
{
    QFETCH(Time, from);
    QFETCH(Time, to);
    QFETCH(QString, text);
    QCOMPARE(ElapsedText(from, to), text);
}

void tst_DateText::secondsRoundTrip_data()
{
    QTest::addColumn<Time>("time");
    QTest::newRow("2024-02-29") << Time(2024, 2, 29, 23, 59, 59);
    QTest::newRow("1970-01-01") << Time(1970, 1, 1);
    QTest::newRow("0001-01-01") << Time(1, 1, 1, 0, 0, 1);
    QTest::newRow("0000-02-29") << Time(0, 2, 29, 12, 30, 0);
    QTest::newRow("0000-12-31") << Time(0, 12, 31, 23, 59, 59);
    QTest::newRow("-0004-02-29") << Time(-4, 2, 29, 1, 2, 3);
    QTest::newRow("-0401-03-01") << Time(-401, 3, 1);
}

void tst_DateText::secondsRoundTrip()
{
    QFETCH(Time, time);
    // Converting to seconds and back must give the same fields, for years at or below zero too.
    const Time back = Time::FromSeconds(time.Get());
    QCOMPARE(SqlDateTimeText(back), SqlDateTimeText(time));
    QCOMPARE(int(back.year), int(time.year));
    QVERIFY(back == time);
    // One second on is the next second.
    QCOMPARE(Time::FromSeconds(time.Get() + 1).Get(), time.Get() + 1);
}

void tst_DateText::currentTimeMs()
{
    // The lower bound is the start of the second read before the call; the upper bound, (s + 1) x
    // 1000 + 999, allows the second read after it to have moved on by one.
    const qint64 before = GetSysTime().Get() * 1000;
    const qint64 now = CurrentTimeMs();
    const qint64 after = (GetSysTime().Get() + 1) * 1000 + 999;
    QVERIFY(now >= before);
    QVERIFY(now <= after);
}

void tst_DateText::currentTimeMsNeverStepsBack()
{
    // Read as fast as possible across two second boundaries (about 1-2 s,
    // bounded at 3 s): a count that took its milliseconds from a second
    // reading would step back almost a second just after a boundary.
    QElapsedTimer wall;
    wall.start();
    qint64 last = CurrentTimeMs();
    int boundaries = 0;
    qint64 calls = 0;
    while (boundaries < 2 && wall.elapsed() < 3000) {
        const qint64 now = CurrentTimeMs();
        ++calls;
        if (now < last)
            QFAIL(qPrintable(QStringLiteral("stepped back %1 ms after %2 calls").arg(last - now).arg(calls)));
        // A change in the whole second marks a boundary; if fewer than two are seen within 3 s the
        // final comparison fails.
        if (now / 1000 != last / 1000)
            ++boundaries;
        last = now;
    }
    QCOMPARE(boundaries, 2);
}

QTEST_GUILESS_MAIN(tst_DateText)
#include "tst_DateText.moc"
