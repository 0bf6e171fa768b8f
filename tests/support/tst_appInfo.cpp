/*
 * Tests appInfo, which keeps a registry of child windows by id and by name, opens, raises,
 * messages and closes them, and also streams, scrambles and unscrambles the login record, picks
 * the language and shows debug prompts. ProbeWindow wraps c_ChildWindow so each test can see every
 * message a window got and, through a shared log, the order in which windows were closed.
 * FiveWindows registers five probes with ids out of title order, so close-order checks can tell
 * registration order from id order. Window titles carry the running test's name so caption
 * searches stay inside one test. The language rule is checked by rerunning this executable once
 * per locale and reading the child's test output.
 */
#include <QProcess>
#include <QSqlError>
#include <QTest>

#include "DateSettings.h"
#include "NativeWindow.h"
#include "Prompt.h"
#include "SettingsCipher.h"
#include "Stream.h"
#include "Translation.h"
#include "appInfo.h"
#include "c_ChildWindow.h"

#include <algorithm>

namespace {

// One WindowProc call as the probe saw it; the defaulted == lets QCOMPARE compare whole
// QList<Message> values field by field.
struct Message {
    quint32 message;
    quint32 wParam;
    qint32 lParam;
    bool operator==(const Message&) const = default;
};

// A secondary window that records the messages it gets; close messages also
// go into a log shared by several windows, as the window's id.
class ProbeWindow : public c_ChildWindow {
public:
    // A null closeLog means close messages are only kept in messages. The title is set here so a
    // caption search made while the window opens can already find it.
    explicit ProbeWindow(const QString& title, QList<qint32>* closeLog = nullptr)
        : closeLog(closeLog)
    {
        Title(title);
    }
    // The message is recorded before it is forwarded, so a close message is logged even though the
    // base handling closes the window.
    qint32 WindowProc(quint32 message, quint32 wParam, qint32 lParam) override
    {
        messages.append({message, wParam, lParam});
        // 1025 is the close message, as sendToWindow shows. windowId was set by OpenChildWindow,
        // so in FiveWindows the log reads as a list of registered ids.
        if (closeLog && message == 1025)
            closeLog->append(windowId);
        return c_ChildWindow::WindowProc(message, wParam, lParam);
    }
    // Not owned. In FiveWindows it points at the struct's own closeLog.
    QList<qint32>* closeLog;
    // Every message received, in arrival order, including the close message.
    QList<Message> messages;
};

// A unique title per test, so windows of other tests never match.
QString Title(const char* name)
{
    // For example, Title("w") inside openRegistersWindow gives "openRegistersWindow w".
    return QString("%1 %2").arg(QTest::currentTestFunction(), name);
}

// The first entry of GetWindowsList, which the tests use as the topmost window after a raise; 0
// when the list is empty.
qint64 TopHandle()
{
    const QList<WindowListEntry> list = GetWindowsList();
    return list.isEmpty() ? 0 : list.first().hwnd;
}

// The first member of each windows entry is the registered id, and the list keeps registry order.
QList<qint64> Ids(const appInfo& app)
{
    QList<qint64> ids;
    for (const auto& e : app.windows)
        ids << e.first;
    return ids;
}

// Names come from windowIds, the name and id pairs, in registry order.
QStringList Names(const appInfo& app)
{
    QStringList names;
    for (const auto& e : app.windowIds)
        names << e.first;
    return names;
}

// Every login field, in the order SerializeLogin streams them.
void SetLogin(appInfo& app, const QByteArray& host, const QByteArray& user, const QByteArray& password,
              const QByteArray& database, qint32 port, const QByteArray& charset)
{
    app.login.host = host;
    app.login.user = user;
    app.login.password = password;
    app.login.database = database;
    app.login.port = port;
    app.login.charset = charset;
}

// The five windows of the control panel, registered in its order.
struct FiveWindows {
    // Declared before the windows so it already exists when their constructors take its address.
    QList<qint32> closeLog;
    ProbeWindow scoreboard {Title("Scoreboard"), &closeLog};
    ProbeWindow clock {Title("Clock"), &closeLog};
    ProbeWindow left {Title("LeftAttack"), &closeLog};
    ProbeWindow right {Title("RightAttack"), &closeLog};
    ProbeWindow logger {Title("Logger"), &closeLog};

    // Scoreboard gets id 2 and Clock id 1. A close log of {2, 1, 3, 4, 5} therefore shows that
    // registration order was followed, not id order.
    void Register(appInfo& app)
    {
        app.OpenChildWindow(scoreboard, 2, "Scoreboard");
        app.OpenChildWindow(clock, 1, "Clock");
        app.OpenChildWindow(left, 3, "LeftAttack");
        app.OpenChildWindow(right, 4, "RightAttack");
        app.OpenChildWindow(logger, 5, "Logger");
    }
    // Same order as Register, so loops over All() match the registry.
    QList<ProbeWindow*> All() { return {&scoreboard, &clock, &left, &right, &logger}; }
};

} // namespace

