/*
 * Tests scrambling of settings values. Encrypt adds 20 bytes to the text: a 10-byte header built
 * from the text's digest and 10 check bytes at the end. Decrypt returns a null QByteArray for
 * anything damaged, too short, too long, or scrambled from empty text. EncryptToHex and
 * DecryptFromHex wrap the same bytes as lower-case hex and read it back. The parameters test fixes
 * the limits that the cipher's taps and sizes must keep.
 */
#include <QTest>
#include <algorithm>

#include "SettingsCipher.h"

class tst_SettingsCipher : public QObject {
    Q_OBJECT
private slots:
    void parameters();
    void fixedScramble();
    void roundTrip_data();
    void roundTrip();
    void emptyTextGivesVoid();
    void shortDataGivesVoid_data();
    void shortDataGivesVoid();
    void oneByteText();
    void damagedCheckByteGivesVoid_data();
    void damagedCheckByteGivesVoid();
    void damagedBodyOrHeaderGivesVoid();
    void hexForm_data();
    void hexForm();
    void hexDecodingOfDamagedText_data();
    void hexDecodingOfDamagedText();
    void hexPiecesReadOneAtATime();
};

void tst_SettingsCipher::parameters()
{
    // The register length R must exceed the block size. Every tap must lie in 1..R-2, and the
    // largest keystream tap must be exactly R-2. A new cipher starts with both heads at 0.
    QVERIFY(SettingsCipher::R > SettingsCipher::BlockSize);
    QCOMPARE(*std::max_element(SettingsCipher::keystreamTaps.begin(), SettingsCipher::keystreamTaps.end()),
             SettingsCipher::R - 2);
    for (int d : SettingsCipher::keystreamTaps)
        QVERIFY(d >= 1 && d <= SettingsCipher::R - 2);
    for (int d : SettingsCipher::digestTaps)
        QVERIFY(d >= 1 && d <= SettingsCipher::R - 2);
    SettingsCipher c;
    QCOMPARE(c.keystreamHead, 0);
    QCOMPARE(c.digestHead, 0);
}

// Texts scrambled by an earlier build stay readable only while the table and
// the parameters stay as they are.
void tst_SettingsCipher::fixedScramble()
{
    QCOMPARE(EncryptToHex("s3cret!"), QByteArray("7b982d85b128eddb5639a64efc0a76d3a94f6c912cfb3dde643a15"));
    QCOMPARE(DecryptFromHex("7b982d85b128eddb5639a64efc0a76d3a94f6c912cfb3dde643a15"), QByteArray("s3cret!"));
}

void tst_SettingsCipher::roundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("byte 0") << QByteArray(1, '\0');
    QTest::newRow("byte 255") << QByteArray(1, '\xff');
    QTest::newRow("password") << QByteArray("s3cret!");
    QTest::newRow("zeros and 255s") << QByteArray("\0\xff\0\xff\0", 5);
    QTest::newRow("utf-8") << QByteArray("繁體中文");
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    QTest::newRow("every byte") << all;
    QTest::newRow("long") << QByteArray(5000, 'a');
}

void tst_SettingsCipher::roundTrip()
{
    QFETCH(QByteArray, text);
    const QByteArray scrambled = Encrypt(text);
    QCOMPARE(scrambled.size(), text.size() + 20);
    QCOMPARE(Encrypt(text), scrambled); // deterministic
    // A text of one or two bytes could turn up by chance among the 20-plus scrambled bytes, so
    // only longer texts are checked.
    if (text.size() > 2)
        QVERIFY(!scrambled.contains(text)); // the text does not show through
    const QByteArray back = Decrypt(scrambled);
    QVERIFY(!back.isNull());
    QCOMPARE(back, text);
}

// Empty and void text scramble to the same 20 bytes, but that result decrypts to void, so an empty
// value comes back void.
void tst_SettingsCipher::emptyTextGivesVoid()
{
    const QByteArray scrambled = Encrypt(QByteArray(""));
    QCOMPARE(scrambled.size(), 20);
    QCOMPARE(Encrypt(QByteArray()), scrambled); // void and empty scramble alike
    QVERIFY(Decrypt(scrambled).isNull());
}

void tst_SettingsCipher::shortDataGivesVoid_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("void") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("one byte") << QByteArray("x");
    // 20 bytes is only header and check bytes with no body, so every input of 20 bytes or fewer
    // gives void.
    QTest::newRow("20 bytes") << QByteArray(20, 'x');
}

void tst_SettingsCipher::shortDataGivesVoid()
{
    QFETCH(QByteArray, data);
    QVERIFY(Decrypt(data).isNull());
}

void tst_SettingsCipher::oneByteText()
{
    const QByteArray scrambled = Encrypt("k");
    QCOMPARE(scrambled.size(), 21);
    QCOMPARE(Decrypt(scrambled), QByteArray("k"));
    // The header is the text's digest: different one-byte texts differ there.
    QVERIFY(Encrypt("k").left(10) != Encrypt("j").left(10));
}

void tst_SettingsCipher::damagedCheckByteGivesVoid_data()
{
    QTest::addColumn<int>("checkByte");
    QTest::addColumn<int>("flip");
    // Rows 0 to 7 flip bits 0 to 7, row 8 flips bit 0 again and row 9 flips bit 7. In this way
    // each of the 10 check bytes is damaged once.
    for (int i = 0; i < 10; ++i)
        QTest::addRow("check %d", i) << i << (i == 9 ? 0x80 : 1 << (i % 8));
}

