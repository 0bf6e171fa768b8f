/*
 * Tests the scripted prompt layer and its markup escaping. init begins a PromptScript session
 * before each test and cleanup ends it, so queued answers and recorded prompts never leak between
 * tests. PromptYesNo takes queued answers in order. Every prompt shown is recorded with its kind,
 * its raw text and the text the operator sees.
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
};

void tst_Prompt::scriptedAnswersAndRecords()
{
    PromptScript::QueueAnswer(true);
    PromptScript::QueueAnswer(false);
    QVERIFY(PromptYesNo("Quit?&Really?"));
    QVERIFY(!PromptYesNo("Again?"));
    Exclamation("Broken");
    PromptOK("Fine");
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), 4);
    QCOMPARE(taken[0].kind, PromptKind::YesNo);
    QCOMPARE(taken[0].text, QStringLiteral("Quit?&Really?"));
    // An '&' in the raw prompt text is shown as a line break.
    QCOMPARE(taken[0].shown, QStringLiteral("Quit?\nReally?"));
    QCOMPARE(taken[2].kind, PromptKind::Warning);
    QCOMPARE(taken[3].kind, PromptKind::Information);
}

void tst_Prompt::emptyQueueAnswersNo()
{
    // With no answer queued, a yes/no prompt answers no and the queue stays empty.
    QVERIFY(!PromptYesNo("Sure?"));
    QCOMPARE(PromptScript::PendingAnswers(), 0);
}

// Escaping prefixes '&', '[', ']' and the backquote with a backquote, and turns a line break into
// '&'.
void tst_Prompt::markup_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "abc" << "abc";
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

QTEST_MAIN(tst_Prompt)
#include "tst_Prompt.moc"
