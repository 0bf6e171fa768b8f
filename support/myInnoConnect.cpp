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
    if (!session.IsOpen())
        return;
    // A failed rollback does not keep the session open.
    if (inTransaction)
        Rollback();
    session.Close();
}

bool myInnoConnect::RunStatement(const QString& statement)
{
    session.ClearError();
    QSqlQuery query(session.Database());
    return session.Run(query, statement);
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
    if (!session.IsOpen())
        return false;
    return RunStatement(statement);
}

int myInnoConnect::GetInsertedId()
{
    if (!session.IsOpen())
        return 0;
    QSqlQuery query(session.Database());
    if (!session.Run(query, QStringLiteral("SELECT LAST_INSERT_ID()")) || !query.next())
        return 0;
    return static_cast<int>(query.value(0).toLongLong());
}
