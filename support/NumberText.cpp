#include "NumberText.h"

#include "FormatText.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a number at the start of text: optional blanks, sign, digits, a
// point or a comma, digits and an exponent. Whatever follows is ignored.
// False when no digit is found or the number is not finite.
bool ScanDouble(const QString& text, double& number)
{
    const QByteArray in = text.toUtf8();
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n && (in[i] == ' ' || in[i] == '\t' || in[i] == '\n' || in[i] == '\r'))
        ++i;

    QByteArray s;
    if (i < n && (in[i] == '-' || in[i] == '+'))
        s += in[i++];
    bool digits = false;
    while (i < n && IsDigit(in[i])) {
        s += in[i++];
        digits = true;
    }
    if (i < n && (in[i] == '.' || in[i] == ',')) {
        s += '.';
        ++i;
        while (i < n && IsDigit(in[i])) {
            s += in[i++];
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (in[i] == 'e' || in[i] == 'E')) {
        qsizetype j = i + 1;
        QByteArray e("e");
        if (j < n && (in[j] == '-' || in[j] == '+'))
            e += in[j++];
        if (j < n && IsDigit(in[j])) {
            while (j < n && IsDigit(in[j]))
                e += in[j++];
            s += e;
        }
    }
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    number = d;
    return true;
}

// A cell or field value as a number, read through its text as the
// framework reads it; false for null.
bool ReadAmount(const QVariant& value, double& number)
{
    if (!value.isValid() || value.isNull())
        return false;
    return ScanDouble(value.toString(), number);
}

// "," every three digits leftwards from the point. A negative number with
// a multiple of three whole digits would start "-,": that comma goes.
void InsertSeparators(QString& s)
{
    qsizetype p = s.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = s.size();
    while ((p -= 3) > 0)
        s.insert(p, QLatin1Char(','));
    if (s.startsWith(QLatin1String("-,")))
        s.remove(1, 1);
}

} // namespace

QString FormatAmount(const QVariant& value, int decimals, bool exact)
{
    if (decimals < 0)
        decimals = 0;
    double number = 0;
    if (!ReadAmount(value, number))
        return QLatin1String("0.") + QString(decimals, QLatin1Char('0'));

    // Printf rounds to 8 decimals; everything after is cutting.
    QString s = FormatF("%.8f", number);
    InsertSeparators(s);
    const qsizetype o = s.indexOf(QLatin1Char('.'));
    if (decimals == 0)
        return s.left(o);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    while (s.size() - o <= decimals)
        s += QLatin1Char('0');
    if (exact)
        s.truncate(o + decimals + 1);
    return s;
}

QString FormatMoney(const QVariant& value)
{
    double number = 0;
    if (!ReadAmount(value, number))
        return QString();
    QString s = FormatF("%.2f", number);
    InsertSeparators(s);
    return s;
}

QString FormatNumberTrim(double value)
{
    QString s = FormatF("%f", value);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

bool DecimalPlaces(double value, int maxPlaces)
{
    if (!std::isfinite(value))
        return true; // "nan", "inf": no point
    // 15 significant digits, the most a double holds as decimal text; the
    // places of that text are those of the mantissa less the exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* e = std::strchr(buf, 'e');
    if (!e)
        return true;
    const int exponent = std::atoi(e + 1);
    const char* first = buf[0] == '-' ? buf + 1 : buf;
    int mantissa = 1; // the digit before the point
    for (const char* c = first + 2; c < e; ++c) {
        if (*c != '0')
            mantissa = int(c - first); // digits up to and including this one
    }
    const int places = mantissa - 1 - exponent;
    if (places <= 0)
        return true;
    return maxPlaces >= places;
}

double TruncateDecimals(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    // Cut the shortest decimal text that reads back as this double: its
    // digits are the value as written (0.29, not 0.28999999999999998), and
    // a text cut shorter reads back as no larger a double. A product
    // value * 10^places would round instead: 999999999999.9995 * 100 comes
    // out whole.
    char text[400]; // fixed notation: at most 309 whole digits, or "0." and 324 decimals
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return value;
    std::string digits(text, r.ptr);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    if (places >= 0) {
        const std::size_t keep = places == 0 ? point : point + 1 + std::size_t(places);
        if (digits.size() > keep)
            digits.resize(keep);
    } else {
        // Whole tens, hundreds, ...: the last -places whole digits become 0.
        digits.resize(point);
        const std::size_t sign = digits[0] == '-' ? 1 : 0;
        const std::size_t zeros = std::min(point - sign, std::size_t(-qint64(places)));
        std::fill(digits.end() - std::ptrdiff_t(zeros), digits.end(), '0');
    }
    double cut = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), cut);
    return cut;
}

double DivideExact(int dividend, int divisor)
{
    if (divisor == 0) {
        if (dividend == 0)
            return std::numeric_limits<double>::quiet_NaN();
        return dividend > 0 ? std::numeric_limits<double>::infinity()
                            : -std::numeric_limits<double>::infinity();
    }
    // 64 bits: INT_MIN / -1 does not overflow.
    const qint64 a = dividend;
    const qint64 b = divisor;
    if (a % b == 0)
        return double(a / b);
    return double(a) / double(b);
}

bool SameSign(double a, double b)
{
    return !((a > 0 && b < 0) || (a < 0 && b > 0));
}

bool SameSign(int a, int b)
{
    return SameSign(double(a), double(b));
}

QString DebitCreditText(int side)
{
    return side == 1 ? QStringLiteral("Debit") : QStringLiteral("Credit");
}

QString RepeatString(const QString& text, int count)
{
    if (count <= 0)
        return QString();
    return text.repeated(count);
}
