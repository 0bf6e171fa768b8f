/*
 * Checks HexShuffle in both directions: with true it turns bytes into lowercase hex and regroups
 * the digits twice, each pass putting the even-indexed digits before the odd-indexed ones, and
 * with false it undoes both passes and returns the bytes. The round-trip rows check the length,
 * the digit alphabet, that encoding repeats exactly and that empty results come back non-null. The
 * malformed rows check which digit pairs the decoder keeps when the text has capitals, an odd
 * length or a non-hex character.
 */
#include <QTest>

#include <algorithm>

#include "HexShuffle.h"

class tst_HexShuffle : public QObject {
    Q_OBJECT
private slots:
    void knownText();
    void roundTrip_data();
    void roundTrip();
    void decodeMalformed_data();
    void decodeMalformed();
};

// Holds each byte value from 0 to 255 once, in ascending order, so every digit pair passes through
// the codec.
static QByteArray AllBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b;
}

void tst_HexShuffle::knownText()
{
    // hex "012345", regrouped "024135", regrouped again "043215".
    QCOMPARE(HexShuffle(QByteArray("\x01\x23\x45"), true), QByteArray("043215"));
    QCOMPARE(HexShuffle(QByteArray("043215"), false), QByteArray("\x01\x23\x45"));
    // "abcdef01" -> "ace0bdf1" -> "aebfc0d1".
    QCOMPARE(HexShuffle(QByteArray("\xab\xcd\xef\x01"), true), QByteArray("aebfc0d1"));
}

void tst_HexShuffle::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("byte 0") << QByteArray(1, '\0');
    QTest::newRow("one byte") << QByteArray("\xab");
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // it.
    QTest::newRow("zeros and high bytes") << QByteArray("\x00\x80\xff\x00", 4);
    QTest::newRow("text") << QByteArray("hello, world");
    QTest::newRow("every byte") << AllBytes();
    QTest::newRow("every byte backwards") << [] {
        QByteArray b = AllBytes();
        std::reverse(b.begin(), b.end());
        return b;
    }();
}

void tst_HexShuffle::roundTrip()
{
    QFETCH(QByteArray, bytes);
    const QByteArray encoded = HexShuffle(bytes, true);
    // Two digits per byte, so the 256-byte rows encode to 512 characters.
    QCOMPARE(encoded.size(), 2 * bytes.size());
    for (char c : encoded)
        QVERIFY2((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), encoded.constData());
    QCOMPARE(HexShuffle(bytes, true), encoded);
    const QByteArray decoded = HexShuffle(encoded, false);
    QCOMPARE(decoded, bytes);
    // The empty text, never the void one.
    QVERIFY(!encoded.isNull());
    QVERIFY(!decoded.isNull());
    // Below three bytes the two passes put the digits back in place, e.g. "abcd" -> "acbd" ->
    // "abcd", so only longer inputs can be told apart from plain hex.
    if (bytes.size() >= 3)
        QVERIFY(encoded != bytes.toHex()); // the pairs are moved
}

void tst_HexShuffle::decodeMalformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray("") << QByteArray();
    // Pairs 12 and 34 survive; ab and c0 hold a capital once raised.
    QTest::newRow("upper case")
        << HexShuffle(QByteArray("\x12\xab\x34\xc0"), true).toUpper() << QByteArray("\x12\x34");
    // Every byte here has a letter digit, so no pair survives.
    QTest::newRow("all upper case")
        << HexShuffle(QByteArray("\xab\xcd\xef"), true).toUpper() << QByteArray();
    // "abcde": middle "c" dropped -> "adbe" -> "abde".
    QTest::newRow("odd length") << QByteArray("abcde") << QByteArray("\xab\xde");
    // "043215" with a 7: "014537" -> "051347", not 01 23 45 any more.
    QTest::newRow("odd length from encoder") << QByteArray("0432157") << QByteArray("\x05\x13\x47");
    // The last digit of "043215" replaced: pair "4g" is skipped.
    QTest::newRow("not a hex digit") << QByteArray("04321g") << QByteArray("\x01\x23");
    // One character makes no pair, so nothing is decoded.
    QTest::newRow("single character") << QByteArray("a") << QByteArray();
}

void tst_HexShuffle::decodeMalformed()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(HexShuffle(text, false), expected);
}

QTEST_GUILESS_MAIN(tst_HexShuffle)
#include "tst_HexShuffle.moc"
