/*
 * Keeps the application's registry of child windows in two parallel lists, ids to locators and
 * names to ids. OpenChildWindow fills it, and OnChildClosed, which each child's WhenClose calls,
 * empties it. Closing sends the private close message to the registered handles, while raising
 * uses the handle each locator found. The class also holds the login settings with their scramble
 * and stream helpers, the current language, and SQL error boxes shown only while debugPrompts is
 * set.
 */
#include "appInfo.h"

#include "DateSettings.h"
#include "NativeWindow.h"
#include "Prompt.h"
#include "SettingsCipher.h"
#include "Stream.h"
#include "Translation.h"
#include "c_ChildWindow.h"

#include <QSqlError>
#include <QSqlQuery>

appInfo::appInfo()
{
    language = GetSystemLNG();
    languages.append({QStringLiteral("English"), LNG_ENGLISH_GB});
    // The second entry is the system's own language, unless that is English.
    languages.append({QStringLiteral("繁體中文"), language == LNG_ENGLISH_GB ? LNG_CHINESE_TW : language});
    // By default, closing the last child raises the main window.
    WhenAllClosed = [this] { ActivateMain(); };
}

// Registered windows are left as they are: their owner closes them.
appInfo::~appInfo() = default;

qsizetype appInfo::FindWindow(qint64 id) const
{
    // Linear search: the earliest entry for id wins, and -1 means none.
    for (qsizetype i = 0; i < windows.size(); ++i)
        if (windows[i].first == id)
            return i;
    return -1;
}

void appInfo::OpenChildWindow(c_ChildWindow& w, qint64 id, const QString& name)
{
    // A window already registered under id is only raised; w itself is neither opened nor changed.
    if (ActivateWindow(id))
        return;
    w.Sizeable(true);
    w.db.settings = login;
    w.WhenClose = [this](qint64 closed) { OnChildClosed(closed); };
    w.OpenMain();
    if (w.WhenOpen)
        w.WhenOpen();

    const QString title = w.GetTitle();
    const qint32 hwnd = GetNativeHandle(&w);
    // The constructor searches the main window's process. Locate then searches all processes and,
    // when it finds the title, overwrites foundId and processId. When neither search finds it,
    // foundId stays 0.
    WindowLocator locator(hwnd, mainLocator.processId, title, true);
    locator.Locate(hwnd, title, true);
    if (id == 0)
        id = locator.foundId;
    // The id is narrowed to 32 bits for the window, while the registry keeps the full 64-bit id.
    w.windowId = qint32(id);
    w.windowKey = QString::number(id);
    windows.append({id, locator});
    windowIds.append({name, id});
}

bool appInfo::ActivateWindow(qint64 id)
{
    const qsizetype i = FindWindow(id);
    if (i < 0)
        return false;
    Window_Top(windows[i].second.foundId);
    return true;
}

bool appInfo::ActivateByName(const QString& name)
{
    for (const auto& entry : windowIds)
        if (entry.first == name)
            return ActivateWindow(entry.second);
    return false;
}

void appInfo::SendClose(const QList<qint32>& handles)
{
    for (qint32 h : handles)
        SendWindowMessage(h, c_ChildWindow::WM_CLOSE_CHILD, 0, 0);
}

void appInfo::CloseAllWindows()
{
    QList<qint32> handles;
    // The message goes to the handle given at registration, the window's native handle, not to the
    // handle the locator found.
    for (const auto& entry : windows)
        handles.append(entry.second.hwnd);
    SendClose(handles);
}

void appInfo::CloseByNamePrefix(const QString& prefix)
{
    // An empty prefix would match every name, so it closes nothing instead.
    if (prefix.isEmpty())
        return;
    QList<qint32> handles;
    for (const auto& entry : windowIds) {
        if (!entry.first.startsWith(prefix))
            continue;
        const qsizetype i = FindWindow(entry.second);
        if (i >= 0)
            handles.append(windows[i].second.hwnd);
    }
    SendClose(handles);
}

void appInfo::SendToWindow(qint64 id, qint64 message, qint64 wParam, qint64 lParam)
{
    const qsizetype i = FindWindow(id);
    if (i < 0)
        return;
    // Unknown ids are ignored; the values are narrowed to the sizes the message call takes.
    SendWindowMessage(windows[i].second.hwnd, quint32(message), quint32(wParam), qint32(lParam));
}

void appInfo::OnChildClosed(qint64 id)
{
    const qsizetype i = FindWindow(id);
    if (i >= 0)
        windows.removeAt(i);
    for (qsizetype j = 0; j < windowIds.size(); ++j) {
        if (windowIds[j].second == id) {
            windowIds.removeAt(j);
            break;
        }
    }
    // Fires whenever the registry is empty afterwards, even when id was not registered. The
    // handler is copied first so it may reassign WhenAllClosed while it runs.
    if (windows.isEmpty() && WhenAllClosed) {
        const auto handler = WhenAllClosed;
        handler();
    }
}

void appInfo::ActivateMain()
{
    Window_Top(mainLocator.foundId);
}

void appInfo::NotifyMain()
{
    SendWindowMessage(mainLocator.hwnd, WM_NOTIFY_MAIN, 0, 0);
}

bool appInfo::IsCurrentLanguage(const QString& name) const
{
    for (const auto& entry : languages)
        if (entry.first == name && entry.second == language)
            return true;
    return false;
}

void appInfo::ApplyLanguage(int lang, const QString& dateScan, const QString& dateFormat)
{
    language = lang;
    SetLanguage(lang);
    SetDateScan(dateScan);
    SetDateFormat(dateFormat);
}

void appInfo::UnscrambleLogin()
{
    // A field of 20 bytes or fewer, or one whose check fails, comes back as the void text.
    for (QByteArray* text : {&login.database, &login.user, &login.password, &login.host, &login.charset})
        *text = Decrypt(*text);
}

void appInfo::ScrambleLogin()
{
    // An empty field becomes 20 scrambled bytes, which unscramble back to the void text rather
    // than an empty one.
    for (QByteArray* text : {&login.database, &login.user, &login.password, &login.host, &login.charset})
        *text = Encrypt(*text);
}

void appInfo::SerializeLogin(Stream& s)
{
    // The texts go as they are held, scrambled or not; a failed read leaves
    // a field as it was.
    s % login.host % login.user % login.password % login.database % login.port % login.charset % language;
}

void appInfo::DebugPrompt(const QString& text)
{
    if (debugPrompts)
        Exclamation(text);
}

void appInfo::ShowSqlError(const QSqlQuery& sql)
{
    ShowSqlError(sql.lastError(), sql.lastQuery());
}

void appInfo::ShowSqlError(const QSqlError& error, const QString& statement)
{
    if (!debugPrompts)
        return;
    const QString message = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // The message and statement are escaped so their characters are not read as markup and their
    // newlines become line breaks. The format's own "&" separate the three lines, and a native
    // code that is not a number shows as 0.
    Exclamation(QStringLiteral("ErrCode: %1&Msg: %2&Statement: %3")
                    .arg(error.nativeErrorCode().toInt())
                    .arg(DeQtfLf(message), DeQtfLf(statement)));
}