class tst_appInfo : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void openRegistersWindow();
    void openWithRegisteredIdRaisesOnly();
    void idZeroTakesFoundHandle_data();
    void idZeroTakesFoundHandle();
    void duplicateNamesFindEarliest();
    void closeAllWindows();
    void closeAllOnEmptyRegistry();
    void closeByNamePrefix_data();
    void closeByNamePrefix();
    void idOutsideSigned32StaysRegistered_data();
    void idOutsideSigned32StaysRegistered();
    void onChildClosedUnknownId();
    void sendToWindow();
    void mainWindowOperations();
    void languageRule_data();
    void languageRule();
    void languageRuleInProcess();
    void applyLanguage();
    void serializeLoginRoundTrip();
    void serializeLoginLayout_data();
    void serializeLoginLayout();
    void serializeLoginTruncated_data();
    void serializeLoginTruncated();
    void scrambleLogin();
    void scrambledRecordStreamsItsBytes_data();
    void scrambledRecordStreamsItsBytes();
    void unscrambleDamagedGivesVoid();
    void debugPrompts();
};

// A fresh appInfo has a placeholder main locator ("?" and zeros), an empty login except port 3306
// and charset UTF8, the system language, two language entries with English first, a hidden menu
// bar with one menu item, and a WhenAllClosed handler already set.
void tst_appInfo::construction()
{
    appInfo app;
    QCOMPARE(app.mainLocator.title, QString("?"));
    QCOMPARE(app.mainLocator.processId, 0);
    QCOMPARE(app.mainLocator.foundId, 0);
    QCOMPARE(app.mainLocator.hwnd, 0);
    QVERIFY(!app.debugPrompts);
    QCOMPARE(app.login.charset, QByteArray("UTF8"));
    QCOMPARE(app.login.port, 3306);
    QVERIFY(app.login.host.isEmpty() && app.login.user.isEmpty() && app.login.password.isEmpty()
            && app.login.database.isEmpty());
    QCOMPARE(app.language, GetSystemLNG());
    // Only the English entry is fixed. The code of the second entry depends on the system language
    // and is checked in languageRuleInProcess.
    QCOMPARE(app.languages.size(), 2);
    QCOMPARE(app.languages[0], (QPair<QString, int>("English", LNG_ENGLISH_GB)));
    QCOMPARE(app.languages[1].first, QString("繁體中文"));
    QVERIFY(app.windows.isEmpty() && app.windowIds.isEmpty());
    QVERIFY(app.WhenAllClosed);
    QCOMPARE(app.menu.items.size(), 1);
    QVERIFY(!app.menuBar.isVisible());
}

void tst_appInfo::openRegistersWindow()
{
    appInfo app;
    SetLogin(app, "10.0.0.2", "operator", "pw", "scores", 3307, "utf8mb4");
    ProbeWindow w(Title("w"));
    w.setGeometry(40, 50, 200, 100);
    int opened = 0;
    bool visibleWhenOpened = false;
    // WhenOpen runs after the window has been shown, which visibleWhenOpened records.
    w.WhenOpen = [&] {
        ++opened;
        visibleWhenOpened = w.isVisible();
    };

    // OpenChildWindow copies app.login into w.db.settings, sets windowId and its decimal
    // windowKey, shows the window, runs WhenOpen and records a locator with the native handle,
    // caption and process id.
    app.OpenChildWindow(w, 7, "Seven");
    QVERIFY(w.IsOpen());
    QVERIFY(w.IsSizeable());
    QCOMPARE(w.GetTitle(), Title("w")); // the title is the window's own
    QCOMPARE(opened, 1);
    QVERIFY(visibleWhenOpened);
    QCOMPARE(w.db.settings.database, QByteArray("scores"));
    QCOMPARE(w.db.settings.user, QByteArray("operator"));
    QCOMPARE(w.db.settings.password, QByteArray("pw"));
    QCOMPARE(w.db.settings.host, QByteArray("10.0.0.2"));
    QCOMPARE(w.db.settings.charset, QByteArray("utf8mb4"));
    QCOMPARE(w.db.settings.port, 3307);
    QCOMPARE(w.windowId, 7);
    QCOMPARE(w.windowKey, QString("7"));

    QCOMPARE(Ids(app), QList<qint64> {7});
    QCOMPARE(Names(app), QStringList {"Seven"});
    QCOMPARE(app.windowIds[0].second, 7);
    const WindowLocator& loc = app.windows[0].second;
    // hwnd is the native handle and foundId is the handle found by caption search. Here both are
    // the same, but idZeroTakesFoundHandle shows that foundId can be 0.
    QCOMPARE(loc.hwnd, GetNativeHandle(&w));
    QCOMPARE(loc.foundId, qint64(GetNativeHandle(&w)));
    QCOMPARE(loc.title, Title("w"));
    QCOMPARE(loc.processId, QCoreApplication::applicationPid());

    // Its close event is now the registry's.
    const qint32 firstHandle = loc.hwnd;
    // Closing goes through the close message, whose report now reaches the registry, so the entry
    // leaves both windows and windowIds.
    w.Close();
    QVERIFY(app.windows.isEmpty() && app.windowIds.isEmpty());

    // Opened again, it is registered under the new handle of its new native window.
    app.OpenChildWindow(w, 0, "Again");
    QVERIFY(w.IsOpen());
    QCOMPARE(app.windows.size(), 1);
    // Each open creates a new native window, so its handle differs from the first one.
    QVERIFY(app.windows[0].first != 0 && app.windows[0].first != firstHandle);
    QCOMPARE(app.windows[0].first, qint64(GetNativeHandle(&w)));
    app.CloseAllWindows();
    QVERIFY(!w.IsOpen());
    QVERIFY(app.windows.isEmpty());
}

