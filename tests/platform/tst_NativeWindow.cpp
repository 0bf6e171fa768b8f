#include <QTest>
#include <QWidget>

#include "NativeWindow.h"

// A window that answers window messages: the result is message + wParam.
class MessageWindow : public QWidget {
public:
    QList<quint32> received;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == WindowMessageEvent::EventType()) {
            auto* m = static_cast<WindowMessageEvent*>(e);
            received.append(m->message);
            m->result = qint32(m->message + m->wParam + quint32(m->lParam));
            return true;
        }
        return QWidget::event(e);
    }
};

class tst_NativeWindow : public QObject {
    Q_OBJECT
private slots:
    void handles();
    void staleAndZeroHandlesDoNothing_data();
    void staleAndZeroHandlesDoNothing();
    void listIsTopmostFirstWithHiddenCaptionsEmpty();
    void messageIsSynchronous();
    void closedWindowLosesItsHandle();
    void topKeepsGeometry();
};

void tst_NativeWindow::handles()
{
    QWidget notShown;
    QCOMPARE(GetNativeHandle(&notShown), 0); // no native window yet
    QCOMPARE(GetNativeHandle(nullptr), 0);

    QWidget a;
    a.show();
    QWidget child(&a);
    const qint32 ha = GetNativeHandle(&a);
    QVERIFY(ha != 0);
    QCOMPARE(GetNativeHandle(&a), ha); // stable
    QCOMPARE(GetNativeHandle(&child), 0); // a control inside a window has none
    QCOMPARE(GetWindowFromHandle(ha), &a);

    QWidget b;
    b.show();
    QVERIFY(GetNativeHandle(&b) != ha);
}

void tst_NativeWindow::staleAndZeroHandlesDoNothing_data()
{
    QTest::addColumn<bool>("stale");
    QTest::newRow("zero") << false;
    QTest::newRow("stale") << true;
}

void tst_NativeWindow::staleAndZeroHandlesDoNothing()
{
    QFETCH(bool, stale);
    qint64 handle = 0;
    if (stale) {
        auto* w = new MessageWindow;
        w->show();
        handle = GetNativeHandle(w);
        QVERIFY(handle != 0);
        delete w;
    }
    QCOMPARE(GetWindowFromHandle(handle), nullptr);
    QCOMPARE(SendWindowMessage(handle, 1025, 0, 0), 0);
    Window_Top(handle); // must not crash or show anything
    for (const WindowListEntry& e : GetWindowsList())
        QVERIFY(e.hwnd != handle);

    // A handle is never handed out again.
    MessageWindow fresh;
    fresh.show();
    QVERIFY(GetNativeHandle(&fresh) != handle);
    // A value outside the 32-bit range addresses nothing, even if its low bits would.
    QCOMPARE(GetWindowFromHandle(qint64(GetNativeHandle(&fresh)) + (qint64(1) << 32)), nullptr);
}

void tst_NativeWindow::listIsTopmostFirstWithHiddenCaptionsEmpty()
{
    QWidget a, b, c;
    a.setWindowTitle("A-list");
    b.setWindowTitle("B-list");
    c.setWindowTitle("C-list");
    a.show();
    b.show();
    c.show();
    c.hide();
    const qint32 ha = GetNativeHandle(&a), hb = GetNativeHandle(&b), hc = GetNativeHandle(&c);

    auto order = [&] {
        QList<qint64> ids;
        for (const WindowListEntry& e : GetWindowsList())
            if (e.hwnd == ha || e.hwnd == hb || e.hwnd == hc)
                ids.append(e.hwnd);
        return ids;
    };
    QCOMPARE(order(), (QList<qint64> {hc, hb, ha})); // last shown first; hidden keeps its place

    Window_Top(ha);
    QCOMPARE(order(), (QList<qint64> {ha, hc, hb}));

    QWidget notShown;
    notShown.setWindowTitle("never");
    for (const WindowListEntry& e : GetWindowsList()) {
        QCOMPARE(e.processId, QCoreApplication::applicationPid());
        QCOMPARE(e.fileName, QCoreApplication::applicationFilePath());
        QVERIFY(e.fileName.endsWith(e.processName));
        QVERIFY(e.caption != "never"); // a window never shown is not listed
        if (e.hwnd == ha)
            QCOMPARE(e.caption, QString("A-list"));
        if (e.hwnd == hc)
            QCOMPARE(e.caption, QString()); // hidden: empty caption
    }
}

void tst_NativeWindow::messageIsSynchronous()
{
    MessageWindow w;
    w.show();
    const qint32 h = GetNativeHandle(&w);
    QCOMPARE(SendWindowMessage(h, 1028, 2, 3), 1033);
    QCOMPARE(w.received, QList<quint32> {1028u});

    QWidget plain; // handles no message: the default answer 0
    plain.show();
    QCOMPARE(SendWindowMessage(GetNativeHandle(&plain), 1025, 0, 0), 0);
    QVERIFY(plain.isVisible());
}

void tst_NativeWindow::closedWindowLosesItsHandle()
{
    MessageWindow w;
    w.show();
    const qint32 old = GetNativeHandle(&w);
    w.hide();
    const qsizetype listed = GetWindowsList().size();
    CloseNativeWindow(&w);

    // Like a destroyed native window: the handle addresses nothing and the
    // window is not listed.
    QCOMPARE(GetWindowFromHandle(old), nullptr);
    QCOMPARE(SendWindowMessage(old, 1028, 0, 0), 0);
    QVERIFY(w.received.isEmpty());
    Window_Top(old);
    QVERIFY(!w.isVisible());
    QCOMPARE(GetNativeHandle(&w), 0);
    QCOMPARE(GetWindowsList().size(), listed - 1);

    // Shown again, it has a new handle, on top of the list.
    w.show();
    const qint32 reopened = GetNativeHandle(&w);
    QVERIFY(reopened != 0 && reopened != old);
    QCOMPARE(GetWindowsList().first().hwnd, qint64(reopened));
    QCOMPARE(SendWindowMessage(reopened, 1028, 0, 0), 1028);
    QCOMPARE(SendWindowMessage(old, 1028, 0, 0), 0);
}

void tst_NativeWindow::topKeepsGeometry()
{
    QWidget w;
    w.setGeometry(120, 130, 210, 160);
    w.show();
    const QRect before = w.geometry();
    w.hide();
    Window_Top(GetNativeHandle(&w));
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), before);
    QCOMPARE(GetWindowsList().first().hwnd, qint64(GetNativeHandle(&w)));
}

QTEST_MAIN(tst_NativeWindow)
#include "tst_NativeWindow.moc"
