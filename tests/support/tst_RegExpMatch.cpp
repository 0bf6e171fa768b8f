/*
 * Checks RegExpMatch against a table of patterns and texts. The rows require an unanchored search
 * unless ^ or $ is given, case-sensitive matching unless (?i) is used inline, and '.' matching one
 * whole Unicode character. A pattern that does not compile must give false rather than an error.
 */
#include <QTest>

#include "RegExpMatch.h"

class tst_RegExpMatch : public QObject {
    Q_OBJECT
private slots:
    void match_data();
    void match();
};

void tst_RegExpMatch::match_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("somewhere inside") << "a+b" << "xxaab!" << true;
    QTest::newRow("anchored, no") << "^ab$" << "xab" << false;
    QTest::newRow("anchored, yes") << "^ab$" << "ab" << true;
    QTest::newRow("digits") << "\\d{3}-\\d{4}" << "tel 555-1234" << true;
    QTest::newRow("too few digits") << "\\d{3}-\\d{4}" << "tel 55-1234" << false;
    QTest::newRow("case-sensitive") << "ABC" << "abc" << false;
    QTest::newRow("inline case option") << "(?i)ABC" << "abc" << true;
    QTest::newRow("accented letter") << "caf\u00e9" << "un caf\u00e9" << true;
    QTest::newRow("one Chinese character") << "^.$" << "\u6f22" << true;
    // Per its row name, this is one character beyond 16 bits, which QString holds as two UTF-16
    // units. "^.$" must still treat it as a single character.
    QTest::newRow("one character beyond 16 bits") << "^.$" << QString::fromUtf8("\xf0\x9f\x98\x80") << true;
    QTest::newRow("Chinese text") << "\u5206 \\d+" << "\u6bd4\u5206 21" << true;
    QTest::newRow("Chinese text, no") << "\u5206\\d+" << "\u6bd4\u5206 21" << false;
    // The empty pattern matches the empty text, while a non-empty pattern never matches empty
    // text.
    QTest::newRow("empty pattern") << "" << "" << true;
    QTest::newRow("empty text") << "a" << "" << false;
    QTest::newRow("does not compile") << "(ab" << "(ab" << false;
    QTest::newRow("bad repeat") << "*a" << "*a" << false;
}

void tst_RegExpMatch::match()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(RegExpMatch(pattern, text), matches);
}

QTEST_GUILESS_MAIN(tst_RegExpMatch)
#include "tst_RegExpMatch.moc"
