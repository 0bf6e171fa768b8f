/*
 * Tests WindowLocator, which finds a top-level window by caption. init shows four QWidget windows
 * before each test and cleanup deletes them. Locate always stores the hwnd and title it was given.
 * On a match it sets foundId to the window's native handle and processId to the owning process,
 * and on a miss it leaves both as they were. LocateInProcess and the four-argument constructor
 * search only within the given process.
 */
#include <QTest>
#include <QWidget>

#include "NativeWindow.h"
#include "WindowLocator.h"

// Windows from bottom to top: "hidden" (shown once, now hidden: empty caption),
// "Clock", "LeftClock", an untitled visible window "untitled" on top.
class tst_WindowLocator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaults();
    void locate_data();
    void locate();
    void missKeepsFoundWindow();
    void locateInProcess_data();
    void locateInProcess();

private:
    // The empty key stands for "no window" and maps to handle 0, matching foundId on a fresh
    // locator.
    qint64 Handle(const QString& key) const { return key.isEmpty() ? 0 : GetNativeHandle(windows.value(key)); }
    QHash<QString, QWidget*> windows;
};

void tst_WindowLocator::init()
{
    auto make = [&](const QString& key, const QString& title) {
        auto* w = new QWidget;
        w->setWindowTitle(title);
        w->show();
        windows.insert(key, w);
    };
    make("hidden", "Hidden one");
    // Shown first so it has a native window, then hidden, so its caption reads as empty.
    windows["hidden"]->hide();
    make("clock", "Clock");
    make("leftClock", "LeftClock");
    make("untitled", QString());
}

void tst_WindowLocator::cleanup()
{
    qDeleteAll(windows);
    windows.clear();
}

void tst_WindowLocator::defaults()
{
    WindowLocator l;
    QCOMPARE(l.title, QString("?"));
    QCOMPARE(l.processId, 0);
    QCOMPARE(l.foundId, 0);
    QCOMPARE(l.hwnd, 0);
}

void tst_WindowLocator::locate_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("found"); // key of the window found; empty: none
    // The search runs from the topmost window down, so a non-exact empty title matches the top
    // window.
    QTest::newRow("empty, not exact: topmost") << "" << false << "untitled";
    QTest::newRow("empty, exact: first empty caption") << "" << true << "untitled";
    QTest::newRow("exact title") << "Clock" << true << "clock";
    // "Clock" is in both captions, and LeftClock is higher, so it is found first.
    QTest::newRow("substring: topmost containing") << "Clock" << false << "leftClock";
    QTest::newRow("inner substring") << "eftCl" << false << "leftClock";
    QTest::newRow("case-sensitive") << "clock" << false << "";
    QTest::newRow("exact needs the whole caption") << "Left" << true << "";
    QTest::newRow("hidden window has no caption") << "Hidden one" << true << "";
}

void tst_WindowLocator::locate()
{
    QFETCH(QString, title);
    QFETCH(bool, exact);
    QFETCH(QString, found);
    WindowLocator l;
    QCOMPARE(l.Locate(17, title, exact), !found.isEmpty());
    QCOMPARE(l.hwnd, 17);
    QCOMPARE(l.title, title);
    QCOMPARE(l.foundId, Handle(found));
    // On a miss, a fresh locator keeps processId at 0.
    QCOMPARE(l.processId, found.isEmpty() ? 0 : QCoreApplication::applicationPid());

    // Without the untitled window, an exact empty title finds the hidden one.
    if (title.isEmpty() && exact) {
        windows["untitled"]->hide();
        QVERIFY(l.Locate(17, title, exact));
        // The hidden untitled window still has an empty caption and sits above "hidden", so it is
        // found again.
        QCOMPARE(l.foundId, qint64(GetNativeHandle(windows["untitled"])));
        delete windows.take("untitled");
        QVERIFY(l.Locate(17, title, exact));
        QCOMPARE(l.foundId, Handle("hidden"));
    }
}

void tst_WindowLocator::missKeepsFoundWindow()
{
    WindowLocator l;
    QVERIFY(l.Locate(1, "Clock", true));
    const qint64 found = l.foundId;
    const qint64 pid = l.processId;
    QVERIFY(!l.Locate(2, "No such window", true));
    QCOMPARE(l.foundId, found);
    QCOMPARE(l.processId, pid);
    QCOMPARE(l.hwnd, 2);
    QCOMPARE(l.title, QString("No such window"));
}

void tst_WindowLocator::locateInProcess_data()
{
    QTest::addColumn<bool>("ownProcess");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("found");
    QTest::newRow("own process") << true << "Clock" << "clock";
    QTest::newRow("own process, no match") << true << "Nothing" << "";
    // Process id 0 finds nothing, even for a caption that exists.
    QTest::newRow("process 0 never matches") << false << "Clock" << "";
}

void tst_WindowLocator::locateInProcess()
{
    QFETCH(bool, ownProcess);
    QFETCH(QString, title);
    QFETCH(QString, found);
    const qint64 pid = ownProcess ? QCoreApplication::applicationPid() : 0;
    WindowLocator l(5, pid, title, true); // the constructor searches
    QCOMPARE(l.hwnd, 5);
    QCOMPARE(l.title, title);
    QCOMPARE(l.processId, pid);
    QCOMPARE(l.foundId, Handle(found));
    QCOMPARE(l.LocateInProcess(6, pid, title, true), !found.isEmpty());
    QCOMPARE(l.hwnd, 6);
}

QTEST_MAIN(tst_WindowLocator)
#include "tst_WindowLocator.moc"
