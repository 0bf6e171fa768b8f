#pragma once

#include <QByteArray>

// Login data of one database, a plain copyable record. No host, user or
// password is built in.
// The texts are bytes: UTF-8 while plain, the scramble routine's output while
// scrambled, so a stored record holds exactly those bytes. The connection
// turns them into QString only where Qt needs one.
class DbLoginSettings {
public:
    DbLoginSettings();

    QByteArray database;                          // schema name
    QByteArray user;                              // login name
    QByteArray password;                          // login password; never logged or shown
    QByteArray host;                              // server name or address
    QByteArray charset = QByteArrayLiteral("UTF8"); // character set sent after connecting
    qint32 port = 3306;                           // server port
};
