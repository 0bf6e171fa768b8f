#pragma once

#include <QString>

// Login data of one database. A plain copyable record; whoever fills it copies
// the fields one by one. No host, user or password is built in.
class DbLoginSettings {
public:
    DbLoginSettings();

    QString database;                       // schema name
    QString user;                           // login name
    QString password;                       // login password; never logged or shown
    QString host;                           // server name or address
    QString charset = QStringLiteral("UTF8"); // character set sent after connecting
    qint32 port = 3306;                     // server port
};
