/*
 * Tests TopWindow's modal run loop and closing. Run(true) runs the window modally until Close ends
 * the loop, and the window stays open afterwards. Close called outside the loop hides the window.
 * CountingWindow shows that a close request from the window system goes through the virtual Close,
 * which can refuse it. The other tests cover window-button flags and layout sizing.
 */
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include "TopWindow.h"

namespace {
class CountingWindow : public TopWindow {
public:
    int closes = 0;
    bool allow = true;
    // Counts every call and, while allow is false, skips the base Close so the window stays open.
    void Close() override
    {
        ++closes;
        if (allow)
            TopWindow::Close();
    }
};
} // namespace

class tst_TopWindow : public QObject {
    Q_OBJECT
private slots:
    void runEndsOnCloseAndLeavesWindowOpen();
    void closeOutsideLoopHides();
    void systemCloseRequestRunsVirtualClose();
    void windowButtons();
    void layoutSizeFixedUnlessSizeable();
};

void tst_TopWindow::runEndsOnCloseAndLeavesWindowOpen()
{
    TopWindow w;
    // The timer fires 20 ms later inside the loop that Run starts. It checks that the window is
    // modal, then calls Close to end the loop.
    QTimer::singleShot(20, &w, [&w] {
        QVERIFY(w.IsInLoop());
        QVERIFY(w.isModal() || w.windowModality() == Qt::ApplicationModal);
        w.Close();
    });
    QCOMPARE(w.Run(true), 0);
    QVERIFY(!w.IsInLoop());
    QVERIFY(w.IsOpen());
    // Leaving the loop also resets the modality to non-modal.
    QCOMPARE(w.windowModality(), Qt::NonModal);
    w.Close();
    QVERIFY(!w.IsOpen());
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
    // QWidget::close returns false here because the overridden Close did not close the window.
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
    // The layout size fixes the window: minimum, maximum and current size are all 184x48 until
    // Sizeable lifts the maximum and keeps the minimum.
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
