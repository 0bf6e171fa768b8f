/*
 * Builds the text that a Code 128 barcode font draws. Code128Text first rejects data holding any
 * byte outside 32..94, then Encoder walks the data once, choosing at each position between set B
 * (one byte per symbol) and set C (two digits per symbol) and emitting a switch symbol when it
 * changes set. Every symbol goes through Put, which adds value times weight to a modulo-103 sum
 * and appends the symbol's font character from SymbolChar. Run closes with the check character and
 * Stop.
 */
#include "Code128Text.h"

#include <QString>

namespace {

constexpr int CodeC = 99;
constexpr int CodeB = 100;
constexpr int StartB = 104;
constexpr int StartC = 105;
constexpr int Stop = 106;

// The font character of a symbol value; value 0 has two, one for data and
// one for the check character.
QChar SymbolChar(int value, bool check = false)
{
    if (value == 0)
        return check ? QChar(u' ') : QChar(0xCF);
    // For example, value 33 becomes U+0041 and value 95 becomes U+00C3.
    if (value <= 94)
        return QChar(char16_t(value + 32));
    return QChar(char16_t(value + 100));
}

bool IsDigit(const QByteArray& data, qsizetype i)
{
    return i < data.size() && data[i] >= '0' && data[i] <= '9';
}

class Encoder {
public:
    explicit Encoder(const QByteArray& data) : data(data) {}

    QByteArray Run()
    {
        const qsizetype n = data.size();
        // Start C needs two leading digits and either a third digit or nothing else: "12" and
        // "123" start in C, while "12A" starts in B.
        bool setC = n >= 2 && IsDigit(data, 0) && IsDigit(data, 1) && (n == 2 || IsDigit(data, 2));
        const int start = setC ? StartC : StartB;
        out += SymbolChar(start);
        sum = start;

        while (i < n) {
            if (setC) {
                // In set C, pairs go on while two digits remain; a single digit or a non-digit
                // costs a switch to B.
                if (IsDigit(data, i) && IsDigit(data, i + 1)) {
                    Pair();
                } else {
                    Put(CodeB);
                    setC = false;
                    CharB();
                }
            } else {
                qsizetype run = 0;
                while (IsDigit(data, i + run))
                    ++run;
                // B switches to C only for an even run of six or more digits, or for a run of
                // exactly four that ends the data. "A12345" puts "1" in B, then the remaining run
                // "2345" reaches the end and switches.
                if ((run >= 6 && run % 2 == 0) || (run == 4 && i + run == n)) {
                    Put(CodeC);
                    setC = true;
                    Pair();
                } else {
                    CharB();
                }
            }
        }

        // A sum of 0 is written with the check form of value 0, a space.
        out += SymbolChar(int(sum % 103), true);
        out += SymbolChar(Stop);
        return out.toUtf8();
    }

private:
    // A symbol after the start: weights count 1, 2, 3... Kept modulo 103 so
    // that long data cannot overflow the sum.
    void Put(int value)
    {
        // Weights start at 1 with the first symbol after the start; the start symbol's value alone
        // seeds the sum. With Start B (104) followed by "A" (33), the sum is 137 % 103 = 34.
        ++weight;
        sum = (sum + (weight % 103) * value) % 103;
        out += SymbolChar(value);
    }

    void CharB()
    {
        // Set B value is the byte minus 32: "1", byte 49, gives 17.
        Put(quint8(data[i]) - 32);
        ++i;
    }

    void Pair()
    {
        // Two digits become one value: "12" gives 12.
        Put((data[i] - '0') * 10 + (data[i + 1] - '0'));
        i += 2;
    }

    // Only a reference is held, so the data must outlive the Encoder, as it does in Code128Text.
    const QByteArray& data;
    QString out;
    qsizetype i = 0;
    qint64 weight = 0;
    qint64 sum = 0;
};

} // namespace

QByteArray Code128Text(const QByteArray& data)
{
    // All bytes are checked before any encoding, so one bad byte anywhere gives only the error
    // text.
    for (char c : data) {
        const quint8 b = quint8(c);
        if (b < 32 || b > 94)
            return QStringLiteral(u"\u00CC*ERROR**\u00CE").toUtf8();
    }
    return Encoder(data).Run();
}