// Opening under an id that is already registered only raises the registered window. The second
// window is not shown, configured or registered, and its own handlers stay in place.
void tst_appInfo::openWithRegisteredIdRaisesOnly()
{
    appInfo app;
    app.login.host = "db";
    ProbeWindow first(Title("first")), second(Title("second")), other(Title("other"));
    app.OpenChildWindow(first, 3, "Three");
    // other is shown after first, so it lies above it. first is hidden, so the raise must also
    // show it again.
    other.show(); // now above the registered window
    first.hide();
    QVERIFY(TopHandle() != GetNativeHandle(&first));

    int opened = 0, closed = 0;
    second.WhenOpen = [&] { ++opened; };
    second.WhenClose = [&](qint64) { ++closed; };
    app.OpenChildWindow(second, 3, "Again");

    QVERIFY(first.isVisible()); // raised
    QCOMPARE(TopHandle(), qint64(GetNativeHandle(&first)));
    QVERIFY(!second.isVisible());
    QVERIFY(!second.IsSizeable());
    QCOMPARE(opened, 0);
    QCOMPARE(second.windowId, 0);
    QCOMPARE(second.windowKey, QString(""));
    QVERIFY(second.db.settings.host.isEmpty());
    QCOMPARE(Ids(app), QList<qint64> {3});
    QCOMPARE(Names(app), QStringList {"Three"});
    // The registry never took over second's WhenClose, so this close runs the test's lambda and
    // leaves the registry as it was.
    second.Close(); // still bound to its own handler
    QCOMPARE(closed, 1);
    QCOMPARE(Ids(app), QList<qint64> {3});
}

void tst_appInfo::idZeroTakesFoundHandle_data()
{
    QTest::addColumn<bool>("hideOnOpen");
    QTest::newRow("caption found") << false;
    QTest::newRow("no caption matches") << true;
}

// With id 0 the registry id becomes foundId: the native handle when the caption search finds the
// window, otherwise 0. windowId is that value cut to 32 bits, and windowKey is its decimal text.
void tst_appInfo::idZeroTakesFoundHandle()
{
    QFETCH(bool, hideOnOpen);
    appInfo app;
    ProbeWindow w(Title("zero"));
    if (hideOnOpen)
        w.WhenOpen = [&] { w.hide(); }; // a hidden window shows no caption
    app.OpenChildWindow(w, 0, "Zero");
    // When the window is hidden, expected is 0: the entry is stored under id 0 while hwnd still
    // holds the real handle.
    const qint64 expected = hideOnOpen ? 0 : GetNativeHandle(&w);
    QVERIFY(hideOnOpen || expected != 0);
    QCOMPARE(Ids(app), QList<qint64> {expected});
    QCOMPARE(app.windowIds[0].second, expected);
    QCOMPARE(w.windowId, qint32(expected));
    QCOMPARE(w.windowKey, QString::number(expected));
    QCOMPARE(app.windows[0].second.foundId, expected);
    QCOMPARE(app.windows[0].second.hwnd, GetNativeHandle(&w));

    // Registered under 0, it still answers ActivateWindow but raises nothing.
    if (hideOnOpen) {
        QVERIFY(app.ActivateWindow(0));
        QVERIFY(!w.isVisible());
    }
}

// Two entries may share a name. A lookup by name takes the one registered earlier, and lookups
// compare names exactly.
void tst_appInfo::duplicateNamesFindEarliest()
{
    appInfo app;
    ProbeWindow a(Title("a")), b(Title("b"));
    app.OpenChildWindow(a, 10, "Twin");
    app.OpenChildWindow(b, 11, "Twin");
    QCOMPARE(Names(app), (QStringList {"Twin", "Twin"}));
    QCOMPARE(Ids(app), (QList<qint64> {10, 11}));
    a.hide();
    b.hide();

    QVERIFY(app.ActivateByName("Twin"));
    QVERIFY(a.isVisible());
    QVERIFY(!b.isVisible());
    QCOMPARE(TopHandle(), qint64(GetNativeHandle(&a)));

    QVERIFY(!app.ActivateByName("Nobody"));
    QVERIFY(!app.ActivateByName("twin")); // names are case-sensitive
    // Id 12 was never registered, so the call returns false and nothing is shown.
    QVERIFY(!app.ActivateWindow(12));
    QVERIFY(!b.isVisible());
}

