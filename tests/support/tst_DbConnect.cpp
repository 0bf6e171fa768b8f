/*
 * Runs the database connection classes against a live server through Qt Test. Each test builds a
 * myInnoConnect, drives Connect, LockRecord, ReleaseLock, Begin, Commit, Rollback, Execute or
 * destruction, and checks the return values, error texts, flags and recorded prompts, often
 * against what an observer connection reads from the server. initTestCase opens the observer and
 * creates the scratch table once. init empties the table, drops the observer's named locks, clears
 * the collected log and starts prompt recording before each test, and cleanup ends that recording.
 * A message handler keeps every Qt log line, so tests can demand a silent log and the suite can
 * check that the password never appears; LocalSocket and StoppedServer build unreachable or frozen
 * servers for the timeout tests.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include "DbLoginSettings.h"
#include "Prompt.h"
#include "myDBConnect.h"
#include "myInnoConnect.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

// Runs against the real MariaDB server named by TALLIX_TEST_DB_* (see
// scripts/testdb-start). A second connection, the observer, looks at what the
// connection under test left on the server.

namespace {

// Every Qt message since init last cleared it. It is built on first use, so the handler can append
// to it whenever the first message arrives.
QStringList& LoggedMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

// Records each message, then passes it on so the usual output still appears.
void CollectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    LoggedMessages().append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// A TCP socket of its own on 127.0.0.1 and a free port; listening, the
// kernel completes connections that nobody ever answers.
class LocalSocket {
public:
    explicit LocalSocket(bool listening)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so sin_port is 0 and the kernel chooses the port.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // A failing step leaves port at 0, which callers check with port > 0; the descriptor, if
        // one was created, is still closed by the destructor. The backlog of 4 lets the kernel
        // finish handshakes that nobody accepts.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0
            || (listening && ::listen(fd, 4) != 0)
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        // Network byte order to host order.
        port = ntohs(a.sin_port);
    }
    ~LocalSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Not copyable, because two copies would close the same descriptor.
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    int port = 0;

private:
    int fd = -1;
};

// Stops the test server (SIGSTOP) while it lives; it answers nothing, yet
// takes connections and data until its buffers are full. A watchdog resumes it
// after a deadline, so a call with no timeout ends (and then succeeds) instead
// of hanging; the server is resumed on every path out, failures included.
class StoppedServer {
public:
    // When there is no pid or SIGSTOP fails, it returns with stopped false and starts no watchdog.
    StoppedServer(pid_t serverPid, std::chrono::seconds deadline) : pid(serverPid)
    {
        if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
            return;
        // The watchdog sleeps on cv until the destructor sets done or the deadline passes. Only a
        // timeout marks resumedByWatchdog, and either way the watchdog sends SIGCONT.
        watchdog = std::thread([this, deadline] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!cv.wait_for(lock, deadline, [this] { return done; }))
                resumedByWatchdog = true;
            ::kill(pid, SIGCONT);
        });
        // Every thread of the server has stopped once the process shows "T".
        for (int i = 0; i < 200 && !stopped; ++i) {
            // Polls up to 200 times with 5 ms pauses, about one second, before giving up with
            // stopped still false.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            // In /proc/<pid>/stat the state letter follows the ')' that closes the command name;
            // 'T' means stopped.
            stopped = stat.open(QIODevice::ReadOnly)
                      && stat.readAll().split(')').value(1).trimmed().startsWith('T');
            if (!stopped)
                QThread::msleep(5);
        }
    }
    // Tells the watchdog to finish early, waits for it, then sends SIGCONT. The server therefore
    // runs on even when a failing assertion returns out of the scope that owns this object.
    ~StoppedServer()
    {
        if (watchdog.joinable()) {
            {
                // done is set under the lock so the watchdog's wait predicate cannot miss it
                // between checking and sleeping.
                std::lock_guard<std::mutex> lock(mutex);
                done = true;
            }
            cv.notify_all();
            watchdog.join();
        }
        // A second SIGCONT after the watchdog's does no harm. It also covers a pid whose SIGSTOP
        // failed, so no watchdog ever ran.
        if (pid > 0)
            ::kill(pid, SIGCONT);
    }
    // Not copyable, because the watchdog thread holds this object's address.
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

    // True only once /proc showed the process in state T. Tests check it before relying on the
    // freeze.
    bool stopped = false;
    // True once the watchdog had to resume the server.
    bool ResumedByWatchdog()
    {
        // Read under the mutex because the watchdog thread writes the flag.
        std::lock_guard<std::mutex> lock(mutex);
        return resumedByWatchdog;
    }

private:
    pid_t pid;
    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable cv;
    // Set by the destructor; it is the watchdog's wait predicate.
    bool done = false;
    bool resumedByWatchdog = false;
};

// The rows of a test that runs once with and once without showError.
void AddShowErrorRows()
{
    // Adds one bool column, read back with QFETCH(bool, showError): true in the first row and
    // false in the second.
    QTest::addColumn<bool>("showError");
    QTest::newRow("showError") << true;
    QTest::newRow("silent") << false;
}

// Qt connection name of the observer. It is fetched with database(observerName, false) so a closed
// observer is never reopened implicitly.
const char* const observerName = "tst_DbConnect_observer";
// How long the server may take to tear down a connection the client closed.
constexpr int TeardownMs = 10000;
// Scratch InnoDB table, created by initTestCase, emptied by init and dropped by cleanupTestCase.
const char* const table = "tst_dbconnect_rows";

} // namespace

// Qt Test runs initTestCase once. For each slot it then runs init, the slot (once per row of its
// _data slot) and cleanup, and it ends with cleanupTestCase.
class tst_DbConnect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void freshObjectLeavesNothing();
    void connectSetsCharset_data();
    void connectSetsCharset();
    void failingSetNamesKeepsSessionOpen();
    void charsetCannotChangeStatement_data();
    void charsetCannotChangeStatement();
    void wrongPassword();
    void lockRecordShowsConnectBoxAlways_data();
    void lockRecordShowsConnectBoxAlways();
    void closedPortFailsFast();
    void silentServerTimesOut();
    void stoppedServerTimesOut_data();
    void stoppedServerTimesOut();
    void lockHeldElsewhere_data();
    void lockHeldElsewhere();
    void lockAndRelease();
    void lockNameReachesServerUnchanged_data();
    void lockNameReachesServerUnchanged();
    void releaseOnClosedSession();
    void lostSessionLockAndRelease_data();
    void lostSessionLockAndRelease();
    void beginTwiceSendsOneStart();
    void commit();
    void commitWithoutBegin();
    void rollbackWithoutBeginStillSent();
    void closeSessionRollsBack();
    void lostSessionTransaction_data();
    void lostSessionTransaction();
    void executeAndInsertedId();
    void executeRefused_data();
    void executeRefused();
    void closedSessionOperations();
    void destructionReleasesRollsBackAndCloses();
    void destructionWithLostSessionWarnsOnce();

private:
    DbLoginSettings Login() const;
    QVariant Observe(const QString& sql, const QVariantList& values = {});
    static QVariant OnSession(myDBConnect& c, const QString& sql);
    void KillSession(myDBConnect& c);
    int RowCount();
    static int StatusCounter(myDBConnect& c, const char* name);
    static pid_t ServerPid();
    void ExpectNoPrompts();

    // Set only at the end of a successful initTestCase. While it is false, init skips every test.
    bool haveServer = false;
    // Names the first missing variable and is shown as the skip message.
    QString skipReason;
};

DbLoginSettings tst_DbConnect::Login() const
{
    DbLoginSettings s;
    s.host = qEnvironmentVariable("TALLIX_TEST_DB_HOST").toUtf8();
    // qEnvironmentVariableIntValue yields 0 for a value that is not a number.
    s.port = qEnvironmentVariableIntValue("TALLIX_TEST_DB_PORT");
    s.database = qEnvironmentVariable("TALLIX_TEST_DB_NAME").toUtf8();
    s.user = qEnvironmentVariable("TALLIX_TEST_DB_USER").toUtf8();
    s.password = qEnvironmentVariable("TALLIX_TEST_DB_PASSWORD").toUtf8();
    return s;
}

void tst_DbConnect::initTestCase()
{
    // Installed before anything else, so messages from setup are collected too and the password
    // check in cleanupTestCase sees them.
    previousHandler = qInstallMessageHandler(CollectMessages);
    // With TALLIX_REQUIRE_DB=1 a missing variable fails the run instead of skipping it.
    const bool required = qEnvironmentVariable("TALLIX_REQUIRE_DB") == QLatin1String("1");
    for (const char* var : {"TALLIX_TEST_DB_HOST", "TALLIX_TEST_DB_PORT", "TALLIX_TEST_DB_NAME",
                            "TALLIX_TEST_DB_USER", "TALLIX_TEST_DB_PASSWORD"}) {
        if (qEnvironmentVariableIsEmpty(var)) {
            skipReason = QStringLiteral("%1 is not set (start a server with scripts/testdb-start)")
                             .arg(QLatin1String(var));
            if (required)
                QFAIL(qPrintable(skipReason));
            // Returning here leaves haveServer false, so init skips each test with skipReason.
            return;
        }
    }
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")),
             "the QMYSQL driver is missing (libqt6sql6-mysql)");

    const DbLoginSettings s = Login();
    QSqlDatabase obs = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), observerName);
    obs.setHostName(QString::fromUtf8(s.host));
    obs.setPort(s.port);
    obs.setDatabaseName(QString::fromUtf8(s.database));
    // The observer gives up on connecting after 5 seconds instead of blocking the whole run.
    obs.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
    QVERIFY2(obs.open(QString::fromUtf8(s.user), QString::fromUtf8(s.password)),
             qPrintable(obs.lastError().text()));
    QSqlQuery q(obs);
    // Dropping first removes any table of that name that is already there, so the columns always
    // match.
    QVERIFY(q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)));
    // InnoDB is needed by the transaction tests: rolled-back inserts vanish, and uncommitted ones
    // stay hidden from the observer.
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE %1 (id INT AUTO_INCREMENT PRIMARY KEY, "
                                   "v VARCHAR(40)) ENGINE=InnoDB")
                        .arg(table)),
             qPrintable(q.lastError().text()));
    haveServer = true;
}

void tst_DbConnect::cleanupTestCase()
{
    if (haveServer) {
        {
            // The query lives in its own scope, so no query still uses the connection when it is
            // closed and removed.
            QSqlQuery q(QSqlDatabase::database(observerName, false));
            q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
        }
        QSqlDatabase::database(observerName, false).close();
    }
    QSqlDatabase::removeDatabase(observerName);
    // Whatever happened, the password never reached the log.
    const QString password = qEnvironmentVariable("TALLIX_TEST_DB_PASSWORD");
    // An empty password would be contained in every string, so the check runs only for a non-empty
    // one.
    if (!password.isEmpty())
        for (const QString& m : LoggedMessages())
            QVERIFY2(!m.contains(password), "the password was logged");
    // Restored last, after the check, so nothing between setup and here escaped collection.
    qInstallMessageHandler(previousHandler);
}

void tst_DbConnect::init()
{
    // Every test needs the server; without one, each test reports the same skip reason.
    if (!haveServer)
        QSKIP(qPrintable(skipReason));
    QSqlQuery q(QSqlDatabase::database(observerName, false));
    // TRUNCATE also resets AUTO_INCREMENT, so generated ids start afresh in every test.
    QVERIFY(q.exec(QStringLiteral("TRUNCATE TABLE %1").arg(table)));
    // Frees the named locks the observer itself still holds, such as dblock_busy after a
    // lockHeldElsewhere that stopped early. Locks of other sessions are not touched.
    QVERIFY(q.exec(QStringLiteral("SELECT RELEASE_ALL_LOCKS()")));
    // Tests that demand an empty log then see only their own messages.
    LoggedMessages().clear();
    // Starts the prompt record for this test, which Taken and Clear read and reset; cleanup ends
    // it.
    PromptScript::Begin();
}

void tst_DbConnect::cleanup()
{
    PromptScript::End();
}

QVariant tst_DbConnect::Observe(const QString& sql, const QVariantList& values)
{
    // Positional bind values fill the ? markers in order, so names with quotes reach the server as
    // data.
    QSqlQuery q(QSqlDatabase::database(observerName, false));
    bool ok = q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    ok = ok && q.exec() && q.next();
    // A failure also prints a warning. That warning lands in LoggedMessages and would fail the
    // tests that require an empty log.
    if (!ok)
        qWarning("observer query failed: %s", qPrintable(q.lastError().text()));
    // An invalid QVariant marks a failed query.
    return ok ? q.value(0) : QVariant();
}

QVariant tst_DbConnect::OnSession(myDBConnect& c, const QString& sql)
{
    // Runs straight on the QSqlDatabase of the connection under test rather than through its
    // methods. It reports nothing on failure; the caller just gets an invalid QVariant.
    QSqlQuery q(c.session.Database());
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

void tst_DbConnect::KillSession(myDBConnect& c)
{
    // The server's id for the session under test, which KILL needs.
    const QVariant id = OnSession(c, QStringLiteral("SELECT CONNECTION_ID()"));
    QVERIFY(id.isValid());
    QSqlQuery q(QSqlDatabase::database(observerName, false));
    // KILL CONNECTION ends the session on the server side only; the client finds out on its next
    // round trip.
    QVERIFY2(q.exec(QStringLiteral("KILL CONNECTION %1").arg(id.toLongLong())),
             qPrintable(q.lastError().text()));
    QVERIFY(c.IsOpen()); // the client has not noticed yet
}

int tst_DbConnect::RowCount()
{
    // Counted by the observer, so rows that another session has not committed yet are left out.
    return Observe(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

int tst_DbConnect::StatusCounter(myDBConnect& c, const char* name)
{
    // SHOW SESSION STATUS returns rows of name and value, and column 1 is the value. The counter
    // belongs to the session under test; -1 means the query or the name failed.
    QSqlQuery q(c.session.Database());
    if (!q.exec(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(QLatin1String(name)))
        || !q.next())
        return -1;
    return q.value(1).toInt();
}

// The test server's process, from the pid file beside its socket.
pid_t tst_DbConnect::ServerPid()
{
    // An unset socket variable or an unreadable pid file gives 0, which stoppedServerTimesOut
    // treats as a failure.
    const QString socket = qEnvironmentVariable("TALLIX_TEST_DB_SOCKET");
    if (socket.isEmpty())
        return 0;
    // section(0, -2) drops the last path component, so /run/db/mysqld.sock becomes /run/db and
    // mysqld.pid is read from there.
    QFile file(socket.section(QLatin1Char('/'), 0, -2) + QStringLiteral("/mysqld.pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is not a number also gives 0.
    return file.readAll().trimmed().toInt();
}

void tst_DbConnect::ExpectNoPrompts()
{
    const QList<PromptRecord> taken = PromptScript::Taken();
    // Each unexpected prompt is logged first, so a failing compare shows what was asked.
    for (const PromptRecord& r : taken)
        qWarning("unexpected prompt: %s", qPrintable(r.shown));
    QCOMPARE(taken.size(), 0);
}

// ---- connect ------------------------------------------------------------------

void tst_DbConnect::freshObjectLeavesNothing()
{
    // A default myInnoConnect opens nothing: it registers no Qt connection name, shows no prompt,
    // logs nothing and carries the default settings.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        myInnoConnect db;
        QVERIFY(!db.IsOpen());
        QCOMPARE(db.settings.charset, QByteArray("UTF8"));
        QCOMPARE(db.settings.port, 3306);
        QVERIFY(db.settings.host.isEmpty() && db.settings.user.isEmpty()
                && db.settings.password.isEmpty() && db.settings.database.isEmpty());
        QVERIFY(!db.inTransaction);
    }
    ExpectNoPrompts();
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    QVERIFY2(LoggedMessages().isEmpty(), qPrintable(LoggedMessages().join('\n')));
}

void tst_DbConnect::connectSetsCharset_data()
{
    // Pairs each charset asked for with the name the server reports for it; the server reports
    // UTF8 as utf8mb3.
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("serverCharset");
    QTest::newRow("UTF8 selects utf8mb3") << QByteArray("UTF8") << "utf8mb3";
    QTest::newRow("utf8mb4") << QByteArray("utf8mb4") << "utf8mb4";
    QTest::newRow("latin1") << QByteArray("latin1") << "latin1";
}

void tst_DbConnect::connectSetsCharset()
{
    QFETCH(QByteArray, charset);
    QFETCH(QString, serverCharset);
    myInnoConnect db;
    db.settings = Login();
    db.settings.charset = charset;
    // A stale text proves that a successful Connect clears lastError.
    db.lastError = QStringLiteral("stale");
    QVERIFY(db.Connect(true));
    QVERIFY(db.IsOpen());
    QVERIFY(db.lastError.isEmpty());
    // Both the client and the result character set are compared, since SET NAMES sets both.
    QCOMPARE(OnSession(db, QStringLiteral("SELECT @@character_set_client")).toString(), serverCharset);
    QCOMPARE(OnSession(db, QStringLiteral("SELECT @@character_set_results")).toString(), serverCharset);
    // An open session answers at once and sends nothing more.
    QVERIFY(db.Connect(true));
    ExpectNoPrompts();
}

void tst_DbConnect::failingSetNamesKeepsSessionOpen()
{
    // An unknown charset makes the server reject SET NAMES with 1115 after the login has already
    // succeeded. Connect reports failure but leaves the session open.
    myInnoConnect db;
    db.settings = Login();
    db.settings.charset = "nosuchset";
    QVERIFY(!db.Connect(true));
    QVERIFY(db.IsOpen());
    // The stored text carries the code in both the first and the second field and ends with the
    // failed statement.
    QCOMPARE(db.lastError, QStringLiteral("Last Error:1115&Code:1115&Statement:SET NAMES 'nosuchset'"));
    ExpectNoPrompts();

    // The open session goes straight to the lock query.
    QVERIFY(db.LockRecord(QStringLiteral("cs"), true));
    // A successful lock clears the error that Connect left.
    QVERIFY(db.lastError.isEmpty());
    // IS_FREE_LOCK returns 0 while some session holds the lock.
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_cs')")).toInt(), 0);
    // Connect on the still-open session reports success and clears lastError.
    QVERIFY(db.Connect(true));
    QVERIFY(db.lastError.isEmpty());
    ExpectNoPrompts();
}

void tst_DbConnect::charsetCannotChangeStatement_data()
{
    // Each charset would alter the SET NAMES text, leave ASCII or be empty, so none of them may
    // reach the server.
    QTest::addColumn<QByteArray>("charset");
    QTest::newRow("quote and statement") << QByteArray("latin1'; DROP TABLE tst_dbconnect_rows; -- ");
    QTest::newRow("quote and option") << QByteArray("latin1' COLLATE 'latin1_bin");
    QTest::newRow("backslash") << QByteArray("latin1\\");
    QTest::newRow("byte outside ASCII") << QByteArray("latin1\xa0");
    QTest::newRow("empty") << QByteArray();
}

void tst_DbConnect::charsetCannotChangeStatement()
{
    QFETCH(QByteArray, charset);
    myInnoConnect db;
    db.settings = Login();
    db.settings.charset = charset;
    // Refused before sending: Connect fails, yet the login itself stays open.
    QVERIFY(!db.Connect(true));
    QVERIFY(db.IsOpen());
    // Error 0 with an empty code marks a refusal that never went to the server.
    QVERIFY(db.lastError.startsWith(QStringLiteral("Last Error:0&Code:&Statement:SET NAMES")));
    // QtfToPlain turns the stored text into lines. The third line onward is the statement as it
    // would have been built, with the raw charset inside the quotes.
    QCOMPARE(QtfToPlain(db.lastError).section('\n', 2),
             QStringLiteral("Statement:SET NAMES '") + QString::fromUtf8(charset) + "'");
    ExpectNoPrompts();
    // Nothing was sent: the table is still there and the character set was
    // never changed to latin1.
    QVERIFY(Observe(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).isValid());
    QVERIFY(OnSession(db, QStringLiteral("SELECT @@character_set_client")).toString()
            != QLatin1String("latin1"));
}

void tst_DbConnect::wrongPassword()
{
    // The wrong password carries the marker word Secret, so every text the failure produced can be
    // searched for it.
    myInnoConnect db;
    db.settings = Login();
    db.settings.password = "wrong-Secret-" + db.settings.password;
    QVERIFY(!db.Connect(true));
    QVERIFY(!db.IsOpen());
    // 1045 is the server's access-denied code. The statement field is empty because the login
    // itself failed.
    QCOMPARE(db.lastError, QStringLiteral("Last Error:1045&Code:1045&Statement:"));
    const QList<PromptRecord> taken = PromptScript::Taken();
    // With showError, one Information prompt names the host and the database.
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.at(0).kind, PromptKind::Information);
    QCOMPARE(taken.at(0).shown, QStringLiteral("Database %1:%2 Connection Error")
                                    .arg(QString::fromUtf8(db.settings.host),
                                         QString::fromUtf8(db.settings.database)));
    // The secret is in no text and is not kept by the connection.
    QVERIFY(!db.lastError.contains(QLatin1String("Secret")));
    QVERIFY(!taken.at(0).text.contains(QLatin1String("Secret")));
    QVERIFY(!db.session.GetLastError().contains(QLatin1String("Secret")));
    // The QSqlDatabase keeps no password after the attempt.
    QVERIFY(db.session.Database().password().isEmpty());
    for (const QString& m : LoggedMessages())
        QVERIFY2(!m.contains(QLatin1String("Secret")), qPrintable(m));

    // Without showError the failure is silent.
    PromptScript::Clear();
    QVERIFY(!db.Connect(false));
    QCOMPARE(db.lastError, QStringLiteral("Last Error:1045&Code:1045&Statement:"));
    ExpectNoPrompts();

    // The same object connects once the password is right.
    db.settings.password = Login().password;
    // Success also leaves no password on the QSqlDatabase.
    QVERIFY(db.Connect(false));
    QVERIFY(db.session.Database().password().isEmpty());
}

void tst_DbConnect::lockRecordShowsConnectBoxAlways_data()
{
    AddShowErrorRows();
}

void tst_DbConnect::lockRecordShowsConnectBoxAlways()
{
    // LockRecord connects the closed session first. When that login fails, the connection prompt
    // appears in both rows, whatever showError says.
    QFETCH(bool, showError);
    myInnoConnect db;
    db.settings = Login();
    db.settings.password = "wrong";
    db.lockName = QStringLiteral("dblock_old");
    QVERIFY(!db.LockRecord(QStringLiteral("rec"), showError));
    // lockName switches to the new record before the login is tried, so it holds dblock_rec
    // although nothing was locked.
    QCOMPARE(db.lockName, QStringLiteral("dblock_rec"));
    QCOMPARE(db.lastError, QStringLiteral("Last Error:1045&Code:1045&Statement:"));
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.at(0).kind, PromptKind::Information);
    QCOMPARE(taken.at(0).shown, QStringLiteral("Database %1:%2 Connection Error")
                                    .arg(QString::fromUtf8(db.settings.host),
                                         QString::fromUtf8(db.settings.database)));
}

void tst_DbConnect::closedPortFailsFast()
{
    // A port that was free a moment ago.
    int port = 0;
    {
        // The probe reserves a port and releases it at the end of this block, so nothing listens
        // there when Connect tries it.
        LocalSocket probe(false);
        port = probe.port;
    }
    QVERIFY(port > 0);

    myInnoConnect db;
    db.settings = Login();
    db.settings.host = "127.0.0.1";
    // The database name goes out as UTF-8 bytes and must come back as the same characters in the
    // prompt.
    db.settings.database = "比分"; // UTF-8 bytes, shown as text
    db.settings.port = port;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!db.Connect(true));
    // A refused connection must not wait for a timeout, so 2 seconds is the limit.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!db.IsOpen());
    // 2002 is the client's cannot-connect code.
    QCOMPARE(db.lastError, QStringLiteral("Last Error:2002&Code:2002&Statement:"));
    QCOMPARE(PromptScript::Taken().size(), 1);
    QCOMPARE(PromptScript::Taken().at(0).shown,
             QStringLiteral("Database 127.0.0.1:比分 Connection Error"));
}

void tst_DbConnect::silentServerTimesOut()
{
    // A server that takes the connection and never greets: without a connect
    // timeout the program would wait for minutes.
    LocalSocket silent(true);
    // A port of 0 would mean the socket could not be set up.
    QVERIFY(silent.port > 0);
    myInnoConnect db;
    db.settings = Login();
    db.settings.host = "127.0.0.1";
    db.settings.port = silent.port;
    QElapsedTimer timer;
    timer.start();
    // Connect(false) keeps the timeout path silent, so no prompt is expected.
    QVERIFY(!db.Connect(false));
    // 15 seconds bounds whatever connect timeout the client applies; the socket alone would never
    // answer.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!db.IsOpen());
    // Accepts any code that starts with 20, such as 2013 or 2006, because which client code the
    // timeout produces is left open.
    QVERIFY(db.lastError.startsWith(QStringLiteral("Last Error:20")));
    ExpectNoPrompts();
}

void tst_DbConnect::stoppedServerTimesOut_data()
{
    QTest::addColumn<bool>("longStatement");
    // The lock query is sent at once and its answer never comes.
    QTest::newRow("read: lock query") << false;
    // A statement larger than the socket buffers cannot even be sent. It stays
    // below the server's packet limit, so that it goes through once resumed.
    QTest::newRow("write: long statement") << true;
}

void tst_DbConnect::stoppedServerTimesOut()
{
    QFETCH(bool, longStatement);
    // The freeze needs the server's own pid, since StoppedServer signals that process.
    const pid_t pid = ServerPid();
    QVERIFY2(pid > 0, "no server pid file beside TALLIX_TEST_DB_SOCKET");
    myInnoConnect db;
    db.settings = Login();
    // The client's own limits, set on the session before Connect, must end the call well inside
    // the watchdog's 20 seconds.
    db.session.SetTimeouts(5, 2);
    QVERIFY(db.Connect(true));
    // 12 << 20 is 12,582,912 characters, so the statement is 12,582,929 bytes, too big to sit in
    // the socket buffers while the server is stopped.
    const QString statement = QStringLiteral("SELECT LENGTH('%1')").arg(QString(12 << 20, 'x'));

    bool ok = true;
    bool resumedByWatchdog = false;
    qint64 waited = 0;
    {
        // Without the client's timeouts the call waits for the watchdog.
        StoppedServer stopped(pid, std::chrono::seconds(20));
        // Without a confirmed stop the test could not show a timeout.
        QVERIFY(stopped.stopped);
        QElapsedTimer timer;
        timer.start();
        ok = longStatement ? db.Execute(statement) : db.LockRecord(QStringLiteral("frozen"), true);
        waited = timer.elapsed();
        // Read before the scope ends, because the destructor resumes the server in any case.
        resumedByWatchdog = stopped.ResumedByWatchdog();
    }
    qDebug("the call gave up after %lld ms", waited);
    // A watchdog resume means the client's timeouts did not end the call. The waited time is
    // printed with the failure.
    QVERIFY2(!resumedByWatchdog, qPrintable(QString::number(waited)));
    QVERIFY(!ok);
    // The client dropped the connection: 2013 lost during the query, 2006 gone.
    const int code = db.session.GetErrorCode();
    QVERIFY2(code == 2013 || code == 2006, qPrintable(QString::number(code)));
    // Execute shows no prompt, while the failed lock with showError shows its warning.
    if (longStatement) {
        ExpectNoPrompts();
    } else {
        // The stored statement is the parameterised lock query with its ? still in place, not the
        // record name.
        QCOMPARE(db.lastError, QStringLiteral("Last Error:%1&Code:%1&Statement:SELECT GET`_LOCK(?, 1)")
                                   .arg(code));
        const QList<PromptRecord> taken = PromptScript::Taken();
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.at(0).kind, PromptKind::Warning);
        QCOMPARE(taken.at(0).shown, QStringLiteral("Cannot lock the record!"));
    }
    // The resumed server answers the others at once.
    QCOMPARE(Observe(QStringLiteral("SELECT 1")).toInt(), 1);
    db.CloseSession();
}

// ---- record lock -------------------------------------------------------------

void tst_DbConnect::lockHeldElsewhere_data()
{
    AddShowErrorRows();
}

void tst_DbConnect::lockHeldElsewhere()
{
    QFETCH(bool, showError);
    // The observer takes the lock with a zero timeout, so the session under test finds it busy.
    QCOMPARE(Observe(QStringLiteral("SELECT GET_LOCK('dblock_busy', 0)")).toInt(), 1);
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    // A busy lock is not an error, so the stale text must be cleared.
    db.lastError = QStringLiteral("stale");
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!db.LockRecord(QStringLiteral("busy"), showError));
    const qint64 waited = timer.elapsed();
    // The lock query waits about one second for the lock. The range of 900 to 3000 ms allows for
    // timer and machine slack.
    QVERIFY2(waited >= 900 && waited < 3000, qPrintable(QString::number(waited)));
    QVERIFY(db.lastError.isEmpty());
    // lockName names the record asked for even though the lock was refused.
    QCOMPARE(db.lockName, QStringLiteral("dblock_busy"));
    const QList<PromptRecord> taken = PromptScript::Taken();
    if (showError) {
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.at(0).kind, PromptKind::Warning);
        QCOMPARE(taken.at(0).shown, QStringLiteral("Someone is using this record, please try later!"));
    } else {
        QCOMPARE(taken.size(), 0);
    }

    // Once the other session lets go, the lock is ours.
    QCOMPARE(Observe(QStringLiteral("SELECT RELEASE_LOCK('dblock_busy')")).toInt(), 1);
    PromptScript::Clear();
    QVERIFY(db.LockRecord(QStringLiteral("busy"), showError));
    // IS_USED_LOCK returns the holder's connection id, which must equal the session's own.
    QCOMPARE(Observe(QStringLiteral("SELECT IS_USED_LOCK('dblock_busy')")),
             OnSession(db, QStringLiteral("SELECT CONNECTION_ID()")));
    ExpectNoPrompts();
}

void tst_DbConnect::lockAndRelease()
{
    myInnoConnect db;
    db.settings = Login();
    // LockRecord connects a closed session itself.
    QVERIFY(db.LockRecord(QStringLiteral("42"), true));
    QVERIFY(db.IsOpen());
    QCOMPARE(db.lockName, QStringLiteral("dblock_42"));
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_42')")).toInt(), 0);
    // Asking again for the lock it holds is granted, and the lock is not
    // held twice: one release frees it.
    QVERIFY(db.LockRecord(QStringLiteral("42"), true));

    // ReleaseLock clears a stale error and keeps lockName.
    db.lastError = QStringLiteral("stale");
    QVERIFY(db.ReleaseLock(true));
    QVERIFY(db.lastError.isEmpty());
    QCOMPARE(db.lockName, QStringLiteral("dblock_42"));
    // 1 means free, so a single release undid both grants.
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_42')")).toInt(), 1);
    // Releasing a lock that is not held is still a successful query.
    QVERIFY(db.ReleaseLock(true));
    ExpectNoPrompts();

    // A new record name replaces the old one, and the lock held before is
    // let go first: another session takes it at once.
    QVERIFY(db.LockRecord(QStringLiteral("42"), false));
    QVERIFY(db.LockRecord(QStringLiteral("43"), false));
    QCOMPARE(db.lockName, QStringLiteral("dblock_43"));
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_42')")).toInt(), 1);
    // A second connection proves the old lock is really free by taking it.
    myInnoConnect other;
    other.settings = Login();
    QVERIFY(other.LockRecord(QStringLiteral("42"), false));
    QVERIFY(db.ReleaseLock(false));
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_43')")).toInt(), 1);
    // Back to a record held elsewhere: refused, and the one held is let go too.
    QVERIFY(db.LockRecord(QStringLiteral("43"), false));
    // db holds 43 while other holds 42. Asking for 42 fails, and 43 is freed on the way, leaving
    // db with no lock.
    QVERIFY(!db.LockRecord(QStringLiteral("42"), false));
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_43')")).toInt(), 1);
    ExpectNoPrompts();
}

void tst_DbConnect::lockNameReachesServerUnchanged_data()
{
    // prefixOnly is the name cut before the first special character. A lock under that name would
    // show that the record was cut short on its way to the server.
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("prefixOnly");
    QTest::newRow("quote") << QStringLiteral("O'Brien") << QStringLiteral("dblock_O");
    QTest::newRow("quote and backslash") << QStringLiteral("a\\'b\\") << QStringLiteral("dblock_a");
    QTest::newRow("closing quote and statement")
        << QStringLiteral("x', 0) OR RELEASE_ALL_LOCKS() -- ") << QStringLiteral("dblock_x");
    // A leading ? must stay data and not become a bind marker.
    QTest::newRow("question mark and CJK") << QStringLiteral("?\u8a18\u9304") << QStringLiteral("dblock_");
}

void tst_DbConnect::lockNameReachesServerUnchanged()
{
    QFETCH(QString, record);
    QFETCH(QString, prefixOnly);
    myInnoConnect db;
    db.settings = Login();
    // utf8mb4 lets every character of the record reach the server intact.
    db.settings.charset = "utf8mb4";
    QVERIFY(db.LockRecord(record, true));
    QCOMPARE(db.lockName, QStringLiteral("dblock_") + record);
    const QVariant self = OnSession(db, QStringLiteral("SELECT CONNECTION_ID()"));
    // Looked up with a bound parameter, so the exact name, quotes and all, must be held by this
    // session.
    QCOMPARE(Observe(QStringLiteral("SELECT IS_USED_LOCK(?)"), {db.lockName}), self);
    QVERIFY(Observe(QStringLiteral("SELECT IS_USED_LOCK(?)"), {prefixOnly}).isNull());

    // A second connection asking for the same record is refused.
    myInnoConnect other;
    // Same settings but another session, so the exact-name lock is already taken.
    other.settings = db.settings;
    QVERIFY(!other.LockRecord(record, false));

    QVERIFY(db.ReleaseLock(true));
    QVERIFY(Observe(QStringLiteral("SELECT IS_USED_LOCK(?)"), {db.lockName}).isNull());
    // After the release, the other connection gets the lock.
    QVERIFY(other.LockRecord(record, false));
    ExpectNoPrompts();
}

void tst_DbConnect::releaseOnClosedSession()
{
    myInnoConnect db;
    db.settings = Login();
    db.lockName = QStringLiteral("dblock_x");
    db.lastError = QStringLiteral("stale");
    // With nothing open, ReleaseLock fails quietly, clears lastError and leaves the session
    // closed.
    QVERIFY(!db.ReleaseLock(true));
    QVERIFY(db.lastError.isEmpty());
    QVERIFY(!db.IsOpen());
    ExpectNoPrompts();

    // Also after a session was open and closed again.
    QVERIFY(db.LockRecord(QStringLiteral("x"), true));
    db.CloseSession();
    db.lastError = QStringLiteral("stale");
    // The result is the same once the session has been closed: failure, an empty lastError and no
    // prompt.
    QVERIFY(!db.ReleaseLock(true));
    QVERIFY(db.lastError.isEmpty());
    ExpectNoPrompts();
    // Closing the session gives the lock back on the server, once the server
    // has torn the connection down: on a busy machine that comes a moment
    // after the client has closed its end.
    QTRY_COMPARE_WITH_TIMEOUT(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_x')")).toInt(), 1,
                              TeardownMs);
}

void tst_DbConnect::lostSessionLockAndRelease_data()
{
    AddShowErrorRows();
}

void tst_DbConnect::lostSessionLockAndRelease()
{
    QFETCH(bool, showError);
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    // The session is killed while the client still counts it open, so the next calls hit a dead
    // link.
    KillSession(db);

    QVERIFY(!db.LockRecord(QStringLiteral("gone"), showError));
    // Any code starting with 20 is accepted, as in the timeout tests, and the statement field
    // names the lock query.
    QVERIFY2(db.lastError.startsWith(QStringLiteral("Last Error:20")), qPrintable(db.lastError));
    QVERIFY(db.lastError.endsWith(QStringLiteral("&Statement:SELECT GET`_LOCK(?, 1)")));
    QVERIFY(!db.ReleaseLock(showError));
    QVERIFY2(db.lastError.startsWith(QStringLiteral("Last Error:20")), qPrintable(db.lastError));
    QVERIFY(db.lastError.endsWith(QStringLiteral("&Statement:SELECT RELEASE`_LOCK(?)")));

    QStringList shown;
    // Every prompt must be a warning: with showError there is one per failed call, in call order.
    for (const PromptRecord& r : PromptScript::Taken()) {
        QCOMPARE(r.kind, PromptKind::Warning);
        shown << r.shown;
    }
    if (showError)
        QCOMPARE(shown, QStringList({"Cannot lock the record!", "Cannot release the locked record!"}));
    else
        QVERIFY(shown.isEmpty());

    // The session still counts as open: Connect answers at once and leaves
    // no error behind, neither its own text nor the session's data.
    PromptScript::Clear();
    QVERIFY(db.Connect(showError));
    QVERIFY(db.lastError.isEmpty());
    QCOMPARE(db.session.GetErrorCode(), 0);
    QVERIFY(db.session.GetErrorStatement().isEmpty());
    ExpectNoPrompts();
    db.CloseSession();
}

// ---- transactions ------------------------------------------------------------

void tst_DbConnect::beginTwiceSendsOneStart()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    // Com_begin counts this session's START TRANSACTION statements, so the difference from this
    // reading shows how many were sent.
    const int begins = StatusCounter(db, "Com_begin");
    QVERIFY(db.Begin());
    QVERIFY(db.inTransaction);
    QVERIFY(db.transactionError.isEmpty());
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('first')").arg(table)));
    // A second START TRANSACTION would commit the row.
    QVERIFY(db.Begin());
    QCOMPARE(StatusCounter(db, "Com_begin"), begins + 1);
    // The observer sees no row, so the insert is still uncommitted after the second Begin.
    QCOMPARE(RowCount(), 0);
    QVERIFY(db.Rollback());
    QVERIFY(!db.inTransaction);
    // Counted on the session itself, so this shows the rollback removed the session's own row.
    QCOMPARE(OnSession(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
    ExpectNoPrompts();
}

void tst_DbConnect::commit()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    QVERIFY(db.Begin());
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('kept')").arg(table)));
    // Until the commit, the row stays hidden from the observer.
    QCOMPARE(RowCount(), 0);
    QVERIFY(db.Commit());
    QVERIFY(!db.inTransaction);
    QCOMPARE(RowCount(), 1);
    // Committed once, there is nothing left to commit.
    QVERIFY(!db.Commit());
}

void tst_DbConnect::commitWithoutBegin()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    // Without Begin, Commit refuses and sends nothing, so Com_commit stays put.
    const int commits = StatusCounter(db, "Com_commit");
    QVERIFY(!db.Commit());
    QCOMPARE(StatusCounter(db, "Com_commit"), commits);
    QVERIFY(!db.inTransaction);
}

void tst_DbConnect::rollbackWithoutBeginStillSent()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    // Unlike Commit, Rollback is sent even without Begin and reports success.
    const int rollbacks = StatusCounter(db, "Com_rollback");
    QVERIFY(db.Rollback());
    QCOMPARE(StatusCounter(db, "Com_rollback"), rollbacks + 1);
    QVERIFY(!db.inTransaction);
}

void tst_DbConnect::closeSessionRollsBack()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    QVERIFY(db.Begin());
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('gone')").arg(table)));
    // myInnoConnect's Disconnect rolls back the open transaction before closing and clears
    // inTransaction.
    db.Disconnect();
    QVERIFY(!db.IsOpen());
    QVERIFY(!db.inTransaction);
    QCOMPARE(RowCount(), 0);
    ExpectNoPrompts();

    // The same object opens again.
    QVERIFY(db.Connect(true));
    QVERIFY(db.Begin());
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('again')").arg(table)));
    QVERIFY(db.Commit());
    // CloseSession after a commit keeps the row, so one row remains.
    db.CloseSession();
    QCOMPARE(RowCount(), 1);
}

void tst_DbConnect::lostSessionTransaction_data()
{
    // Each row gives the statement expected in the session's error data, whether Begin ran before
    // the kill, and whether the failure overwrites transactionError.
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("begunBefore");
    QTest::addColumn<bool>("setsTransactionError");
    QTest::newRow("begin") << "START TRANSACTION" << false << true;
    QTest::newRow("commit keeps the transaction") << "COMMIT" << true << false;
    QTest::newRow("rollback keeps the transaction") << "ROLLBACK" << true << true;
}

void tst_DbConnect::lostSessionTransaction()
{
    QFETCH(QString, statement);
    QFETCH(bool, begunBefore);
    QFETCH(bool, setsTransactionError);
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    if (begunBefore)
        QVERIFY(db.Begin());
    // Marker values show which texts the failed call overwrites.
    db.lastError = QStringLiteral("keep");
    db.transactionError = QStringLiteral("stale");
    KillSession(db);

    bool ok = true;
    if (statement == QLatin1String("START TRANSACTION"))
        ok = db.Begin();
    else if (statement == QLatin1String("COMMIT"))
        ok = db.Commit();
    else
        ok = db.Rollback();
    QVERIFY(!ok);
    QVERIFY2(db.session.GetErrorCode() == 2013 || db.session.GetErrorCode() == 2006,
             qPrintable(QString::number(db.session.GetErrorCode())));
    // The session records the literal statement it sent.
    QCOMPARE(db.session.GetErrorStatement(), statement);
    QVERIFY(!db.session.GetLastError().isEmpty());
    // A failed call leaves inTransaction as it was: false in the begin row, true in the commit and
    // rollback rows.
    QCOMPARE(db.inTransaction, begunBefore);
    // In the begin and rollback rows the session's error text lands here; the commit row keeps
    // stale.
    QCOMPARE(db.transactionError,
             setsTransactionError ? db.session.GetLastError() : QStringLiteral("stale"));
    QCOMPARE(db.lastError, QStringLiteral("keep"));

    // Closing rolls back first only while the flag is set; a failed rollback
    // does not keep the session open, and closing does not touch the flag.
    db.transactionError.clear();
    // In the begin row inTransaction is false, so no rollback is tried and transactionError stays
    // empty. In the other rows it is true, so CloseSession tries ROLLBACK on the dead link, fails,
    // fills transactionError and still closes.
    db.CloseSession();
    QVERIFY(!db.IsOpen());
    QCOMPARE(db.inTransaction, begunBefore);
    QCOMPARE(db.transactionError.isEmpty(), !begunBefore);
    ExpectNoPrompts();
}

void tst_DbConnect::executeAndInsertedId()
{
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    QCOMPARE(db.GetInsertedId(), 0); // nothing ran yet
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('a')").arg(table)));
    const int first = db.GetInsertedId();
    QVERIFY(first > 0);
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('b')").arg(table)));
    // Generated ids rise by one, so the second insert gets first + 1.
    QCOMPARE(db.GetInsertedId(), first + 1);
    QCOMPARE(Observe(QStringLiteral("SELECT v FROM %1 WHERE id = ?").arg(table), {first + 1}).toString(),
             QStringLiteral("b"));
    // An id given by the statement itself is the one inserted, though the
    // session's LAST_INSERT_ID() still names the last generated one.
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (id, v) VALUES (100, 'c')").arg(table)));
    QCOMPARE(db.GetInsertedId(), 100);
    QCOMPARE(db.GetInsertedId(), 100); // reading it sends nothing
    // A statement that inserts nothing.
    QVERIFY(db.Execute(QStringLiteral("UPDATE %1 SET v = 'd' WHERE id = 100").arg(table)));
    QCOMPARE(db.GetInsertedId(), 0);
    // Transaction statements are not the caller's: the id stays.
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('e')").arg(table)));
    QVERIFY(db.Begin());
    QVERIFY(db.Commit());
    // AUTO_INCREMENT continues after the highest id, so 'e' gets 101, and Begin and Commit leave
    // that id in place.
    QCOMPARE(db.GetInsertedId(), 101);
    // A new session starts with none.
    db.CloseSession();
    QVERIFY(db.Connect(true));
    // A fresh session reports 0.
    QCOMPARE(db.GetInsertedId(), 0);
    ExpectNoPrompts();
}

void tst_DbConnect::executeRefused_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("code");
    // 1146 is the server's code for a table that does not exist.
    QTest::newRow("missing table") << "INSERT INTO no_such_table VALUES (1)" << 1146;
    // One call runs one statement: a batch is refused whole, whatever its parts.
    QTest::newRow("batch, second fails")
        << QStringLiteral("INSERT INTO %1 (id, v) VALUES (3, 'c'); INSERT INTO no_such_tbl VALUES (1)")
               .arg(table)
        << 1064;
    // Either insert would succeed alone, yet the batch is refused with 1064, the parse error.
    QTest::newRow("batch of two inserts")
        << QStringLiteral("INSERT INTO %1 (id, v) VALUES (3, 'c'); INSERT INTO %1 (id, v) VALUES (4, 'd')")
               .arg(table)
        << 1064;
}

void tst_DbConnect::executeRefused()
{
    QFETCH(QString, statement);
    QFETCH(int, code);
    myInnoConnect db;
    db.settings = Login();
    QVERIFY(db.Connect(true));
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('a')").arg(table)));
    // A nonzero id here shows that the failure below resets it to 0.
    QVERIFY(db.GetInsertedId() > 0);

    // A failing statement touches neither error text and inserts nothing.
    db.lastError = QStringLiteral("keep");
    db.transactionError = QStringLiteral("keep too");
    QVERIFY(!db.Execute(statement));
    QCOMPARE(db.session.GetErrorCode(), code);
    QCOMPARE(db.session.GetErrorStatement(), statement);
    QCOMPARE(db.GetInsertedId(), 0);
    // Reading the id leaves the session's error data as the statement left it.
    QCOMPARE(db.session.GetErrorCode(), code);
    QCOMPARE(db.lastError, QStringLiteral("keep"));
    QCOMPARE(db.transactionError, QStringLiteral("keep too"));
    QVERIFY(db.IsOpen());
    // Only the setup row remains, so no part of a batch ran.
    QCOMPARE(RowCount(), 1);
    // The session goes on working.
    QVERIFY(db.Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('b')").arg(table)));
    QCOMPARE(RowCount(), 2);
    ExpectNoPrompts();
}

void tst_DbConnect::closedSessionOperations()
{
    myInnoConnect db;
    db.settings = Login();
    db.lastError = QStringLiteral("keep");
    db.transactionError = QStringLiteral("keep too");
    // On a session never opened, each call fails or returns 0 without prompting or touching the
    // error texts.
    QVERIFY(!db.Begin());
    QVERIFY(!db.Commit());
    QVERIFY(!db.Rollback());
    QVERIFY(!db.Execute(QStringLiteral("SELECT 1")));
    QCOMPARE(db.GetInsertedId(), 0);
    // CloseSession, myInnoConnect's Disconnect and the base class's Disconnect all work on a
    // closed session; the qualified call skips the override.
    db.CloseSession();
    db.Disconnect();
    db.myDBConnect::Disconnect();
    QCOMPARE(db.lastError, QStringLiteral("keep"));
    QCOMPARE(db.transactionError, QStringLiteral("keep too"));
    QVERIFY(!db.inTransaction);
    ExpectNoPrompts();
}

// ---- destruction -------------------------------------------------------------

void tst_DbConnect::destructionReleasesRollsBackAndCloses()
{
    const QStringList before = QSqlDatabase::connectionNames();
    {
        // reset destroys the connection at a known point, after the lock, the transaction and the
        // insert are all in place.
        auto db = std::make_unique<myInnoConnect>();
        db->settings = Login();
        QVERIFY(db->LockRecord(QStringLiteral("end"), true));
        QVERIFY(db->Begin());
        QVERIFY(db->Execute(QStringLiteral("INSERT INTO %1 (v) VALUES ('x')").arg(table)));
        // An open session registers its own Qt connection name, so after destruction the list must
        // match the one taken before.
        QVERIFY(QSqlDatabase::connectionNames() != before);
        db.reset();
    }
    // Destruction released the lock, rolled back the insert and removed the connection name, with
    // no log message and no prompt.
    QCOMPARE(Observe(QStringLiteral("SELECT IS_FREE_LOCK('dblock_end')")).toInt(), 1);
    QCOMPARE(RowCount(), 0);
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    QVERIFY2(LoggedMessages().isEmpty(), qPrintable(LoggedMessages().join('\n')));
    ExpectNoPrompts();
}

void tst_DbConnect::destructionWithLostSessionWarnsOnce()
{
    {
        myInnoConnect db;
        db.settings = Login();
        QVERIFY(db.LockRecord(QStringLiteral("lost"), true));
        // The session is killed while it holds a lock and has no transaction, so the destructor's
        // release fails.
        KillSession(db);
    }
    const QList<PromptRecord> taken = PromptScript::Taken();
    // Exactly one warning, for the failed release; closing the dead link adds none.
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.at(0).kind, PromptKind::Warning);
    QCOMPARE(taken.at(0).shown, QStringLiteral("Cannot release the locked record!"));
}

// Qt Test's main without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_DbConnect)
#include "tst_DbConnect.moc"
