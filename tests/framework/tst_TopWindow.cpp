#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include "TopWindow.h"

namespace {
class CountingWindow : public TopWindow {
public:
    int closes = 0;
    bool allow = true;
    void Close() override
    {
        ++closes;
        if (allow)
            TopWindow::Close();
    }
};
// Counts the hide and show events of one window.
class MapCounter : public QObject {
public:
    explicit MapCounter(QWidget& w) { w.installEventFilter(this); }
    int hides = 0;
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        hides += e->type() == QEvent::Hide;
        shows += e->type() == QEvent::Show;
        return false;
    }
};
} // namespace

class tst_TopWindow : public QObject {
    Q_OBJECT
private slots:
    void runEndsOnCloseAndLeavesWindowOpen();
    void modalRunNeverUnmapsAShownWindow();
    void closeOutsideLoopHides();
    void systemCloseRequestRunsVirtualClose();
    void windowButtons();
    void layoutSizeFixedUnlessSizeable();
};

void tst_TopWindow::runEndsOnCloseAndLeavesWindowOpen()
{
    // A hidden window is made modal before it is shown, and shown once.
    TopWindow w;
    TopWindow other;
    other.Open();
    MapCounter map(w);
    QTimer::singleShot(20, &w, [&w] {
        QVERIFY(w.IsInLoop());
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        w.Close();
    });
    QCOMPARE(w.Run(true), 0);
    QVERIFY(!w.IsInLoop());
    QVERIFY(w.IsOpen());
    QCOMPARE(map.shows, 1);
    QCOMPARE(map.hides, 0);
    QVERIFY(other.isEnabled());
    w.Close();
    QVERIFY(!w.IsOpen());
    // Once hidden it is an ordinary window again.
    QCOMPARE(w.windowModality(), Qt::NonModal);
    w.Open();
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TopWindow::modalRunNeverUnmapsAShownWindow()
{
    // An open window runs modal as the framework does it: every other window
    // is disabled for the loop, and none is hidden or shown again.
    TopWindow w;
    TopWindow other;
    TopWindow disabledBefore;
    other.Open();
    disabledBefore.Open();
    disabledBefore.setEnabled(false);
    w.Open();
    MapCounter map(w);
    bool otherEnabledInLoop = true;
    QTimer::singleShot(20, &w, [&] {
        QVERIFY(w.IsInLoop());
        QVERIFY(w.isEnabled());
        otherEnabledInLoop = other.isEnabled();
        w.Close();
    });
    QCOMPARE(w.Run(true), 0);
    QVERIFY(!otherEnabledInLoop);
    QVERIFY(other.isEnabled());
    QVERIFY(!disabledBefore.isEnabled());
    QVERIFY(w.IsOpen());
    QCOMPARE(map.hides, 0);
    QCOMPARE(map.shows, 0);
    // A change of the window's buttons does not unmap it either.
    w.MaximizeBox(true);
    w.NoCloseBox();
    QVERIFY(w.IsOpen());
    QCOMPARE(map.hides, 0);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(w.windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
}

void tst_TopWindow::closeOutsideLoopHides()
{
    TopWindow w;
    w.OpenMain();
    QVERIFY(w.IsOpen());
    w.Close();
    QVERIFY(!w.IsOpen());
}

void tst_TopWindow::systemCloseRequestRunsVirtualClose()
{
    CountingWindow w;
    w.Open();
    w.allow = false;
    QVERIFY(!w.close()); // the window system's request is refused by Close
    QCOMPARE(w.closes, 1);
    QVERIFY(w.IsOpen());
    w.allow = true;
    w.close();
    QCOMPARE(w.closes, 2);
    QVERIFY(!w.IsOpen());
}

void tst_TopWindow::windowButtons()
{
    TopWindow w;
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    w.NoCloseBox();
    w.MaximizeBox(true);
    w.MinimizeBox(true);
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    w.Open();
    w.MaximizeBox(false); // a flag change keeps a shown window shown
    QVERIFY(w.IsOpen());
}

void tst_TopWindow::layoutSizeFixedUnlessSizeable()
{
    TopWindow w;
    w.SetLayoutSize(QSize(184, 48));
    QCOMPARE(w.size(), QSize(184, 48));
    QCOMPARE(w.minimumSize(), QSize(184, 48));
    QCOMPARE(w.maximumSize(), QSize(184, 48));
    w.Sizeable();
    QCOMPARE(w.minimumSize(), QSize(184, 48));
    QVERIFY(w.maximumSize().width() > 10000);
}

QTEST_MAIN(tst_TopWindow)
#include "tst_TopWindow.moc"