// CloseAllWindows sends each registered window one close message in registration order and empties
// both lists. WhenAllClosed runs once, after the fifth close has been logged.
void tst_appInfo::closeAllWindows()
{
    appInfo app;
    FiveWindows five;
    five.Register(app);
    int allClosed = 0;
    // Starts at -1 so that a missing call is not mistaken for a call made before any close.
    qsizetype leftWhenAllClosed = -1;
    app.WhenAllClosed = [&] {
        ++allClosed;
        leftWhenAllClosed = five.closeLog.size();
    };

    app.CloseAllWindows();
    QCOMPARE(five.closeLog, (QList<qint32> {2, 1, 3, 4, 5}));
    QVERIFY(app.windows.isEmpty());
    QVERIFY(app.windowIds.isEmpty());
    QCOMPARE(allClosed, 1);
    QCOMPARE(leftWhenAllClosed, 5); // after the last window
    for (ProbeWindow* w : five.All()) {
        QVERIFY(!w->isVisible());
        // Exactly one message each: no window got a second close message once its entry was gone.
        QCOMPARE(w->messages, (QList<Message> {{1025, 0, 0}}));
    }
}

// With nothing registered, CloseAllWindows closes nothing and does not run WhenAllClosed.
void tst_appInfo::closeAllOnEmptyRegistry()
{
    appInfo app;
    int allClosed = 0;
    app.WhenAllClosed = [&] { ++allClosed; };
    app.CloseAllWindows();
    QCOMPARE(allClosed, 0);

    // The default handler raises the main window, which is none here: the
    // window that just closed is not brought back.
    appInfo byDefault;
    ProbeWindow w(Title("only"));
    // byDefault keeps the default WhenAllClosed, and its mainLocator is still all zeros.
    byDefault.OpenChildWindow(w, 1, "Only");
    byDefault.CloseAllWindows();
    QVERIFY(byDefault.windows.isEmpty());
    QVERIFY(!w.isVisible());
}

void tst_appInfo::closeByNamePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<qint32>>("closed");
    // An empty prefix closes nothing; it does not match every name.
    QTest::newRow("empty prefix") << "" << QList<qint32> {};
    QTest::newRow("Left") << "Left" << QList<qint32> {3};
    QTest::newRow("whole name") << "Logger" << QList<qint32> {5};
    // "L" matches LeftAttack (3) and Logger (5) but not Clock, because it must match at the start
    // of the name.
    QTest::newRow("shared start, registry order") << "L" << QList<qint32> {3, 5};
    // A prefix longer than a name never matches, even though this one begins with "RightAttack".
    QTest::newRow("longer than every name") << "RightAttackClock" << QList<qint32> {};
    QTest::newRow("case differs") << "left" << QList<qint32> {};
}

// Only windows whose names start with the prefix get closed and removed from both lists. No row
// empties the registry, so WhenAllClosed must stay at 0.
void tst_appInfo::closeByNamePrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QList<qint32>, closed);
    appInfo app;
    FiveWindows five;
    five.Register(app);
    int allClosed = 0;
    app.WhenAllClosed = [&] { ++allClosed; };

    app.CloseByNamePrefix(prefix);
    QCOMPARE(five.closeLog, closed);
    // Registration order minus the closed ids; for example, the prefix "L" leaves {2, 1, 4}.
    QList<qint64> left {2, 1, 3, 4, 5};
    for (qint32 id : closed)
        left.removeOne(id);
    QCOMPARE(Ids(app), left);
    QCOMPARE(app.windowIds.size(), left.size());
    for (ProbeWindow* w : five.All())
        QCOMPARE(w->isVisible(), !closed.contains(w->windowId));
    QCOMPARE(allClosed, 0);
}

// windowId keeps only the low 32 bits, read as signed: 2^31 becomes -2^31, 2^32 + 5 becomes 5, and
// -(2^32 + 1) has its low 32 bits all set, which gives -1.
void tst_appInfo::idOutsideSigned32StaysRegistered_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<qint32>("windowId");
    QTest::newRow("2^31") << qint64(2147483648LL) << qint32(-2147483647 - 1);
    QTest::newRow("2^32 + 5") << qint64(4294967301LL) << qint32(5);
    QTest::newRow("negative 64-bit") << qint64(-4294967297LL) << qint32(-1);
}