void tst_SettingsCipher::damagedCheckByteGivesVoid()
{
    QFETCH(int, checkByte);
    QFETCH(int, flip);
    QByteArray scrambled = Encrypt("database");
    // Counted from the end: "database" scrambles to 28 bytes, so check byte 0 is at position 18.
    const qsizetype pos = scrambled.size() - 10 + checkByte;
    scrambled[pos] = char(scrambled[pos] ^ flip);
    QVERIFY(Decrypt(scrambled).isNull());
}

void tst_SettingsCipher::damagedBodyOrHeaderGivesVoid()
{
    const QByteArray good = Encrypt("user name");
    // Flips one bit at a time in every byte before the check bytes, header included, and each
    // damaged copy must decrypt to void.
    for (qsizetype i = 0; i < good.size() - 10; ++i) {
        QByteArray bad = good;
        bad[i] = char(bad[i] ^ 0x01);
        QVERIFY2(Decrypt(bad).isNull(), qPrintable(QString("byte %1").arg(i)));
    }
    QVERIFY(Decrypt(good.left(good.size() - 1)).isNull()); // cut short
    QVERIFY(Decrypt(good + 'x').isNull());                  // one byte too many
}

void tst_SettingsCipher::hexForm_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("one byte") << QByteArray("a");
    QTest::newRow("bytes 0 and 255") << QByteArray("\0\xff", 2);
    QTest::newRow("host") << QByteArray("db.example.org");
}

void tst_SettingsCipher::hexForm()
{
    QFETCH(QByteArray, text);
    const QByteArray hex = EncryptToHex(text);
    // Two hex digits for each scrambled byte.
    QCOMPARE(hex.size(), 2 * (text.size() + 20));
    for (char c : hex)
        QVERIFY2((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'), hex.constData());
    QCOMPARE(QByteArray::fromHex(hex), Encrypt(text));
    QCOMPARE(DecryptFromHex(hex), text);
    QCOMPARE(DecryptFromHex(hex.toUpper()), text); // upper-case digits read as well
}

void tst_SettingsCipher::hexDecodingOfDamagedText_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("isVoid");
    // Only empty hex gives an empty non-null result. Valid hex of a scrambled empty text still
    // gives void.
    QTest::newRow("empty gives empty") << QByteArray("") << false;
    QTest::newRow("40 digits") << QByteArray(40, 'a') << true;
    QTest::newRow("scrambled empty text") << Encrypt("").toHex() << true;
    QTest::newRow("one digit") << QByteArray("7") << true;
    QTest::newRow("not hex") << QByteArray(60, 'z') << true;
    QTest::newRow("odd length") << QByteArray(43, '1') << true;
}

void tst_SettingsCipher::hexDecodingOfDamagedText()
{
    QFETCH(QByteArray, hex);
    QFETCH(bool, isVoid);
    const QByteArray r = DecryptFromHex(hex);
    QCOMPARE(r.isNull(), isVoid);
    QVERIFY(r.isEmpty());
    // EncryptToHex of empty text gives an empty non-null array, even though Encrypt of empty text
    // is 20 bytes.
    QCOMPARE(EncryptToHex(""), QByteArray(""));
    QVERIFY(!EncryptToHex("").isNull());
}

// A piece without a hex digit gives the byte 0, a last odd digit is read
// alone: both still unscramble when they stand for the right byte.
void tst_SettingsCipher::hexPiecesReadOneAtATime()
{
    QByteArray zeroText, lowLastText;
    // Tries login0, login1 and so on until one scramble holds a zero byte and another ends in a
    // byte below 0x10, whose hex starts with '0'. The loop stops as soon as both are found.
    for (int i = 0; i < 10000 && (zeroText.isEmpty() || lowLastText.isEmpty()); ++i) {
        const QByteArray t = "login" + QByteArray::number(i);
        const QByteArray e = Encrypt(t);
        if (zeroText.isEmpty() && e.indexOf('\0') >= 0)
            zeroText = t;
        if (lowLastText.isEmpty() && quint8(e.back()) < 0x10)
            lowLastText = t;
    }
    QVERIFY(!zeroText.isEmpty() && !lowLastText.isEmpty());

    QByteArray hex = EncryptToHex(zeroText);
    // The zero byte's two digits become "zz", which per the comment above reads back as byte 0.
    hex.replace(Encrypt(zeroText).indexOf('\0') * 2, 2, "zz");
    QCOMPARE(DecryptFromHex(hex), zeroText);

    hex = EncryptToHex(lowLastText);
    QCOMPARE(hex.at(hex.size() - 2), '0');
    // Drops the last byte's leading '0', leaving a single final digit that must read as the same
    // byte.
    hex.remove(hex.size() - 2, 1);
    QCOMPARE(DecryptFromHex(hex), lowLastText);
    // A digit dropped anywhere else shifts every later piece.
    hex = EncryptToHex(lowLastText);
    hex.remove(0, 1);
    QVERIFY(DecryptFromHex(hex).isNull());
}

QTEST_GUILESS_MAIN(tst_SettingsCipher)
#include "tst_SettingsCipher.moc"
