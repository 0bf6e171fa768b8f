#include "myDBConnect.h"

#include "FormatText.h"
#include "Prompt.h"
#include "Translation.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <mysql.h>

#include <atomic>

namespace {

std::atomic<quint64> connectionCounter{0};

// A character-set name is spliced into SET NAMES, so only plain identifiers
// are ever sent; anything else could change the statement.
bool IsPlainName(const QByteArray& name)
{
    if (name.isEmpty())
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                        || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

QString ServerMessage(const QSqlError& e)
{
    return e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
}

} // namespace

// ---- Session ----------------------------------------------------------------

myDBConnect::Session::Session() = default;

myDBConnect::Session::~Session()
{
    if (name.isEmpty())
        return;
    if (db.isOpen())
        db.close();
    // The registry entry may only go once no handle on it is left.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool myDBConnect::Session::Connect(const DbLoginSettings& login)
{
    if (name.isEmpty()) {
        name = QStringLiteral("myDBConnect_%1").arg(++connectionCounter);
        db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    }
    // The login texts are UTF-8 bytes; Qt takes them as QString.
    db.setDatabaseName(QString::fromUtf8(login.database));
    db.setHostName(QString::fromUtf8(login.host));
    db.setPort(login.port);
    // Without these an unreachable host, or a server that stops answering,
    // freezes the program for minutes.
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                        "MYSQL_OPT_WRITE_TIMEOUT=%2")
                             .arg(connectTimeout)
                             .arg(readWriteTimeout));
    // This overload hands the password to the driver without keeping it.
    if (!db.open(QString::fromUtf8(login.user), QString::fromUtf8(login.password))) {
        const QSqlError e = db.lastError();
        SetError(e.nativeErrorCode().toInt(), e.nativeErrorCode(), QString(), ServerMessage(e));
        return false;
    }
    if (!SingleStatements()) {
        db.close();
        return false;
    }
    return true;
}

void myDBConnect::Session::SetTimeouts(int connectSeconds, int readWriteSeconds)
{
    connectTimeout = connectSeconds;
    readWriteTimeout = readWriteSeconds;
}

// Qt's driver always connects with multi-statements on, so that a failure in
// a later statement of a batch would pass unnoticed; the server is told to
// take one statement per call.
bool myDBConnect::Session::SingleStatements()
{
    const QVariant handle = db.driver()->handle();
    MYSQL* mysql = nullptr;
    // The driver's type and ours are registered apart: compare by name.
    if (qstrcmp(handle.typeName(), QMetaType::fromType<MYSQL*>().name()) == 0)
        mysql = *static_cast<MYSQL* const*>(handle.constData());
    if (!mysql) {
        SetError(0, QString(), QString(), QStringLiteral("No client handle"));
        return false;
    }
    if (mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF) != 0) {
        const unsigned int code = mysql_errno(mysql);
        SetError(static_cast<int>(code), QString::number(code), QString(),
                 QString::fromUtf8(mysql_error(mysql)));
        return false;
    }
    return true;
}

bool myDBConnect::Session::IsOpen() const
{
    return db.isOpen();
}

void myDBConnect::Session::Close()
{
    if (db.isOpen())
        db.close();
}

bool myDBConnect::Session::Run(QSqlQuery& query, const QString& statement,
                               const QVariantList& values)
{
    bool ok;
    if (values.isEmpty()) {
        ok = query.exec(statement);
    } else {
        ok = query.prepare(statement);
        if (ok) {
            for (const QVariant& v : values)
                query.addBindValue(v);
            ok = query.exec();
        }
    }
    if (!ok) {
        const QSqlError e = query.lastError();
        SetError(e.nativeErrorCode().toInt(), e.nativeErrorCode(), statement, ServerMessage(e));
    }
    return ok;
}

void myDBConnect::Session::SetError(int code, const QString& codeText, const QString& statement,
                                    const QString& message)
{
    errorCode = code;
    errorCodeText = codeText;
    errorStatement = statement;
    errorMessage = message;
}