// The window reports its 32-bit windowId when it closes, which no longer equals the 64-bit
// registry id. The entry is therefore never removed, the registry never empties, and WhenAllClosed
// is not run.
void tst_appInfo::idOutsideSigned32StaysRegistered()
{
    QFETCH(qint64, id);
    QFETCH(qint32, windowId);
    appInfo app;
    ProbeWindow w(Title("big"));
    int allClosed = 0;
    app.WhenAllClosed = [&] { ++allClosed; };
    app.OpenChildWindow(w, id, "Big");
    QCOMPARE(w.windowId, windowId);
    QCOMPARE(w.windowKey, QString::number(id));

    app.CloseAllWindows();
    QVERIFY(!w.isVisible());
    QCOMPARE(Ids(app), QList<qint64> {id}); // it reported another id
    QCOMPARE(Names(app), QStringList {"Big"});
    QCOMPARE(allClosed, 0);
    // Its handle went with its native window: the entry still answers, but
    // raising it and closing it again reach nothing.
    QVERIFY(app.ActivateWindow(id));
    QVERIFY(!w.isVisible());
    app.CloseAllWindows();
    // Still one message: the second CloseAllWindows had no live window to reach.
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(Ids(app), QList<qint64> {id});
}

// OnChildClosed removes only a matching id. After any call that leaves the registry empty,
// including a call with an unknown id, it runs WhenAllClosed if that handler is set.
void tst_appInfo::onChildClosedUnknownId()
{
    appInfo app;
    int allClosed = 0;
    app.WhenAllClosed = [&] { ++allClosed; };
    ProbeWindow w(Title("w"));
    app.OpenChildWindow(w, 4, "Four");

    app.OnChildClosed(99);
    QCOMPARE(Ids(app), QList<qint64> {4});
    QCOMPARE(Names(app), QStringList {"Four"});
    QCOMPARE(allClosed, 0);

    app.OnChildClosed(4);
    QVERIFY(app.windows.isEmpty() && app.windowIds.isEmpty());
    QCOMPARE(allClosed, 1);

    app.OnChildClosed(99); // empty registry: fires again
    QCOMPARE(allClosed, 2);
    app.WhenAllClosed = nullptr;
    QVERIFY_THROWS_NO_EXCEPTION(app.OnChildClosed(99)); // unset: not called
}

// SendToWindow takes 64-bit values and delivers them as one WindowProc call to the window
// registered under the given id.
void tst_appInfo::sendToWindow()
{
    appInfo app;
    ProbeWindow w(Title("w"));
    app.OpenChildWindow(w, 6, "Six");

    // Low 32 bits of each value travel.
    app.SendToWindow(6, (qint64(1) << 32) + 1030, -1, (qint64(3) << 32) | 0xFFFFFFFELL);
    QCOMPARE(w.messages, (QList<Message> {{1030, 0xFFFFFFFFu, -2}}));
    // No entry has id 7, so nothing is delivered and the window stays open.
    app.SendToWindow(7, 1030, 0, 0); // not registered
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.isVisible());

    // The close message reaches WindowProc as from any other sender, so the registry's WhenClose
    // removes the entry.
    app.SendToWindow(6, 1025, 0, 0); // the close message closes it like any sender
    QVERIFY(!w.isVisible());
    QVERIFY(app.windows.isEmpty());
}

// ActivateMain only acts when mainLocator.foundId is set, and NotifyMain only when
// mainLocator.hwnd is set; both start at 0.
void tst_appInfo::mainWindowOperations()
{
    appInfo app;
    ProbeWindow mainWindow(Title("main"));
    // Showing the window once gives it a native handle. Hiding it again lets the later checks see
    // it being shown.
    mainWindow.show();
    const qint32 h = GetNativeHandle(&mainWindow);
    mainWindow.hide();

    app.ActivateMain(); // foundId 0: nothing
    app.NotifyMain();   // hwnd 0: nothing
    QVERIFY(!mainWindow.isVisible());
    QVERIFY(mainWindow.messages.isEmpty());

    // Points the main locator at the probe window, so its messages and visibility can be checked.
    app.mainLocator.foundId = h;
    app.mainLocator.hwnd = h;
    app.NotifyMain();
    // NotifyMain delivers message 1028 with zero parameters.
    QCOMPARE(mainWindow.messages, (QList<Message> {{1028, 0, 0}}));

    // The default WhenAllClosed raises it once the last window is gone.
    ProbeWindow w(Title("child"));
    app.OpenChildWindow(w, 1, "Child");
    QVERIFY(!mainWindow.isVisible());
    app.CloseAllWindows();
    // Closing the last child runs the default WhenAllClosed, which raises the window named by
    // mainLocator and shows it on top.
    QVERIFY(mainWindow.isVisible());
    QCOMPARE(TopHandle(), qint64(h));
}

// GetSystemLNG reads the system locale once per process, so each system
// language runs in a child process of this test.
void tst_appInfo::languageRule_data()
{
    QTest::addColumn<QString>("locale");
    // secondCode is the expected code of the second language entry. english and chinese are the
    // expected IsCurrentLanguage answers.
    QTest::addColumn<int>("secondCode");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("EN-GB") << "en_GB.UTF-8" << LNG_CHINESE_TW << true << false;
    QTest::newRow("ZH-TW") << "zh_TW.UTF-8" << LNG_CHINESE_TW << false << true;
    // Only en_GB makes English current. Every other locale leaves the second entry current,
    // carrying the system language's code.
    QTest::newRow("DE-DE") << "de_DE.UTF-8" << LngFromName("de_DE") << false << true;
    QTest::newRow("EN-US") << "en_US.UTF-8" << LNG_ENGLISH_US << false << true;
}

