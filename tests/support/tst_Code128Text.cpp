#include <QTest>

#include "Code128Text.h"

// Expected texts are worked out by hand, written one byte per character
// (Latin-1) and compared with the UTF-8 result as text: Start B "\xCC" (104) or Start C
// "\xCD" (105), Code C "\xC7" (99), Code B "\xC8" (100), Stop "\xCE"; the check
// value is (start + sum of position x value) mod 103. Hex escapes stand in
// separate literals so that a following letter is not read as a hex digit.
class tst_Code128Text : public QObject {
    Q_OBJECT
private slots:
    void encodes_data();
    void encodes();
    void rejects_data();
    void rejects();
    void isUtf8();
};

void tst_Code128Text::encodes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");

    // 104 mod 103 = 1: "!".
    QTest::newRow("empty") << QByteArray("") << QByteArray("\xCC" "!" "\xCE");
    // 104 + 21 = 125, mod 103 = 22: "6".
    QTest::newRow("one digit in B") << QByteArray("5") << QByteArray("\xCC" "5" "6" "\xCE");
    // 105 + 42 = 147 -> 44.
    QTest::newRow("two digits in C") << QByteArray("42") << QByteArray("\xCD" "J" "L" "\xCE");
    // Pair 00 is value 0 as data; 105 -> 2.
    QTest::newRow("pair 00") << QByteArray("00") << QByteArray("\xCD" "\xCF" "\"" "\xCE");
    // Pair 99 is "\xC7"; 105 + 99 = 204 -> 101, written above 94.
    QTest::newRow("pair 99") << QByteArray("99") << QByteArray("\xCD" "\xC7" "\xC9" "\xCE");
    // 105 + 12 + 2x100 + 3x19 = 374 -> 65.
    QTest::newRow("three leading digits") << QByteArray("123")
                                          << QByteArray("\xCD" "," "\xC8" "3" "a" "\xCE");
    // Two digits then a letter start in B: 104 + 17 + 2x18 + 3x33 = 256 -> 50.
    QTest::newRow("two digits then letter") << QByteArray("12A") << QByteArray("\xCC" "12AR" "\xCE");
    // 105 + 12 + 2x34 + 3x56 = 353 -> 44.
    QTest::newRow("six leading digits") << QByteArray("123456")
                                        << QByteArray("\xCD" ",BX" "L" "\xCE");
    // A space is data value 0: 104 + 33 + 0 + 3x34 = 239 -> 33.
    QTest::newRow("space") << QByteArray("A B") << QByteArray("\xCC" "A" "\xCF" "B" "A" "\xCE");
    // 104 + 34 + 2x34 = 206 -> 0, written as a space.
    QTest::newRow("check value 0") << QByteArray("BB") << QByteArray("\xCC" "BB" " " "\xCE");
    // "^" is the last byte accepted: 104 + 62 = 166 -> 63.
    QTest::newRow("caret") << QByteArray("^") << QByteArray("\xCC" "^" "_" "\xCE");
    // 104 + 33 + 2x99 + 3x12 + 4x34 = 507 -> 95.
    QTest::newRow("four digits ending the data") << QByteArray("A1234")
                                                 << QByteArray("\xCC" "A" "\xC7" ",B" "\xC3" "\xCE");
    // 104 + 33 + 2x17 + 3x18 + 4x19 + 5x20 + 6x34 = 605 -> 90.
    QTest::newRow("four digits then letter") << QByteArray("A1234B")
                                             << QByteArray("\xCC" "A1234B" "z" "\xCE");
    // 104 + 33 + 2x99 + 3x12 + 4x34 + 5x56 = 787 -> 66.
    QTest::newRow("six digits after letter") << QByteArray("A123456")
                                             << QByteArray("\xCC" "A" "\xC7" ",BX" "b" "\xCE");
    // 787 + 6x100 + 7x34 = 1625 -> 80.
    QTest::newRow("six digits then letter") << QByteArray("A123456B")
                                            << QByteArray("\xCC" "A" "\xC7" ",BX" "\xC8" "B" "p" "\xCE");
    // Odd run: one digit in B first. 104 + 33 + 2x17 + 3x99 + 4x23 + 5x45 + 6x67 = 1187 -> 54.
    QTest::newRow("seven digits after letter") << QByteArray("A1234567")
                                               << QByteArray("\xCC" "A1" "\xC7" "7Mc" "V" "\xCE");
    // The last four of a five-digit run end the data: 104 + 33 + 2x17 + 3x99 + 4x23 + 5x45 = 785 -> 64.
    QTest::newRow("five digits ending the data") << QByteArray("A12345")
                                                 << QByteArray("\xCC" "A1" "\xC7" "7M" "`" "\xCE");
}

void tst_Code128Text::encodes()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(QString::fromUtf8(Code128Text(data)), QString::fromLatin1(expected));
}

void tst_Code128Text::rejects_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("lower case") << QByteArray("abc");
    QTest::newRow("lower case at the end") << QByteArray("1234ABc");
    QTest::newRow("underscore") << QByteArray("A_B");
    QTest::newRow("backquote") << QByteArray("`");
    QTest::newRow("tilde") << QByteArray("~");
    QTest::newRow("tab") << QByteArray("A\tB");
    QTest::newRow("byte 0") << QByteArray("12\0" "34", 5);
    QTest::newRow("DEL") << QByteArray("\x7f");
    QTest::newRow("byte 204") << QByteArray("A" "\xCC");
}

void tst_Code128Text::rejects()
{
    QFETCH(QByteArray, data);
    QCOMPARE(Code128Text(data), QByteArray("\xC3\x8C" "*ERROR**" "\xC3\x8E"));
}

void tst_Code128Text::isUtf8()
{
    // Symbols above 94 and the data space are two UTF-8 bytes each.
    QCOMPARE(Code128Text("A B"), QByteArray("\xC3\x8C" "A" "\xC3\x8F" "BA" "\xC3\x8E"));
    QCOMPARE(QString::fromUtf8(Code128Text("A B")), QString::fromUtf8("ÌAÏBAÎ"));
    QCOMPARE(QString::fromUtf8(Code128Text("a")), QString::fromUtf8("Ì*ERROR**Î"));
}

QTEST_GUILESS_MAIN(tst_Code128Text)
#include "tst_Code128Text.moc"
