#pragma once

#include <QString>
#include <QVariant>

// Number and amount texts for the screens and reports of the database
// programs. Every text made here uses "," as the thousands separator and "."
// as the decimal point, whatever the locale.
//
// The amount functions take a cell or field value: null (an invalid
// QVariant), a number, or a text holding a number. A value is read through
// its text, with a comma accepted as the decimal point, so "1234,5" and
// 1234.5 read alike. A text that holds no finite number reads as null.

// The value with separators. decimals 0: the whole part, cut (not rounded),
// with no point. decimals > 0: at least that many decimals and, unless exact,
// up to 8 of the value's own (trailing zeros dropped); exact cuts to exactly
// that many. Null gives "0." followed by decimals zeros (a lone "0." for 0).
// A negative decimals counts as 0.
QString FormatAmount(const QVariant& value, int decimals, bool exact);

// Two decimals, rounded, with separators; the empty text for null.
QString FormatMoney(const QVariant& value);

// Six decimals at most, without trailing zeros or a trailing point.
QString FormatNumberTrim(double value);

// Whether the value's decimal text (15 significant digits, never in
// exponent form) has at most maxPlaces digits after the point.
bool DecimalPlaces(double value, int maxPlaces);

// The value cut toward zero to places decimals (a negative places cuts
// whole tens, hundreds, ...). The cut is made on the shortest decimal text
// that reads back as the value, so 0.29 cuts to 0.29 and not to 0.28, and
// the result is never larger in magnitude than the value. Values of any size
// are cut alike (no 32-bit limit); NaN and infinities come back unchanged.
double TruncateDecimals(double value, int places);

// dividend / divisor, computed exactly as an integer when it divides. A
// divisor of 0 gives +inf, -inf or NaN by the dividend's sign; INT_MIN / -1
// gives 2147483648.
double DivideExact(int dividend, int divisor);

// False only when one is above 0 and the other below; zero (and NaN) agree
// with either sign.
bool SameSign(double a, double b);
bool SameSign(int a, int b);

// "Debit" for side 1, "Credit" for every other side. Not translated.
QString DebitCreditText(int side);

// text count times; empty for a count of 0 or less.
QString RepeatString(const QString& text, int count);