// Reruns this test executable with only languageRuleInProcess, the locale set in LC_ALL and LANG,
// and the expectations passed in one variable as "code,english,chinese".
void tst_appInfo::languageRule()
{
    QFETCH(QString, locale);
    QFETCH(int, secondCode);
    QFETCH(bool, english);
    QFETCH(bool, chinese);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    env.insert("TALLIX_EXPECT_LANGUAGES",
               QString("%1,%2,%3").arg(secondCode).arg(int(english)).arg(int(chinese)));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"languageRuleInProcess"});
    // The child gets up to 60 seconds.
    QVERIFY(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
    // A skipped test also exits with code 0, so the PASS line is what proves the check really ran.
    QVERIFY2(out.contains("PASS   : tst_appInfo::languageRuleInProcess()"), out.constData());
}

void tst_appInfo::languageRuleInProcess()
{
    // In a normal run the variable is unset, so the split does not give three parts and the test
    // skips.
    const QStringList expect = qEnvironmentVariable("TALLIX_EXPECT_LANGUAGES").split(',');
    if (expect.size() != 3)
        QSKIP("runs as a child of languageRule");
    appInfo app;
    QCOMPARE(app.languages[0], (QPair<QString, int>("English", LNG_ENGLISH_GB)));
    QCOMPARE(app.languages[1], (QPair<QString, int>("繁體中文", expect[0].toInt())));
    QCOMPARE(app.IsCurrentLanguage("English"), expect[1] == "1");
    QCOMPARE(app.IsCurrentLanguage("繁體中文"), expect[2] == "1");
    QVERIFY(!app.IsCurrentLanguage("Deutsch"));
}

// ApplyLanguage stores the language in the app and also sets the process-wide current language,
// date scan order and date format, which the global getters read back.
void tst_appInfo::applyLanguage()
{
    appInfo app;
    app.ApplyLanguage(LNG_CHINESE_CN, "dmy", "%3:02d.%2:02d.%1:4d");
    QCOMPARE(app.language, LNG_CHINESE_CN);
    QCOMPARE(GetCurrentLanguage(), LNG_CHINESE_CN);
    QCOMPARE(GetDateScan(), QString("dmy"));
    QCOMPARE(GetDateFormat(), QString("%3:02d.%2:02d.%1:4d"));
    QVERIFY(!app.IsCurrentLanguage("English"));

    app.ApplyLanguage(LNG_ENGLISH_GB, "ymd", "%1:4d-%2:02d-%3:02d");
    QVERIFY(app.IsCurrentLanguage("English"));
    QCOMPARE(GetCurrentLanguage(), LNG_ENGLISH_GB);
    QCOMPARE(GetDateScan(), QString("ymd"));
    QCOMPARE(GetDateFormat(), QString("%1:4d-%2:02d-%3:02d"));
}

void tst_appInfo::serializeLoginRoundTrip()
{
    appInfo out;
    // The non-ASCII password is streamed as raw bytes and comes back unchanged.
    SetLogin(out, "db.example.org", "kel", "pässwörd", "scores", 13306, "utf8mb4");
    out.language = LNG_CHINESE_TW;
    Stream s;
    out.SerializeLogin(s);
    QVERIFY(!s.IsError());

    appInfo in;
    Stream r(s.GetResult());
    in.SerializeLogin(r);
    QVERIFY(!r.IsError());
    // IsEof shows that reading used exactly the bytes that writing produced.
    QVERIFY(r.IsEof());
    QCOMPARE(in.login.host, out.login.host);
    QCOMPARE(in.login.user, out.login.user);
    QCOMPARE(in.login.password, out.login.password);
    QCOMPARE(in.login.database, out.login.database);
    QCOMPARE(in.login.port, 13306);
    QCOMPARE(in.login.charset, out.login.charset);
    QCOMPARE(in.language, LNG_CHINESE_TW);
}

void tst_appInfo::serializeLoginLayout_data()
{
    QTest::addColumn<int>("hostLength");
    QTest::addColumn<QByteArray>("hostHeader");
    // Lengths up to 126 take one byte. From 127 on there is a 0xff marker and then the length in
    // four bytes, low byte first.
    QTest::newRow("empty") << 0 << QByteArray("\x00", 1);
    QTest::newRow("126 bytes, one length byte") << 126 << QByteArray("\x7e", 1);
    QTest::newRow("127 bytes, long form") << 127 << QByteArray("\xff\x7f\x00\x00\x00", 5);
}

