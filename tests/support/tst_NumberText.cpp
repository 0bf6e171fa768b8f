/*
 * Checks the number-to-text helpers and small numeric utilities through Qt Test's data-driven
 * slots. Each *_data slot declares typed columns and adds named rows, and Qt Test then calls the
 * paired slot once per row. The paired slot's QFETCH lines must use the same column names and
 * types that the data slot added, or the fetch fails. Together the rows fix the output rules:
 * comma thousands separators, a point before decimals, printf-style rounding with ties to even,
 * and cutting toward zero. They also fix how null, unreadable, negative-zero and out-of-range
 * input comes out.
 */
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

#include "NumberText.h"

class tst_NumberText : public QObject {
    Q_OBJECT
private slots:
    void formatAmount_data();
    void formatAmount();
    void formatMoney_data();
    void formatMoney();
    void formatNumberTrim_data();
    void formatNumberTrim();
    void decimalPlaces_data();
    void decimalPlaces();
    void truncateDecimals_data();
    void truncateDecimals();
    void truncateDecimalsNonFinite();
    void divideExact_data();
    void divideExact();
    void divideExactByZero();
    void sameSignDouble_data();
    void sameSignDouble();
    void sameSignInt_data();
    void sameSignInt();
    void debitCreditText();
    void repeatString_data();
    void repeatString();
};

// The rows pin down FormatAmount: when exact is false, decimals is a minimum and the value keeps
// up to 8 printf-rounded digits. When exact is true, the digits are cut at decimals without
// rounding, and zeros are added if too few. Null and unreadable input reads as zero, and text may
// use a comma or a point as the decimal mark.
void tst_NumberText::formatAmount_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("expected");

    QTest::newRow("millions") << QVariant(1234567.5) << 2 << false << "1,234,567.50";
    QTest::newRow("thousand") << QVariant(1000) << 2 << false << "1,000.00";
    QTest::newRow("under a thousand") << QVariant(999.5) << 1 << false << "999.5";
    QTest::newRow("negative three digits") << QVariant(-123.5) << 2 << false << "-123.50";
    QTest::newRow("negative six digits") << QVariant(-123456) << 0 << false << "-123,456";
    QTest::newRow("negative six digits decimals") << QVariant(-123456.78) << 2 << true << "-123,456.78";
    QTest::newRow("negative four digits") << QVariant(-1234.5) << 2 << false << "-1,234.50";
    QTest::newRow("exact cuts") << QVariant(1.239) << 2 << true << "1.23";
    // Not exact, so the third digit survives: 1.239 with decimals 2 stays "1.239" instead of being
    // cut to two places.
    QTest::newRow("not exact keeps digits") << QVariant(1.239) << 2 << false << "1.239";
    QTest::newRow("exact pads") << QVariant(5) << 2 << true << "5.00";
    QTest::newRow("no decimals no point") << QVariant(5) << 0 << true << "5";
    // With 0 decimals the fraction is dropped without rounding even when not exact: 1234.99 gives
    // "1,234", not "1,235".
    QTest::newRow("no decimals cuts") << QVariant(1234.99) << 0 << false << "1,234";
    QTest::newRow("whole pads") << QVariant(12.0) << 2 << false << "12.00";
    QTest::newRow("zero") << QVariant(0.0) << 3 << false << "0.000";
    // 0.123456789 printed at 8 decimals rounds to 0.12345679. That is more than the 3 asked for,
    // so all 8 digits are kept.
    QTest::newRow("printf rounds at 8") << QVariant(0.123456789) << 3 << false << "0.12345679";
    // Exact cuts the already-rounded 8-digit text 0.12345679 at 3 places, giving 0.123.
    QTest::newRow("exact after rounding at 8") << QVariant(0.123456789) << 3 << true << "0.123";
    // Cutting keeps 999,999.99, where rounding to two places would have carried up to
    // 1,000,000.00.
    QTest::newRow("cut not rounded") << QVariant(999999.999) << 2 << true << "999,999.99";
    // More decimals than the 8 printf digits are padded with zeros up to the 10 asked for.
    QTest::newRow("more than 8 decimals") << QVariant(1.5) << 10 << false << "1.5000000000";
    QTest::newRow("null two decimals") << QVariant() << 2 << false << "0.00";
    // A null value with 0 decimals still keeps the point, unlike the number 5 in the "no decimals
    // no point" row, which gives "5".
    QTest::newRow("null no decimals keeps point") << QVariant() << 0 << false << "0.";
    QTest::newRow("null exact") << QVariant() << 3 << true << "0.000";
    // The comma is read as the decimal mark, and the output then gains a thousands separator:
    // "1234,5" becomes "1,234.5".
    QTest::newRow("text with comma point") << QVariant(QStringLiteral("1234,5")) << 1 << false << "1,234.5";
    QTest::newRow("text with point") << QVariant(QStringLiteral("-98765.4321")) << 2 << true << "-98,765.43";
    QTest::newRow("bytes text") << QVariant(QByteArray("42")) << 1 << false << "42.0";
    QTest::newRow("text with exponent") << QVariant(QStringLiteral("1.5e3")) << 2 << false << "1,500.00";
    QTest::newRow("empty text is null") << QVariant(QString()) << 2 << false << "0.00";
    QTest::newRow("unreadable text is null") << QVariant(QStringLiteral("abc")) << 1 << false << "0.0";
    // Negative decimals behave as 0, so 1234.5 loses its fraction.
    QTest::newRow("negative decimals as 0") << QVariant(1234.5) << -1 << false << "1,234";
    // 2^-9 = 0.001953125 exactly: a tie at the 8th decimal, which printf
    // rounds to even.
    QTest::newRow("tie at 8 to even") << QVariant(0.001953125) << 8 << false << "0.00195312";
    // Read from text, "-0" keeps its minus sign through the padding.
    QTest::newRow("negative zero keeps its sign") << QVariant(QStringLiteral("-0")) << 2 << false << "-0.00";
}

