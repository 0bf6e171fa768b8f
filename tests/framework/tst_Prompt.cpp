/*
 * Checks the scripted prompt layer. Between PromptScript::Begin and End, which init and cleanup
 * call around every test, each prompt takes its answer from a queue filled by QueueAnswer and
 * leaves a PromptRecord that Taken returns. A record holds the caller's text, the text as shown
 * with "&" turned into a line break, the box's text format and its button labels. The markup cases
 * check that DeQtfLf escapes text for the markup and that QtfToPlain turns it back into the
 * original.
 */
#include <QTest>

#include "Prompt.h"

class tst_Prompt : public QObject {
    Q_OBJECT
private slots:
    void init() { PromptScript::Begin(); }
    void cleanup() { PromptScript::End(); }
    void scriptedAnswersAndRecords();
    void emptyQueueAnswersNo();
    void markup_data();
    void markup();
    void boxShowsPlainText_data();
    void boxShowsPlainText();
};

void tst_Prompt::scriptedAnswersAndRecords()
{
    // Answers are taken in queue order, so the first YesNo prompt gets true and the second gets
    // false.
    PromptScript::QueueAnswer(true);
    PromptScript::QueueAnswer(false);
    QVERIFY(PromptYesNo("Quit?&Really?"));
    QVERIFY(!PromptYesNo("Again?"));
    Exclamation("Broken");
    PromptOK("Fine");
    const QList<PromptRecord> taken = PromptScript::Taken();
    // All four calls are recorded in call order, the warning and information boxes included, so
    // index 2 is Exclamation and index 3 is PromptOK.
    QCOMPARE(taken.size(), 4);
    QCOMPARE(taken[0].kind, PromptKind::YesNo);
    QCOMPARE(taken[0].text, QStringLiteral("Quit?&Really?"));
    QCOMPARE(taken[0].shown, QStringLiteral("Quit?\nReally?"));
    QCOMPARE(taken[2].kind, PromptKind::Warning);
    QCOMPARE(taken[3].kind, PromptKind::Information);
}

void tst_Prompt::emptyQueueAnswersNo()
{
    // With nothing queued a YesNo prompt answers no, and the pending count still reads zero
    // afterwards.
    QVERIFY(!PromptYesNo("Sure?"));
    QCOMPARE(PromptScript::PendingAnswers(), 0);
}

void tst_Prompt::markup_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "abc" << "abc";
    // Each of "&", "[", "]" and "`" gets a backquote put before it, while a line break becomes a
    // bare "&", so "a\nb" gives "a&b".
    QTest::newRow("ampersand") << "a&b" << "a`&b";
    QTest::newRow("line break") << "a\nb" << "a&b";
    QTest::newRow("quote and brackets") << "it's [x]" << "it's `[x`]";
    QTest::newRow("backquote") << "`" << "``";
}

void tst_Prompt::markup()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QCOMPARE(DeQtfLf(plain), escaped);
    // What the operator reads is the original text.
    QCOMPARE(QtfToPlain(DeQtfLf(plain)), plain);
}

void tst_Prompt::boxShowsPlainText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("qtf");
    QTest::addColumn<QString>("shown");
    const int question = int(PromptKind::YesNo), warning = int(PromptKind::Warning),
              information = int(PromptKind::Information);
    QTest::newRow("bold host") << warning << "Database <b>x</b>host:3306 Connection Error"
                               << "Database <b>x</b>host:3306 Connection Error";
    QTest::newRow("hidden by colour") << question << "<font color=white>secret</font>&Quit?"
                                      << "<font color=white>secret</font>\nQuit?";
    QTest::newRow("image") << information << "<img src=/etc/hosts>" << "<img src=/etc/hosts>";
    // This row's input goes through DeQtfLf first, so the box must undo the backquote escapes and
    // turn the "&" that stands for the line break back into "\n".
    QTest::newRow("escaped markup from DeQtfLf") << warning << DeQtfLf("<i>team</i>\nA & B")
                                                 << "<i>team</i>\nA & B";
}

void tst_Prompt::boxShowsPlainText()
{
    QFETCH(int, kind);
    QFETCH(QString, qtf);
    QFETCH(QString, shown);
    // One answer is queued for every kind, and only the YesNo case needs it to be true.
    PromptScript::QueueAnswer(true);
    switch (PromptKind(kind)) {
    case PromptKind::YesNo:
        QVERIFY(PromptYesNo(qtf));
        break;
    case PromptKind::Warning:
        Exclamation(qtf);
        break;
    case PromptKind::Information:
        PromptOK(qtf);
        break;
    }
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), 1);
    // The operator reads the tags as they stand, with "&" as a line break.
    QCOMPARE(taken[0].boxFormat, Qt::PlainText);
    QCOMPARE(taken[0].boxText, shown);
    // Before any language the buttons show their keys.
    const QStringList buttons = PromptKind(kind) == PromptKind::YesNo ? QStringList{"Yes", "No"} : QStringList{"OK"};
    QCOMPARE(taken[0].buttons, buttons);
}

QTEST_MAIN(tst_Prompt)
#include "tst_Prompt.moc"