// The record holds host, user, password and database, each with a length prefix, then the port in
// four bytes low byte first (0x01020304 is stored as 04 03 02 01), then the charset with a length
// prefix, then four bytes for the language.
void tst_appInfo::serializeLoginLayout()
{
    QFETCH(int, hostLength);
    QFETCH(QByteArray, hostHeader);
    appInfo app;
    SetLogin(app, QByteArray(hostLength, 'h'), "u", "pw", "db", 0x01020304, "UTF8");
    app.language = LNG_ENGLISH_GB;
    Stream s;
    app.SerializeLogin(s);
    const QByteArray expected = hostHeader + QByteArray(hostLength, 'h') + QByteArray("\x01u\x02pw\x02" "db", 8)
        + QByteArray("\x04\x03\x02\x01", 4) + QByteArray("\x04UTF8", 5) + QByteArray("\xe2\xb8\xf2\x0f", 4);
    QCOMPARE(s.GetResult(), expected);
}

void tst_appInfo::serializeLoginTruncated_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<int>("port");
    // Record: host "h" (2 bytes), user "u" (2), password "p" (2), db "d" (2),
    // port (4), charset "c" (2), language (4) = 18 bytes.
    QTest::newRow("nothing") << 0 << QByteArray("old") << 3306;
    // Only the host's length byte is left, so the host cannot be read and keeps "old".
    QTest::newRow("inside the host") << 1 << QByteArray("old") << 3306;
    // The four strings take 8 bytes and read fine. The port is cut after 2 of its 4 bytes, so it
    // keeps 3306.
    QTest::newRow("inside the port") << 10 << QByteArray("h") << 3306;
    // The charset ends at byte 14, so the port (42) and the charset are read and only the language
    // is cut.
    QTest::newRow("inside the language") << 16 << QByteArray("h") << 42;
    QTest::newRow("long length cut") << -1 << QByteArray("old") << 3306;
}

// Reading stops at the first field that cannot be completed. Fields before it take the stored
// values, while that field and all after it keep their previous values. Every row cuts before the
// last field, so the language is never read.
void tst_appInfo::serializeLoginTruncated()
{
    QFETCH(int, keep);
    QFETCH(QByteArray, host);
    QFETCH(int, port);
    appInfo out;
    SetLogin(out, "h", "u", "p", "d", 42, "c");
    out.language = LNG_CHINESE_CN;
    Stream s;
    out.SerializeLogin(s);
    QCOMPARE(s.GetResult().size(), 18);
    // A long-form length that promises more bytes than there are.
    const QByteArray data = keep < 0 ? QByteArray("\xff\x00\x00\x01\x00hhh", 8) : s.GetResult().left(keep);

    appInfo in;
    in.login.host = "old";
    in.language = LNG_ENGLISH_GB;
    Stream r(data);
    in.SerializeLogin(r);
    QVERIFY(r.IsError());
    QCOMPARE(in.login.host, host);
    QCOMPARE(in.login.port, port);
    // Of the rows, only keep 16 reaches past the charset's end at byte 14.
    QCOMPARE(in.login.charset, keep >= 16 ? QByteArray("c") : QByteArray("UTF8"));
    QCOMPARE(in.language, LNG_ENGLISH_GB); // never read
}

// ScrambleLogin replaces every text field of the login with its Encrypt form and leaves the port
// alone. UnscrambleLogin on a streamed copy restores the original text.
void tst_appInfo::scrambleLogin()
{
    appInfo app;
    SetLogin(app, "db.example.org", "kel", "密碼 ß", "scores", 3307, "UTF8");
    app.ScrambleLogin();
    QCOMPARE(app.login.port, 3307);
    QCOMPARE(app.login.password, Encrypt("密碼 ß")); // the UTF-8 bytes scrambled
    QCOMPARE(app.login.user, Encrypt("kel"));
    QVERIFY(!app.login.host.contains("example"));

    // A scrambled record survives the stream byte for byte.
    Stream s;
    app.SerializeLogin(s);
    appInfo back;
    Stream r(s.GetResult());
    back.SerializeLogin(r);
    back.UnscrambleLogin();
    QCOMPARE(back.login.database, QByteArray("scores"));
    QCOMPARE(back.login.user, QByteArray("kel"));
    QCOMPARE(back.login.password, QByteArray("密碼 ß"));
    QCOMPARE(back.login.host, QByteArray("db.example.org"));
    QCOMPARE(back.login.charset, QByteArray("UTF8"));
    QCOMPARE(back.login.port, 3307);
}

void tst_appInfo::scrambledRecordStreamsItsBytes_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("header"); // length of the scrambled password
    // Scrambling adds 20 bytes, so 106 bytes are the longest password whose
    // scrambled form still takes a one-byte length.
    QTest::newRow("Chinese") << QByteArray("密碼 ß") << QByteArray("\x1d", 1);
    QTest::newRow("106 bytes") << QByteArray(106, 'p') << QByteArray("\x7e", 1);
    QTest::newRow("107 bytes, long form") << QByteArray(107, 'p') << QByteArray("\xff\x7f\x00\x00\x00", 5);
}

