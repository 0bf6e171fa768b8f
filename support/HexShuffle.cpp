/*
 * Turns bytes into hex text with its digits regrouped, and back. Encoding takes the hex form and
 * twice moves the even-position characters before the odd ones. Decoding twice interleaves the two
 * halves, which undoes that for the even lengths that encoding gives, then reads the text two
 * digits at a time.
 */
#include "HexShuffle.h"

namespace {

// Results are never the void (null) text: an empty input gives "".
QByteArray Regroup(const QByteArray& s)
{
    QByteArray out("");
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); i += 2)
        out += s[i];
    for (qsizetype i = 1; i < s.size(); i += 2)
        out += s[i];
    return out;
}

QByteArray Interleave(const QByteArray& s)
{
    const qsizetype n = s.size() / 2;
    const qsizetype second = s.size() - n;
    QByteArray out;
    out.reserve(2 * n);
    for (qsizetype i = 0; i < n; ++i) {
        out += s[i];
        out += s[second + i];
    }
    return out;
}

// Only the digits the encoder writes count: capitals are not read.
int LowerHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray HexShuffle(const QByteArray& text, bool encode)
{
    if (encode)
        return Regroup(Regroup(text.toHex()));

    // Example: hex "123456" is regrouped to "135246", then to "154326"; interleaving gives
    // "135246", then "123456".
    const QByteArray hex = Interleave(Interleave(text));
    QByteArray out("");
    out.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = LowerHexDigit(hex[i]);
        const int low = LowerHexDigit(hex[i + 1]);
        // A bad pair is skipped whole, so the pairs after it keep their alignment.
        if (high >= 0 && low >= 0)
            out += char(high * 16 + low);
    }
    return out;
}
