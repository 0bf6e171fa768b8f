#pragma once

#include "DbLoginSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlQuery;

// A MySQL connection with one named record lock. The last failure of Connect,
// LockRecord or ReleaseLock is kept in lastError as rich text ("&" is a line
// break) for a message box.
class myDBConnect {
public:
    // The server session: a Qt connection of its own (a unique name per
    // object), opened on demand, together with the error data of the last
    // failed call as the server reported it.
    class Session {
    public:
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

        // Opens the session with user, password, database, host and port; the
        // password goes to the driver only and is not kept by the connection.
        // The session runs one statement per call: a text holding several is
        // refused by the server.
        bool Connect(const DbLoginSettings& login);
        // Seconds a connect, and each read or write of a statement, may wait
        // on the server before the call fails; used by the next Connect.
        void SetTimeouts(int connectSeconds, int readWriteSeconds);
        bool IsOpen() const;
        void Close();

        // Runs one statement on query; bound values go as parameters. On
        // failure the error data is kept in the session.
        bool Run(QSqlQuery& query, const QString& statement, const QVariantList& values = {});
        // Records a failure found before anything was sent.
        void SetError(int code, const QString& codeText, const QString& statement,
                      const QString& message);
        void ClearError();

        int GetErrorCode() const { return errorCode; }
        QString GetErrorCodeString() const { return errorCodeText; }
        QString GetErrorStatement() const { return errorStatement; }
        QString GetLastError() const { return errorMessage; }

        // The connection the statements run on (invalid before the first Connect).
        QSqlDatabase Database() const { return db; }

    private:
        bool SingleStatements();

        QString name;
        QSqlDatabase db;
        int connectTimeout = 5;
        int readWriteTimeout = 10; // well above the lock query's one-second wait
        int errorCode = 0;
        QString errorCodeText;
        QString errorStatement;
        QString errorMessage;
    };

    myDBConnect();
    ~myDBConnect();
    myDBConnect(const myDBConnect&) = delete;
    myDBConnect& operator=(const myDBConnect&) = delete;

    bool Connect(bool showError);
    bool LockRecord(const QString& name, bool showError);
    bool ReleaseLock(bool showError);
    void CloseSession();
    void Disconnect();
    bool IsOpen() const;

    Session session;
    DbLoginSettings settings;
    QString lockName;  // "dblock_" + the record name of the last LockRecord
    QString lastError; // display text of the last failure

protected:
    // "Last Error:%d&Code:%s&Statement:%s" from the session's error data.
    void RecordError();

private:
    // Runs a query on one lock name; false, with the error recorded, when it
    // fails. value is column 0 as text, empty for NULL or no row.
    bool RunLockQuery(const QString& statement, const QString& name, QString* value);

    // The lock this session took and has not let go. The server counts locks
    // per name and lets a session hold several; this connection holds one.
    QString heldLock;
};
