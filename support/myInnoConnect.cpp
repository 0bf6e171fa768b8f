#include "myInnoConnect.h"

#include <QSqlQuery>

myInnoConnect::myInnoConnect() = default;

myInnoConnect::~myInnoConnect()
{
    ReleaseLock(true);
    Disconnect();
}

void myInnoConnect::Disconnect()
{
    CloseSession();
}

void myInnoConnect::CloseSession()
{
    insertedId = 0;
    if (!session.IsOpen())
        return;
    // A failed rollback does not keep the session open.
    if (inTransaction)
        Rollback();
    session.Close();
}

bool myInnoConnect::RunStatement(const QString& statement, qint64* newId)
{
    session.ClearError();
    QSqlQuery query(session.Database());
    const bool ok = session.Run(query, statement);
    // Taken now: the driver reads it from the connection, which the next
    // statement resets. It is the id this statement inserted, also one the
    // statement gave itself, where LAST_INSERT_ID() keeps the last generated one.
    if (ok && newId)
        *newId = query.lastInsertId().toLongLong();
    return ok;
}

bool myInnoConnect::Begin()
{
    if (!session.IsOpen())
        return false;
    if (inTransaction)
        return true;
    inTransaction = RunStatement(QStringLiteral("START TRANSACTION"));
    transactionError = session.GetLastError();
    return inTransaction;
}

bool myInnoConnect::Commit()
{
    if (!session.IsOpen() || !inTransaction)
        return false;
    const bool ok = RunStatement(QStringLiteral("COMMIT"));
    if (ok)
        inTransaction = false;
    return ok;
}

bool myInnoConnect::Rollback()
{
    if (!session.IsOpen())
        return false;
    const bool ok = RunStatement(QStringLiteral("ROLLBACK"));
    if (ok)
        inTransaction = false;
    else
        transactionError = session.GetLastError();
    return ok;
}

bool myInnoConnect::Execute(const QString& statement)
{
    insertedId = 0;
    if (!session.IsOpen())
        return false;
    return RunStatement(statement, &insertedId);
}

int myInnoConnect::GetInsertedId()
{
    if (!session.IsOpen())
        return 0;
    return static_cast<int>(insertedId);
}