void tst_NumberText::formatAmount()
{
    QFETCH(QVariant, value);
    QFETCH(int, decimals);
    QFETCH(bool, exact);
    QFETCH(QString, expected);
    QCOMPARE(FormatAmount(value, decimals, exact), expected);
}

// FormatMoney always gives two printf-rounded decimals. Unlike FormatAmount, null or unreadable
// input gives empty text rather than zeros.
void tst_NumberText::formatMoney_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    // 999.999 rounds up to 1000.00 before grouping, so the separator appears: 1,000.00.
    QTest::newRow("printf rounds up") << QVariant(999.999) << "1,000.00";
    QTest::newRow("millions") << QVariant(1234567.891) << "1,234,567.89";
    QTest::newRow("negative three digits") << QVariant(-123.456) << "-123.46";
    QTest::newRow("negative six digits") << QVariant(-123456) << "-123,456.00";
    QTest::newRow("many trailing zeros kept") << QVariant(100000) << "100,000.00";
    QTest::newRow("comma text") << QVariant(QStringLiteral("1234,5")) << "1,234.50";
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("unreadable text") << QVariant(QStringLiteral("n/a")) << "";
    // Exact binary ties: printf rounds them to even.
    QTest::newRow("0.125 tie to even") << QVariant(0.125) << "0.12";
    QTest::newRow("2.625 tie to even") << QVariant(2.625) << "2.62";
    // 0.375 is an exact tie between 0.37 and 0.38, and ties go to the even last digit, which here
    // means up to 8.
    QTest::newRow("0.375 tie to even") << QVariant(0.375) << "0.38";
    QTest::newRow("-0.125 tie to even") << QVariant(-0.125) << "-0.12";
    QTest::newRow("1234.125 tie with separators") << QVariant(1234.125) << "1,234.12";
    QTest::newRow("negative zero keeps its sign") << QVariant(QStringLiteral("-0")) << "-0.00";
    // A number is read through its text, and the text of -0.0 is "0".
    QTest::newRow("negative zero number") << QVariant(-0.0) << "0.00";
}

