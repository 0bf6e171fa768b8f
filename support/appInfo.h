#pragma once

#include "DbLoginSettings.h"
#include "KelMenu.h"
#include "NativeWindow.h"
#include "WindowLocator.h"

#include <QList>
#include <QMenuBar>
#include <QPair>
#include <QString>
#include <functional>

class c_ChildWindow;
class QSqlError;
class QSqlQuery;
class Stream;

// The application context: the registry of open secondary windows (id ->
// locator, name -> id), closing them with the private close message, the
// database login settings handed to every window, and the UI language.
// The registry keeps insertion order and duplicate keys, a lookup finds the
// earliest entry; it owns the locators, never the windows.
class appInfo {
public:
    // Sent to the application's own main window by NotifyMain.
    static constexpr quint32 WM_NOTIFY_MAIN = WM_USER + 4;

    appInfo();
    ~appInfo();
    appInfo(const appInfo&) = delete;
    appInfo& operator=(const appInfo&) = delete;

    // Raises the window registered under id; otherwise makes w sizeable,
    // hands it the login settings, binds its WhenClose to OnChildClosed, opens
    // it, fires its WhenOpen, locates it by its title and registers it (id 0
    // takes the handle its locator found).
    void OpenChildWindow(c_ChildWindow& w, qint64 id, const QString& name);
    bool ActivateWindow(qint64 id);
    bool ActivateByName(const QString& name);
    // Both collect the handles first: each window leaves the registry inside
    // the send.
    void CloseAllWindows();
    void CloseByNamePrefix(const QString& prefix);
    void SendToWindow(qint64 id, qint64 message, qint64 wParam, qint64 lParam);
    void OnChildClosed(qint64 id);
    void ActivateMain();
    void NotifyMain();

    bool IsCurrentLanguage(const QString& name) const;
    // language = lang, then the translation language and the date settings.
    void ApplyLanguage(int lang, const QString& dateScan, const QString& dateFormat);

    // The five login texts through Decrypt / Encrypt, in place; the port
    // stays. A text Decrypt rejects becomes the void (null) text.
    void UnscrambleLogin();
    void ScrambleLogin();
    // Host, user, password, database, port, charset, language; each text's
    // bytes as login holds them (scrambled bytes unchanged).
    void SerializeLogin(Stream& s);

    // Both show a warning box only while debugPrompts is set.
    void DebugPrompt(const QString& text);
    // "ErrCode: %d&Msg: %s&Statement: %s" from the native error number, the
    // server's message (else the driver's) and the statement text.
    void ShowSqlError(const QSqlQuery& sql);
    void ShowSqlError(const QSqlError& error, const QString& statement);

    WindowLocator mainLocator;
    QMenuBar menuBar;
    KelMenu menu;
    bool debugPrompts = false;
    DbLoginSettings login;
    int language = 0;
    QList<QPair<QString, int>> languages;
    QList<QPair<qint64, WindowLocator>> windows;
    QList<QPair<QString, qint64>> windowIds;
    std::function<void()> WhenAllClosed;

private:
    void SendClose(const QList<qint32>& handles);
    qsizetype FindWindow(qint64 id) const;
};