void myDBConnect::Session::ClearError()
{
    SetError(0, QString(), QString(), QString());
}

// ---- myDBConnect ------------------------------------------------------------

myDBConnect::myDBConnect() = default;

myDBConnect::~myDBConnect()
{
    ReleaseLock(true);
    myDBConnect::CloseSession();
}

void myDBConnect::RecordError()
{
    lastError = QStringLiteral("Last Error:%1&Code:%2&Statement:%3")
                    .arg(QString::number(session.GetErrorCode()),
                         DeQtfLf(session.GetErrorCodeString()),
                         DeQtfLf(session.GetErrorStatement()));
}

bool myDBConnect::Connect(bool showError)
{
    lastError.clear();
    session.ClearError();
    if (session.IsOpen())
        return true;
    heldLock.clear(); // a new session holds no lock
    if (!session.Connect(settings)) {
        RecordError();
        if (showError)
            PromptOK(FormatS(t_("Database %s:%s Connection Error"),
                                {DeQtf(QString::fromUtf8(settings.host)),
                                 DeQtf(QString::fromUtf8(settings.database))}));
        return false;
    }
    const QString statement =
        QStringLiteral("SET NAMES '") + QString::fromUtf8(settings.charset) + QLatin1Char('\'');
    if (!IsPlainName(settings.charset)) {
        session.SetError(0, QString(), statement, QStringLiteral("Invalid character set name"));
        RecordError();
        return false;
    }
    QSqlQuery query(session.Database());
    if (!session.Run(query, statement)) {
        RecordError();
        return false;
    }
    return true;
}

bool myDBConnect::LockRecord(const QString& name, bool showError)
{
    lastError.clear();
    lockName = QStringLiteral("dblock_") + name;
    if (!session.IsOpen() && !Connect(true)) {
        RecordError();
        return false;
    }
    QString value;
    // One lock per connection: the lock held is kept when it is asked for
    // again (a second GET_LOCK would need a second release), and let go
    // before another is taken.
    if (!heldLock.isEmpty()) {
        const bool same = heldLock == lockName;
        if (!RunLockQuery(same ? QStringLiteral("SELECT IS_USED_LOCK(?) = CONNECTION_ID()")
                               : QStringLiteral("SELECT RELEASE_LOCK(?)"),
                          heldLock, &value)) {
            if (showError)
                Exclamation(t_("Cannot lock the record!"));
            return false;
        }
        if (same && value == QLatin1String("1"))
            return true;
        heldLock.clear();
    }
    if (!RunLockQuery(QStringLiteral("SELECT GET_LOCK(?, 1)"), lockName, &value)) {
        if (showError)
            Exclamation(t_("Cannot lock the record!"));
        return false;
    }
    if (value == QLatin1String("1")) {
        heldLock = lockName;
        return true;
    }
    if (showError)
        Exclamation(t_("Someone is using this record, please try later!"));
    return false;
}

bool myDBConnect::ReleaseLock(bool showError)
{
    lastError.clear();
    if (!session.IsOpen())
        return false;
    // An empty name goes as an empty text, not as NULL.
    const QString name = lockName.isNull() ? QStringLiteral("") : lockName;
    QString value;
    if (!RunLockQuery(QStringLiteral("SELECT RELEASE_LOCK(?)"), name, &value)) {
        if (showError)
            Exclamation(t_("Cannot release the locked record!"));
        return false;
    }
    if (name == heldLock)
        heldLock.clear();
    return true;
}

bool myDBConnect::RunLockQuery(const QString& statement, const QString& name, QString* value)
{
    QSqlQuery query(session.Database());
    if (!session.Run(query, statement, {name})) {
        RecordError();
        return false;
    }
    query.next();
    *value = query.isValid() && !query.isNull(0) ? query.value(0).toString() : QString();
    return true;
}

void myDBConnect::CloseSession()
{
    session.Close();
}

void myDBConnect::Disconnect()
{
    CloseSession();
}

bool myDBConnect::IsOpen() const
{
    return session.IsOpen();
}