void tst_NumberText::formatMoney()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    const QString text = FormatMoney(value);
    QCOMPARE(text, expected);
    // For every row, no group separator may come straight after a minus sign, as it would in
    // "-,123.46".
    QVERIFY(!text.startsWith(QLatin1String("-,")));
}

// FormatNumberTrim rounds to at most six decimals and drops trailing zeros after the point, and
// the point too when nothing is left. Zeros before the point stay, and no separators are added.
void tst_NumberText::formatNumberTrim_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2.5") << 2.5 << "2.5";
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("100 keeps zeros before point") << 100.0 << "100";
    QTest::newRow("0") << 0.0 << "0";
    // 1e-7 rounds to 0.000000 at six places, and trimming leaves "0".
    QTest::newRow("below six decimals") << 0.0000001 << "0";
    QTest::newRow("six decimals rounded") << 1.23456789 << "1.234568";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("no separators") << 1234567.0 << "1234567";
    // 0.0078125 is 1/128 exactly, a tie at 0.007812|5. The last kept digit 2 is even, so it stays.
    // In the next row, 0.0234375 is 3/128, and the odd 7 rounds up to 8.
    QTest::newRow("tie at 6 to even") << 0.0078125 << "0.007812";
    QTest::newRow("tie at 6 rounds to even upwards") << 0.0234375 << "0.023438";
    // Unlike FormatMoney given the number -0.0, this helper keeps the sign and gives "-0".
    QTest::newRow("negative zero") << -0.0 << "-0";
}

void tst_NumberText::formatNumberTrim()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumberTrim(value), expected);
}

// DecimalPlaces is true when the value needs no more than maxPlaces digits after the point.
void tst_NumberText::decimalPlaces_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxPlaces");
    QTest::addColumn<bool>("expected");

    QTest::newRow("2.5 in 1") << 2.5 << 1 << true;
    QTest::newRow("2.25 in 1") << 2.25 << 1 << false;
    QTest::newRow("2.25 in 2") << 2.25 << 2 << true;
    QTest::newRow("-2.25 in 1") << -2.25 << 1 << false;
    QTest::newRow("3 in 0") << 3.0 << 0 << true;
    // A whole number passes even with a negative limit.
    QTest::newRow("whole, negative max") << 3.0 << -1 << true;
    // 0.1 + 0.2 is 0.30000000000000004 as a double, yet the row expects it to count as one
    // decimal.
    QTest::newRow("0.1 + 0.2 in 1") << 0.1 + 0.2 << 1 << true;
    QTest::newRow("1234567.125 in 3") << 1234567.125 << 3 << true;
    QTest::newRow("1234567.125 in 2") << 1234567.125 << 2 << false;
    // 1e-7 has its only digit in the seventh place, so 6 fails and 7 passes.
    QTest::newRow("1e-7 in 6") << 1e-7 << 6 << false;
    QTest::newRow("1e-7 in 7") << 1e-7 << 7 << true;
    QTest::newRow("1e20 in 0") << 1e20 << 0 << true;
}

void tst_NumberText::decimalPlaces()
{
    QFETCH(double, value);
    QFETCH(int, maxPlaces);
    QFETCH(bool, expected);
    QCOMPARE(DecimalPlaces(value, maxPlaces), expected);
}

