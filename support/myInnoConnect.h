#pragma once

#include "myDBConnect.h"

// The transactional connection: begin, commit, rollback, free statements and
// the last inserted id. Closing rolls back an open transaction first.
class myInnoConnect : public myDBConnect {
public:
    myInnoConnect();
    ~myInnoConnect();
    myInnoConnect(const myInnoConnect&) = delete;
    myInnoConnect& operator=(const myInnoConnect&) = delete;

    // These hide the non-virtual ones of myDBConnect.
    virtual void Disconnect();
    virtual void CloseSession();

    bool Begin();
    bool Commit();
    bool Rollback();
    bool Execute(const QString& statement);
    // The id the last statement run by Execute inserted; 0 when it inserted
    // none, failed, or nothing ran on this session.
    int GetInsertedId();

    QString transactionError; // server message of the last START TRANSACTION or failed ROLLBACK
    bool inTransaction = false;

private:
    // Runs statement on a new query; newId, when given, takes the id it inserted.
    bool RunStatement(const QString& statement, qint64* newId = nullptr);

    qint64 insertedId = 0;
};
