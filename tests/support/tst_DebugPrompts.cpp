/*
 * Checks the debug prompt helpers against a marker named debug.kel beside the test binary, reading
 * every prompt they raise back from PromptScript. The marker helpers build the three states the
 * data rows use: no entry, an empty file, and a folder of that name. initTestCase moves an
 * existing marker aside and cleanupTestCase puts it back. Each test function runs between init and
 * cleanup, which clear the marker and call PromptScript::Begin and End around it, so Taken() and
 * PendingAnswers() are read only inside that bracket. The SQL test needs a MySQL server named by
 * environment variables and is skipped without one.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

#include "DebugPrompts.h"
#include "Prompt.h"

// The marker file lives beside the executable, which for this test is the
// test binary: the test makes and removes it there, and puts back whatever
// stood there before.
class tst_DebugPrompts : public QObject {
    Q_OBJECT
public:
    // None leaves no entry at the marker path, File makes an empty regular file, and Folder makes
    // a directory of the same name.
    enum Marker { None, File, Folder };

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void isDebugMode_data();
    void isDebugMode();
    void markerLookedAtOnEveryCall();
    void debugMsg_data();
    void debugMsg();
    void debugInfo_data();
    void debugInfo();
    void debugCounter();
    void debugRatio_data();
    void debugRatio();
    void sqlErrorText();

private:
    QString markerPath() const;
    QString savedPath() const;
    void removeMarker();
    void makeMarker(Marker marker);
};

// Needed so QTest::addColumn<Marker> and QFETCH can carry the enum through the data rows.
Q_DECLARE_METATYPE(tst_DebugPrompts::Marker)

QString tst_DebugPrompts::markerPath() const
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("debug.kel"));
}

// The saved name sits beside the marker, so moving it there and back is a rename within one
// folder.
QString tst_DebugPrompts::savedPath() const
{
    return markerPath() + QStringLiteral(".saved-by-tst_DebugPrompts");
}

void tst_DebugPrompts::removeMarker()
{
    // A dangling symbolic link reports exists() as false because exists() follows the link, so
    // isSymLink() is what catches it.
    const QFileInfo info(markerPath());
    if (info.isDir())
        QDir(markerPath()).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(markerPath());
    // Fails the running test if a folder or file could not be removed, rather than letting a later
    // row see a stale marker.
    QVERIFY(!QFileInfo::exists(markerPath()));
}

void tst_DebugPrompts::makeMarker(Marker marker)
{
    removeMarker();
    if (marker == File) {
        QFile f(markerPath());
        QVERIFY(f.open(QIODevice::WriteOnly)); // empty: only its existence counts
    } else if (marker == Folder) {
        QVERIFY(QDir().mkpath(markerPath()));
    }
}

// QFile::rename does not overwrite, so a saved copy left by an earlier aborted run must be dealt
// with by hand before the run can go on.
void tst_DebugPrompts::initTestCase()
{
    QVERIFY(!QFileInfo::exists(savedPath()));
    if (QFileInfo::exists(markerPath()))
        QVERIFY(QFile::rename(markerPath(), savedPath()));
}

// removeMarker runs first so the rename back to the marker path has a free destination.
void tst_DebugPrompts::cleanupTestCase()
{
    removeMarker();
    if (QFileInfo::exists(savedPath()))
        QVERIFY(QFile::rename(savedPath(), markerPath()));
}

void tst_DebugPrompts::init()
{
    // Each test function starts with no marker, whatever the one before it left.
    removeMarker();
    PromptScript::Begin();
}

void tst_DebugPrompts::cleanup()
{
    PromptScript::End();
    removeMarker();
}

void tst_DebugPrompts::isDebugMode_data()
{
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<bool>("debug");
    QTest::newRow("no marker") << None << false;
    QTest::newRow("marker file") << File << true;
    QTest::newRow("folder of that name") << Folder << false;
}

void tst_DebugPrompts::isDebugMode()
{
    QFETCH(Marker, marker);
    QFETCH(bool, debug);
    // With the Folder row, the name exists but is a directory, and the expected result is false.
    makeMarker(marker);
    QCOMPARE(IsDebugMode(), debug);
    // Asking whether debug mode is on raises no prompt of its own.
    QVERIFY(PromptScript::Taken().isEmpty());
}

void tst_DebugPrompts::markerLookedAtOnEveryCall()
{
    QVERIFY(!IsDebugMode());
    makeMarker(File);
    QVERIFY(IsDebugMode());
    // The result is not remembered: the same check now gives false because the file is gone.
    removeMarker();
    QVERIFY(!IsDebugMode());
    // Without a marker DebugMsg shows nothing and returns true.
    QVERIFY(DebugMsg(QStringLiteral("gone")));
    QVERIFY(PromptScript::Taken().isEmpty());
    makeMarker(File);
    // The marker is back, so this call shows a Yes/No box again, and with no answer queued it
    // returns false.
    QVERIFY(!DebugMsg(QStringLiteral("back"))); // no answer queued: No
    QCOMPARE(PromptScript::Taken().size(), 1);
}

void tst_DebugPrompts::debugMsg_data()
{
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("result");
    QTest::newRow("no marker") << None << false << false << true;
    QTest::newRow("folder, no") << Folder << false << false << true;
    QTest::newRow("marker, yes") << File << true << true << true;
    QTest::newRow("marker, no") << File << false << true << false;
}

void tst_DebugPrompts::debugMsg()
{
    QFETCH(Marker, marker);
    QFETCH(bool, answer);
    QFETCH(bool, shown);
    QFETCH(bool, result);
    makeMarker(marker);
    // The answer is queued in every row, including those where no prompt appears and it is never
    // taken.
    PromptScript::QueueAnswer(answer);
    // The text goes in as it is: its "&" breaks the line too.
    QCOMPARE(DebugMsg(QStringLiteral("x = 5&y = 7")), result);
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(taken[0].kind, PromptKind::YesNo);
        QCOMPARE(taken[0].text, QStringLiteral("Debug:&x = 5&y = 7"));
        // shown is the text with each "&" turned into a line break, including the one after
        // "Debug:".
        QCOMPARE(taken[0].shown, QStringLiteral("Debug:\nx = 5\ny = 7"));
    }
}

void tst_DebugPrompts::debugInfo_data()
{
    QTest::addColumn<Marker>("marker");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("kind"); // -1: nothing shown
    QTest::addColumn<bool>("result");
    const int yesNo = int(PromptKind::YesNo);
    const int warning = int(PromptKind::Warning);
    QTest::newRow("no marker, ask") << None << true << false << -1 << true;
    QTest::newRow("no marker, tell") << None << false << false << -1 << true;
    QTest::newRow("folder, ask") << Folder << true << false << -1 << true;
    QTest::newRow("folder, tell") << Folder << false << false << -1 << true;
    QTest::newRow("marker, ask, yes") << File << true << true << yesNo << true;
    QTest::newRow("marker, ask, no") << File << true << false << yesNo << false;
    // Without ask, a present marker gives a Warning box and DebugInfo returns true regardless of
    // the queued answer.
    QTest::newRow("marker, tell") << File << false << false << warning << true;
}

void tst_DebugPrompts::debugInfo()
{
    QFETCH(Marker, marker);
    QFETCH(bool, ask);
    QFETCH(bool, answer);
    QFETCH(int, kind);
    QFETCH(bool, result);
    makeMarker(marker);
    PromptScript::QueueAnswer(answer);
    QCOMPARE(DebugInfo(QStringLiteral("row 12"), ask), result);
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), kind < 0 ? 0 : 1);
    if (kind >= 0) {
        QCOMPARE(int(taken[0].kind), kind);
        QCOMPARE(taken[0].text, QStringLiteral("Debug Info:&row 12"));
    }
    // A warning box asks nothing: the queued answer is still there.
    QCOMPARE(PromptScript::PendingAnswers(), kind == int(PromptKind::YesNo) ? 0 : 1);
}

// The only test that touches the process-wide counter, which starts at 1.
void tst_DebugPrompts::debugCounter()
{
    // Neither a missing marker nor a folder stops these prompts.
    makeMarker(None); // shown whatever the marker says
    DebugCounter(false);
    DebugCounter(false);
    makeMarker(Folder);
    DebugCounter(false);
    // Per the expected list, a call with true shows 1 and the next call with false continues from
    // there: calls false, false, false, true, false, true, true, false give 1, 2, 3, 1, 2, 1, 1,
    // 2.
    DebugCounter(true);
    DebugCounter(false);
    DebugCounter(true);
    DebugCounter(true);
    DebugCounter(false);
    QStringList texts;
    for (const PromptRecord& r : PromptScript::Taken()) {
        QCOMPARE(r.kind, PromptKind::Information);
        texts << r.text;
    }
    QCOMPARE(texts, QStringList({"Debug: 1", "Debug: 2", "Debug: 3", "Debug: 1", "Debug: 2",
                                 "Debug: 1", "Debug: 1", "Debug: 2"}));
}

void tst_DebugPrompts::debugRatio_data()
{
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("dividend");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown"); // empty: nothing shown, true
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("exact") << 4.0 << 2.0 << 0.5 << QString();
    // The ratio is the second argument over the first: 1 / 3 prints as 0.333333, which differs
    // from 0.330000, so the box appears and DebugRatio returns false.
    QTest::newRow("a third") << 3.0 << 1.0 << 0.33 << "Debug: 0.333333 => 0.330000";
    QTest::newRow("negative") << -8.0 << 2.0 << -0.25 << QString();
    QTest::newRow("sign differs") << 8.0 << 2.0 << -0.25 << "Debug: 0.250000 => -0.250000";
    // Compared by their default texts, which round away the last bits.
    QTest::newRow("0.1 + 0.2") << 1.0 << (0.1 + 0.2) << 0.3 << QString();
    QTest::newRow("by zero, infinite") << 0.0 << 1.0 << inf << QString();
    // 1 / 0 gives infinity, printed as "inf", which differs from 5.000000.
    QTest::newRow("by zero, finite expected") << 0.0 << 1.0 << 5.0 << "Debug: inf => 5.000000";
    // printf shows the sign of a NaN, and 0 / 0 has the sign bit set on some
    // processors (x86) and not on others.
    volatile double zero = 0.0;
    // Reading the volatile forces the division to happen at run time, so its sign bit matches a 0
    // / 0 computed inside DebugRatio.
    const QString nan = std::signbit(zero / zero) ? "-nan" : "nan";
    QTest::newRow("zero by zero") << 0.0 << 0.0 << 0.0 << "Debug: " + nan + " => 0.000000";
    // 1e20 / 1 is exact, so both sides print the same digits.
    QTest::newRow("large") << 1.0 << 1e20 << 1e20 << QString();
    // 1/128 = 0.0078125: printf rounds the tie to even.
    QTest::newRow("tie to even") << 128.0 << 1.0 << 0.5 << "Debug: 0.007812 => 0.500000";
    // -0.0 / 1 keeps the negative sign, which the printed text shows.
    QTest::newRow("negative zero") << 1.0 << -0.0 << 1.0 << "Debug: -0.000000 => 1.000000";
}

void tst_DebugPrompts::debugRatio()
{
    QFETCH(double, divisor);
    QFETCH(double, dividend);
    QFETCH(double, expected);
    QFETCH(QString, shown);
    // A marker is made so the rows prove that DebugRatio shows its box even with debug mode on or
    // off alike.
    makeMarker(File); // not consulted either way
    // The return value is true exactly when nothing is shown.
    QCOMPARE(DebugRatio(divisor, dividend, expected), shown.isEmpty());
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty()) {
        QCOMPARE(taken[0].kind, PromptKind::Information);
        QCOMPARE(taken[0].text, shown);
    }
}

void tst_DebugPrompts::sqlErrorText()
{
    const QByteArray host = qgetenv("TALLIX_TEST_DB_HOST");
    if (host.isEmpty()) {
        // Setting TALLIX_REQUIRE_DB turns the missing server into a failure instead of a skip.
        if (qEnvironmentVariableIsSet("TALLIX_REQUIRE_DB"))
            QFAIL("TALLIX_REQUIRE_DB is set but no test database is given");
        QSKIP("no test database (scripts/testdb-start gives one)");
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("tst_DebugPrompts"));
        db.setHostName(QString::fromUtf8(host));
        db.setPort(qEnvironmentVariableIntValue("TALLIX_TEST_DB_PORT"));
        db.setDatabaseName(qEnvironmentVariable("TALLIX_TEST_DB_NAME"));
        db.setUserName(qEnvironmentVariable("TALLIX_TEST_DB_USER"));
        db.setPassword(qEnvironmentVariable("TALLIX_TEST_DB_PASSWORD"));
        // Caps the connect attempt at five seconds so an unreachable host fails the test instead
        // of stalling it.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));

        QSqlQuery ok(db);
        // A working query first shows that the later failures come from the statements and not
        // from the connection.
        QVERIFY(ok.exec(QStringLiteral("SELECT 1")));

        QSqlQuery bad(db);
        const QString statement = QStringLiteral("SELEC [a]*b\nFROM t&u");
        QVERIFY(!bad.exec(statement));
        // The expected text joins three parts with "&", escapes "[", "]", "*", "_" and "&" from
        // the statement with a backtick, and keeps its newline.
        QCOMPARE(SqlErrorText(bad), QStringLiteral("ErrCode:1064&Error:1064&Queue:SELEC `[a`]`*b&FROM t`&u"));
        // QtfToPlain turns the joining "&" marks into line breaks and drops the backticks, giving
        // back the statement as written.
        QCOMPARE(QtfToPlain(SqlErrorText(bad)), QStringLiteral("ErrCode:1064\nError:1064\nQueue:SELEC [a]*b\nFROM t&u"));

        QSqlQuery missing(db);
        QVERIFY(!missing.exec(QStringLiteral("SELECT * FROM no_such_table_here")));
        QCOMPARE(SqlErrorText(missing), QStringLiteral("ErrCode:1146&Error:1146&Queue:SELECT `* FROM no`_such`_table`_here"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_DebugPrompts"));
    // Building the error text shows no prompt.
    QVERIFY(PromptScript::Taken().isEmpty());
}

// Runs under a QCoreApplication, whose applicationDirPath gives the marker's folder.
QTEST_GUILESS_MAIN(tst_DebugPrompts)
#include "tst_DebugPrompts.moc"