// TruncateDecimals cuts toward zero at places decimals. Negative places cut whole digits, as
// 1299.99 at -2 gives 1200.
void tst_NumberText::truncateDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");

    QTest::newRow("2.999") << 2.999 << 2 << 2.99;
    QTest::newRow("-2.999") << -2.999 << 2 << -2.99;
    QTest::newRow("already short") << 2.5 << 3 << 2.5;
    QTest::newRow("to whole") << 1.5 << 0 << 1.0;
    QTest::newRow("negative to whole") << -1.5 << 0 << -1.0;
    // 0.29 * 100 is 28.999999999999996 in doubles.
    QTest::newRow("0.29 keeps its cents") << 0.29 << 2 << 0.29;
    QTest::newRow("-0.29 keeps its cents") << -0.29 << 2 << -0.29;
    // 21474836.47 times 100 is 2147483647, which is INT_MAX, so this row sits at the edge of the
    // 32-bit range.
    QTest::newRow("near 32-bit limit") << 21474836.4799 << 2 << 21474836.47;
    // Products beyond the 32-bit range are cut just the same.
    QTest::newRow("beyond 32 bits") << 3000000000.5 << 2 << 3000000000.5;
    QTest::newRow("far beyond 32 bits") << 1000000000000.567 << 2 << 1000000000000.56;
    QTest::newRow("negative beyond 32 bits") << -3000000000.129 << 2 << -3000000000.12;
    // 10^400 does not fit in a double, yet a places count that large must return the value
    // unchanged.
    QTest::newRow("huge places") << 2.5 << 400 << 2.5;
    // Cut on the digits as written, never rounded up past the value.
    QTest::newRow("1000000000000000.5 to whole") << 1000000000000000.5 << 0 << 1000000000000000.0;
    QTest::newRow("999999999999.9995 to 2") << 999999999999.9995 << 2 << 999999999999.99;
    QTest::newRow("2147483647.9999995 to whole") << 2147483647.9999995 << 0 << 2147483647.0;
    QTest::newRow("-2147483648.9999995 to whole") << -2147483648.9999995 << 0 << -2147483648.0;
    QTest::newRow("0.1 + 0.2 to 16") << 0.1 + 0.2 << 16 << 0.3;
    // Cut on the written digits: "1.005" cut at two places gives 1.00, and the next row keeps 4.35
    // whole.
    QTest::newRow("1.005 to 2") << 1.005 << 2 << 1.0;
    QTest::newRow("4.35 to 2") << 4.35 << 2 << 4.35;
    // The smallest subnormal double has nothing before its 300th decimal, so cutting at 2 leaves
    // zero.
    QTest::newRow("smallest double to 2") << 5e-324 << 2 << 0.0;
    // The largest double has no fractional part, so it comes back as it is.
    QTest::newRow("largest double to 2") << std::numeric_limits<double>::max() << 2
                                         << std::numeric_limits<double>::max();
    QTest::newRow("whole hundreds") << 1299.99 << -2 << 1200.0;
    QTest::newRow("negative whole hundreds") << -1299.99 << -2 << -1200.0;
}

void tst_NumberText::truncateDecimals()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    // Exact: QCOMPARE on doubles would let 1000000000000001 pass for 1000000000000000.
    const double got = TruncateDecimals(value, places);
    QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    // For every row the result's magnitude is no larger than the input's, which is what cutting
    // toward zero guarantees.
    QVERIFY(std::fabs(got) <= std::fabs(value));
}

// Non-finite input passes through: NaN stays NaN and infinity stays infinity. A finite 1e300 at
// 100 places is unchanged.
void tst_NumberText::truncateDecimalsNonFinite()
{
    QVERIFY(std::isnan(TruncateDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
    QCOMPARE(TruncateDecimals(std::numeric_limits<double>::infinity(), 2),
             std::numeric_limits<double>::infinity());
    QCOMPARE(TruncateDecimals(1e300, 100), 1e300);
}

// DivideExact returns the true quotient as a double, so 7 / 2 gives 3.5 rather than the integer 3.
void tst_NumberText::divideExact_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << 10 << 2 << 5.0;
    QTest::newRow("half") << 7 << 2 << 3.5;
    QTest::newRow("negative half") << -7 << 2 << -3.5;
    QTest::newRow("third") << 1 << 3 << 1.0 / 3.0;
    QTest::newRow("zero dividend") << 0 << 5 << 0.0;
    QTest::newRow("INT_MIN by 1") << INT_MIN << 1 << -2147483648.0;
    // INT_MIN / -1 is 2147483648, one past INT_MAX, so the quotient cannot come from int
    // arithmetic.
    QTest::newRow("INT_MIN by -1") << INT_MIN << -1 << 2147483648.0;
    QTest::newRow("INT_MIN by -3") << INT_MIN << -3 << 2147483648.0 / 3.0;
}

void tst_NumberText::divideExact()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(double, expected);
    QCOMPARE(DivideExact(dividend, divisor), expected);
}

