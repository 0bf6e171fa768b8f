/*
 * Tests c_ChildWindow: how its WindowProc handles the close message, what WhenClose reports and
 * when, how closing ends a Run loop or an open database connection, and how keyMap replaces
 * mnemonics and shortcuts. Close tests send messages to the native handle with SendWindowMessage
 * and watch the handler and IsOpen. KeyWindow puts a mnemonic button, a buddy label, a window
 * shortcut and a filtered edit field into one window, so key tests can tell which of them reacted.
 * The database test needs connection settings from the environment and skips without them.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "NativeWindow.h"
#include "c_ChildWindow.h"

// A secondary window with a button carrying a mnemonic, a buddy label, a
// window shortcut and an edit field that counts the keys it gets.
class KeyWindow : public c_ChildWindow {
public:
    // All controls are children of the window. The filter on edit records the keys that reach it.
    KeyWindow()
    {
        button = new QPushButton("&Go", this);
        label = new QLabel("&Name", this);
        edit = new QLineEdit(this);
        label->setBuddy(edit);
        other = new QLineEdit(this);
        shortcut = new QShortcut(QKeySequence("Ctrl+K"), this);
        edit->installEventFilter(this);
    }
    // After recording, the event goes on to c_ChildWindow's own eventFilter, whose answer is
    // returned.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == edit && e->type() == QEvent::KeyPress) {
            // QTest presses the modifier keys themselves first; only the main key counts.
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k != Qt::Key_Alt && k != Qt::Key_Control && k != Qt::Key_Shift && k != Qt::Key_Meta)
                editKeys.append(static_cast<QKeyEvent*>(e)->keyCombination());
        }
        return c_ChildWindow::eventFilter(o, e);
    }
    QPushButton* button;
    QLabel* label;
    QLineEdit* edit;
    QLineEdit* other;
    QShortcut* shortcut;
    QList<QKeyCombination> editKeys;
};

class tst_c_ChildWindow : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void closeMessageClosesBeforeSendReturns_data();
    void closeMessageClosesBeforeSendReturns();
    void otherMessagesAnswerZero();
    void closeEndsRunLoopAndLeavesWindowOpen();
    void closeEndsOpenConnectionFirst();
    void destructionFiresNoClose();
    void emptyKeyMapRunsNothingAndMnemonicsStayDead();
    void keyMapEntries_data();
    void keyMapEntries();
    void keyDescriptions_data();
    void keyDescriptions();
};

void tst_c_ChildWindow::defaults()
{
    c_ChildWindow w;
    QCOMPARE(w.windowId, 0);
    QCOMPARE(w.windowKey, QString(""));
    QVERIFY(w.images.isEmpty());
    QVERIFY(w.keyMap.isEmpty());
    QCOMPARE(w.spareValue, 0);
    QCOMPARE(w.app, nullptr);
    QVERIFY(w.WhenClose && w.WhenOpen && w.WhenData);
    QVERIFY(!w.db.IsOpen());
    // No window property is set on a bare c_ChildWindow, so IsSizeable is false.
    QVERIFY(!w.IsSizeable()); // the base sets no window property
    QCOMPARE(w.GetTitle(), QString());
    // The default handlers do nothing: the window stays as it was.
    w.WhenOpen();
    w.WhenData(1, 2, "x", QVariant());
    w.WhenClose(5);
    QVERIFY(!w.IsOpen());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowId, 0);
    QCOMPARE(w.windowKey, QString(""));
    QCOMPARE(w.GetTitle(), QString());
}

void tst_c_ChildWindow::closeMessageClosesBeforeSendReturns_data()
{
    QTest::addColumn<qint64>("registeredId");
    QTest::addColumn<qint64>("reported");
    // reported is registeredId cut to qint32 and widened back: 2^31 becomes -2^31, 0x100000007
    // becomes 7, and 0x1FFFFFFFF becomes -1.
    QTest::newRow("unregistered") << qint64(0) << qint64(0);
    QTest::newRow("small id") << qint64(5) << qint64(5);
    QTest::newRow("largest 32-bit") << qint64(2147483647) << qint64(2147483647);
    QTest::newRow("2^31 sign-extends") << qint64(2147483648LL) << qint64(-2147483648LL);
    QTest::newRow("above 32 bits keeps low bits") << qint64(0x100000007LL) << qint64(7);
    QTest::newRow("low 32 bits all set") << qint64(0x1FFFFFFFFLL) << qint64(-1);
}

// A close message sent to the native handle runs WhenClose with windowId while the window is still
// visible, then closes it, all before SendWindowMessage returns 0.
void tst_c_ChildWindow::closeMessageClosesBeforeSendReturns()
{
    QFETCH(qint64, registeredId);
    QFETCH(qint64, reported);
    c_ChildWindow w;
    w.windowId = qint32(registeredId); // as the registry stores it
    QList<qint64> fired;
    bool visibleWhenFired = false;
    w.WhenClose = [&](qint64 id) {
        fired.append(id);
        visibleWhenFired = w.isVisible();
    };
    w.OpenMain();
    QVERIFY(w.IsOpen());
    const qint32 handle = GetNativeHandle(&w);

    const qint32 result = SendWindowMessage(handle, 1025, 0, 0);
    QCOMPARE(result, 0);
    QCOMPARE(fired, QList<qint64> {reported});
    QVERIFY(visibleWhenFired); // reported first, then closed
    QVERIFY(!w.IsOpen());

    // Closing a closed window reports again and leaves it closed.
    w.Close();
    QCOMPARE(fired.size(), 2);
    QVERIFY(!w.IsOpen());

    // Its handle went with the native window: no message reaches it now.
    QCOMPARE(SendWindowMessage(handle, 1025, 0, 0), 0);
    QCOMPARE(fired.size(), 2);
    // Reopened, it has a new handle that reaches it again.
    w.OpenMain();
    const qint32 reopened = GetNativeHandle(&w);
    QVERIFY(reopened != 0 && reopened != handle);
    SendWindowMessage(reopened, 1025, 0, 0);
    QCOMPARE(fired.size(), 3);
    QVERIFY(!w.IsOpen());
}

// Messages other than the close message answer 0 and do nothing. The parameters are set to 1025 to
// show that only the message value is checked.
void tst_c_ChildWindow::otherMessagesAnswerZero()
{
    c_ChildWindow w;
    int fired = 0;
    w.WhenClose = [&](qint64) { ++fired; };
    w.OpenMain();
    for (quint32 m : {1024u, 1026u, 1028u, 16u})
        QCOMPARE(SendWindowMessage(GetNativeHandle(&w), m, 1025, 1025), 0);
    QCOMPARE(fired, 0);
    QVERIFY(w.IsOpen());
}

// Inside Run(true), the close message reports id 0 and ends the run loop, but the window stays
// open and keeps its handle. The zero-delay timer fires only once the loop is running.
void tst_c_ChildWindow::closeEndsRunLoopAndLeavesWindowOpen()
{
    c_ChildWindow w;
    QList<qint64> fired;
    w.WhenClose = [&](qint64 id) { fired.append(id); };
    bool openAfterClose = false;
    qint32 handle = 0;
    QTimer::singleShot(0, &w, [&] {
        handle = GetNativeHandle(&w);
        SendWindowMessage(handle, 1025, 0, 0);
        openAfterClose = w.IsOpen();
    });
    // If the message failed to end the loop, this timer ends it through TopWindow::Close, which
    // skips WhenClose, so fired stays empty and the check fails.
    QTimer::singleShot(5000, &w, [&] { w.TopWindow::Close(); }); // safety net
    w.Run(true);
    QCOMPARE(fired, QList<qint64> {0});
    QVERIFY(openAfterClose);
    QVERIFY(w.IsOpen());
    // Still open, it keeps its handle.
    QVERIFY(handle != 0);
    QCOMPARE(GetNativeHandle(&w), handle);
}

// Needs the MariaDB server of scripts/testdb-start (TALLIX_TEST_DB_*).
void tst_c_ChildWindow::closeEndsOpenConnectionFirst()
{
    // With TALLIX_REQUIRE_DB set to 1, a missing database fails the test instead of skipping it.
    if (qEnvironmentVariableIsEmpty("TALLIX_TEST_DB_HOST")) {
        if (qEnvironmentVariable("TALLIX_REQUIRE_DB") == QLatin1String("1"))
            QFAIL("TALLIX_TEST_DB_HOST is not set");
        QSKIP("no test database (start one with scripts/testdb-start)");
    }
    c_ChildWindow w;
    w.db.settings.host = qgetenv("TALLIX_TEST_DB_HOST");
    w.db.settings.port = qEnvironmentVariableIntValue("TALLIX_TEST_DB_PORT");
    w.db.settings.database = qgetenv("TALLIX_TEST_DB_NAME");
    w.db.settings.user = qgetenv("TALLIX_TEST_DB_USER");
    w.db.settings.password = qgetenv("TALLIX_TEST_DB_PASSWORD");
    QVERIFY(w.db.Connect(false));
    // A temporary table lasts only as long as the connection, so the test leaves nothing behind.
    QVERIFY(w.db.Execute("CREATE TEMPORARY TABLE closing (v INT) ENGINE=InnoDB"));
    // An open transaction with an uncommitted row, which the close has to end.
    QVERIFY(w.db.Begin());
    QVERIFY(w.db.Execute("INSERT INTO closing VALUES (1)"));

    bool openWhenFired = true, inTransactionWhenFired = true;
    int fired = 0;
    w.WhenClose = [&](qint64) {
        ++fired;
        openWhenFired = w.db.IsOpen();
        inTransactionWhenFired = w.db.inTransaction; // cleared only by a ROLLBACK that went through
    };
    // Close ends the connection before calling WhenClose: the handler sees it closed and the
    // transaction flag cleared.
    w.OpenMain();
    w.Close();
    QCOMPARE(fired, 1);
    QVERIFY(!openWhenFired);
    QVERIFY(!inTransactionWhenFired);
    QVERIFY(!w.IsOpen());
}

// Destroying an open window does not call WhenClose.
void tst_c_ChildWindow::destructionFiresNoClose()
{
    int fired = 0;
    {
        c_ChildWindow w;
        w.WhenClose = [&](qint64) { ++fired; };
        w.OpenMain();
    }
    QCOMPARE(fired, 0);
}

// With an empty keyMap the button mnemonic, the window shortcut and the label mnemonic all stay
// dead, and HotKey returns false.
void tst_c_ChildWindow::emptyKeyMapRunsNothingAndMnemonicsStayDead()
{
    KeyWindow w;
    w.OpenMain();
    w.activateWindow();
    w.edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy pressed(w.button, &QPushButton::pressed);
    QSignalSpy clicked(w.button, &QPushButton::clicked);
    QSignalSpy shortcut(w.shortcut, &QShortcut::activated);

    QTest::keyClick(w.edit, Qt::Key_G, Qt::AltModifier); // button mnemonic
    QTest::keyClick(w.edit, Qt::Key_K, Qt::ControlModifier); // window shortcut
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_N, Qt::AltModifier); // label mnemonic
    QTest::qWait(250); // a mnemonic click completes after a short animation
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(shortcut.count(), 0);
    // The label mnemonic would move focus to its buddy edit; focus staying on other shows that it
    // did not fire.
    QVERIFY(w.other->hasFocus());
    QVERIFY(!w.HotKey(QKeyCombination(Qt::AltModifier, Qt::Key_G)));

    // The same controls in an ordinary window do react: the test can see it.
    QWidget plain;
    auto* b = new QPushButton("&Go", &plain);
    auto* e = new QLineEdit(&plain);
    plain.show();
    plain.activateWindow();
    e->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&plain));
    QSignalSpy plainClicked(b, &QPushButton::clicked);
    QTest::keyClick(e, Qt::Key_G, Qt::AltModifier);
    // QTRY waits for the delayed mnemonic click.
    QTRY_COMPARE(plainClicked.count(), 1);
}

void tst_c_ChildWindow::keyMapEntries_data()
{
    QTest::addColumn<bool>("withAction");
    QTest::newRow("action runs") << true;
    QTest::newRow("empty action swallows") << false;
}

// The first keyMap entry whose description matches takes the key: its action runs if set, and even
// an empty action consumes the key. Later duplicates are never run, and unmapped keys reach the
// focus widget.
void tst_c_ChildWindow::keyMapEntries()
{
    QFETCH(bool, withAction);
    KeyWindow w;
    int first = 0, second = 0;
    c_ChildWindow::KeyAction action;
    if (withAction)
        action = [&] { ++first; };
    // When withAction is false, action stays a default-constructed KeyAction with no target.
    w.keyMap.append({"Alt+G", action});
    w.keyMap.append({"Alt+G", [&] { ++second; }}); // a later duplicate is never reached
    w.keyMap.append({"F5", [&] { ++second; }});
    w.OpenMain();
    w.activateWindow();
    w.edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy pressed(w.button, &QPushButton::pressed);

    QTest::keyClick(w.edit, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(first, withAction ? 1 : 0);
    QCOMPARE(second, 0);
    QCOMPARE(pressed.count(), 0);
    QVERIFY(w.editKeys.isEmpty()); // the key HotKey took never reaches the focus widget

    QTest::keyClick(w.edit, Qt::Key_X); // not in the map: the edit field gets it
    QCOMPARE(w.edit->text(), QString("x"));
    QCOMPARE(w.editKeys.size(), 1);

    // A direct HotKey call returns true for a mapped key and runs the same entry again.
    QVERIFY(w.HotKey(QKeyCombination(Qt::AltModifier, Qt::Key_G)));
    QCOMPARE(first, withAction ? 2 : 0);
    // F5 matches only the third entry, so second counts exactly one call.
    QTest::keyClick(w.edit, Qt::Key_F5);
    QCOMPARE(second, 1);
}

void tst_c_ChildWindow::keyDescriptions_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("desc");
    QTest::newRow("plain") << int(Qt::NoModifier) << int(Qt::Key_F5) << "F5";
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << int(Qt::Key_S) << "Ctrl+S";
    QTest::newRow("ctrl shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Delete)
                                << "Ctrl+Shift+Del";
    QTest::newRow("alt") << int(Qt::AltModifier) << int(Qt::Key_Return) << "Alt+Return";
}

// KeyDesc gives the text that keyMap entries are matched against; for example, Ctrl+Shift with
// Key_Delete gives "Ctrl+Shift+Del". A map keyed by that text lets HotKey find and run the entry.
void tst_c_ChildWindow::keyDescriptions()
{
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(QString, desc);
    const QKeyCombination k {Qt::KeyboardModifiers(modifiers), Qt::Key(key)};
    QCOMPARE(c_ChildWindow::KeyDesc(k), desc);
    // The window is never opened; HotKey still finds and runs the entry.
    c_ChildWindow w;
    int ran = 0;
    w.keyMap.append({desc, [&] { ++ran; }});
    QVERIFY(w.HotKey(k));
    QCOMPARE(ran, 1);
}

QTEST_MAIN(tst_c_ChildWindow)
#include "tst_c_ChildWindow.moc"