// Scrambled fields are streamed as raw bytes with the same length rules as plain ones. Read back,
// they stay scrambled until UnscrambleLogin is called.
void tst_appInfo::scrambledRecordStreamsItsBytes()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, header);
    appInfo app;
    SetLogin(app, "db.example.org", "kel", password, "scores", 0x01020304, "UTF8");
    app.language = LNG_CHINESE_TW;
    app.ScrambleLogin();
    // Comparing with a second Encrypt call only works because Encrypt gives the same bytes for the
    // same input.
    const QByteArray scrambled = Encrypt(password);
    // Bytes above 0x7f are the ones a text conversion would change.
    QVERIFY(std::any_of(scrambled.begin(), scrambled.end(), [](char c) { return quint8(c) > 0x7f; }));

    Stream s;
    app.SerializeLogin(s);
    // One length byte, then the bytes. This is only right for fields shorter than 127 bytes.
    const auto shortText = [](const QByteArray& b) { return char(b.size()) + b; };
    const QByteArray expected = shortText(Encrypt("db.example.org")) + shortText(Encrypt("kel")) + header
        + scrambled + shortText(Encrypt("scores")) + QByteArray("\x04\x03\x02\x01", 4)
        + shortText(Encrypt("UTF8")) + QByteArray("\x97\x22\xfd\x0f", 4);
    QCOMPARE(s.GetResult(), expected);

    appInfo back;
    Stream r(s.GetResult());
    back.SerializeLogin(r);
    QVERIFY(!r.IsError());
    QVERIFY(r.IsEof());
    QCOMPARE(back.login.password, scrambled); // loaded as stored, still scrambled
    back.UnscrambleLogin();
    QCOMPARE(back.login.host, QByteArray("db.example.org"));
    QCOMPARE(back.login.user, QByteArray("kel"));
    QCOMPARE(back.login.password, password);
    QCOMPARE(back.login.database, QByteArray("scores"));
    QCOMPARE(back.login.charset, QByteArray("UTF8"));
    QCOMPARE(back.login.port, 0x01020304);
    QCOMPARE(back.language, LNG_CHINESE_TW);
}

// Every text field that does not unscramble becomes a null QByteArray: plain text, the scramble of
// an empty text, a cut-short scramble and an empty field alike. A valid field is restored, and the
// port is left untouched.
void tst_appInfo::unscrambleDamagedGivesVoid()
{
    appInfo app;
    app.login.user = "plain";                                    // never scrambled
    app.login.password = Encrypt("");                            // scramble of an empty text
    app.login.host = Encrypt("host").left(23);                   // cut short
    app.login.database = "";
    app.login.charset = Encrypt("UTF8");
    app.login.port = 1;
    app.UnscrambleLogin();
    QVERIFY(app.login.user.isNull());
    QVERIFY(app.login.password.isNull());
    QVERIFY(app.login.host.isNull());
    QVERIFY(app.login.database.isNull());
    QCOMPARE(app.login.charset, QByteArray("UTF8"));
    QCOMPARE(app.login.port, 1);
}

void tst_appInfo::debugPrompts()
{
    PromptScript::Begin();
    appInfo app;
    const QSqlError error("driver text", "You have an error in your SQL syntax", QSqlError::StatementError, "1064");
    app.DebugPrompt("Debug:&shown");
    app.ShowSqlError(error, "SELECT 1 & 2");
    // With debugPrompts off, neither DebugPrompt nor ShowSqlError records a prompt.
    QVERIFY(PromptScript::Taken().isEmpty());

    app.debugPrompts = true;
    app.DebugPrompt("Debug:&shown");
    app.ShowSqlError(error, "SELECT '&'");
    app.ShowSqlError(QSqlError("connection lost", QString(), QSqlError::ConnectionError, QString()), "");
    const QList<PromptRecord> taken = PromptScript::Taken();
    PromptScript::End();
    QCOMPARE(taken.size(), 3);
    QCOMPARE(taken[0].kind, PromptKind::Warning);
    QCOMPARE(taken[0].text, QString("Debug:&shown")); // unchanged: "&" breaks the line
    QCOMPARE(taken[0].shown, QString("Debug:\nshown"));
    QCOMPARE(taken[1].kind, PromptKind::Warning);
    // ShowSqlError shows the native code, the database text and the statement as given. The '&' in
    // the statement is kept as it is, not turned into a line break.
    QCOMPARE(taken[1].shown, QString("ErrCode: 1064\nMsg: You have an error in your SQL syntax\nStatement: SELECT '&'"));
    // With no native code the line reads ErrCode 0, and with no database text the driver text is
    // shown.
    QCOMPARE(taken[2].shown, QString("ErrCode: 0\nMsg: connection lost\nStatement: "));
}

// QTEST_MAIN also accepts a slot name as an argument, which is how languageRule runs only
// languageRuleInProcess in its child process.
QTEST_MAIN(tst_appInfo)
#include "tst_appInfo.moc"