// Dividing by zero follows IEEE doubles: the sign of the dividend picks +inf or -inf, and 0 / 0 is
// NaN.
void tst_NumberText::divideExactByZero()
{
    QCOMPARE(DivideExact(5, 0), std::numeric_limits<double>::infinity());
    QCOMPARE(DivideExact(-5, 0), -std::numeric_limits<double>::infinity());
    QCOMPARE(DivideExact(INT_MIN, 0), -std::numeric_limits<double>::infinity());
    QVERIFY(std::isnan(DivideExact(0, 0)));
}

// Zero, including -0.0, counts as sharing a sign with anything. A NaN paired with either sign is
// also true, while opposite signs give false however small they are.
void tst_NumberText::sameSignDouble_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("zero and negative") << 0.0 << -5.0 << true;
    QTest::newRow("both negative") << -1.0 << -2.0 << true;
    QTest::newRow("both positive") << 2.0 << 3.0 << true;
    QTest::newRow("both zero") << 0.0 << 0.0 << true;
    QTest::newRow("negative zero and positive") << -0.0 << 5.0 << true;
    QTest::newRow("positive and negative") << 3.0 << -1.0 << false;
    QTest::newRow("negative and positive") << -3.0 << 1.0 << false;
    QTest::newRow("tiny opposite") << 1e-300 << -1e-300 << false;
    QTest::newRow("NaN and negative") << nan << -1.0 << true;
    QTest::newRow("positive and NaN") << 1.0 << nan << true;
}

void tst_NumberText::sameSignDouble()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, expected);
    QCOMPARE(SameSign(a, b), expected);
    // Both argument orders are checked, so every row also tests that SameSign is symmetric.
    QCOMPARE(SameSign(b, a), expected);
}

void tst_NumberText::sameSignInt_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("expected");

    QTest::newRow("zero and negative") << 0 << -5 << true;
    QTest::newRow("both negative") << -1 << -2 << true;
    QTest::newRow("both zero") << 0 << 0 << true;
    QTest::newRow("positive and negative") << 3 << -1 << false;
    QTest::newRow("negative and positive") << -3 << 1 << false;
    // INT_MIN times INT_MAX does not fit in int, yet the answer must be false.
    QTest::newRow("extremes") << INT_MIN << INT_MAX << false;
    QTest::newRow("INT_MIN and zero") << INT_MIN << 0 << true;
}

void tst_NumberText::sameSignInt()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, expected);
    QCOMPARE(SameSign(a, b), expected);
    QCOMPARE(SameSign(b, a), expected);
}

void tst_NumberText::debitCreditText()
{
    // Only side 1 gives "Debit". Every other value tried, including 0, 2 and the int extremes,
    // gives "Credit".
    QCOMPARE(DebitCreditText(1), QStringLiteral("Debit"));
    for (int side : {0, 2, -1, INT_MIN, INT_MAX})
        QCOMPARE(DebitCreditText(side), QStringLiteral("Credit"));
}

// A count of zero or below, or an empty text, gives empty output. A non-ASCII character repeats as
// a whole character.
void tst_NumberText::repeatString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three") << "ab" << 3 << "ababab";
    QTest::newRow("once") << "x" << 1 << "x";
    QTest::newRow("zero") << "ab" << 0 << "";
    QTest::newRow("negative") << "ab" << -2 << "";
    QTest::newRow("empty text") << "" << 5 << "";
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e9") << 2 << QStringLiteral("\u00e9\u00e9");
}

void tst_NumberText::repeatString()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(RepeatString(text, count), expected);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
