#include <QAbstractItemView>
#include <memory>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include "DropList.h"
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
// Whether a click on the button reaches it.
bool TakesClick(QPushButton* b)
{
    int clicks = 0;
    QMetaObject::Connection c = QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(b, Qt::LeftButton);
    QObject::disconnect(c);
    return clicks == 1;
}

// Whether a close request of the window system reaches the window's Close;
// the native window passes it on as a spontaneous close.
bool TakesCloseRequest(CountingWindow& w)
{
    const int before = w.closes;
    const bool allow = w.allow;
    w.allow = false;
    QCloseEvent e;
    QCoreApplication::sendEvent(w.windowHandle(), &e);
    w.allow = allow;
    return w.closes == before + 1;
}

enum class ModalCase { OwnDropList, ChildOfShownParent, BuiltBeforeRunInside };
} // namespace

Q_DECLARE_METATYPE(ModalCase)

class tst_TopWindow : public QObject {
    Q_OBJECT
private slots:
    void runEndsOnCloseAndLeavesWindowOpen();
    void modalRunNeverUnmapsAShownWindow();
    void modalRunLeavesItsOwnWindowsUsable_data();
    void modalRunLeavesItsOwnWindowsUsable();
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
    // An open window runs modal with every other open window of the program
    // disabled for the loop, and none is hidden or shown again.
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

void tst_TopWindow::modalRunLeavesItsOwnWindowsUsable_data()
{
    QTest::addColumn<ModalCase>("modalCase");
    // The list's popup is a window of its own, built before the loop; so is
    // a child window of the modal window, open before it.
    QTest::newRow("own drop list and child window") << ModalCase::OwnDropList;
    // Disabling the parent would disable the modal window with it.
    QTest::newRow("child window of a shown parent") << ModalCase::ChildOfShownParent;
    // A hidden window at the outer loop's start, run modal inside it.
    QTest::newRow("built before the loop, run modal inside it") << ModalCase::BuiltBeforeRunInside;
}

void tst_TopWindow::modalRunLeavesItsOwnWindowsUsable()
{
    // The modal window and everything in it stay usable; every other window
    // of the program takes no input for the loop; afterwards each window is
    // as usable as before.
    QFETCH(ModalCase, modalCase);
    CountingWindow parent;
    QPushButton parentButton("parent", &parent);
    CountingWindow other;
    QPushButton otherButton("other", &other);
    CountingWindow outer;
    QPushButton outerButton("outer", &outer);
    TopWindow* modal = nullptr;
    std::unique_ptr<TopWindow> owned;
    other.Open();
    parent.Open();
    switch (modalCase) {
    case ModalCase::OwnDropList:
    case ModalCase::BuiltBeforeRunInside:
        owned = std::make_unique<TopWindow>();
        modal = owned.get();
        break;
    case ModalCase::ChildOfShownParent:
        modal = new TopWindow(&parent);
        break;
    }
    QPushButton inside("inside", modal);
    inside.setGeometry(0, 0, 60, 20);
    DropList list(modal);
    list.setGeometry(0, 30, 80, 20);
    list.Add(1, "one");
    list.Add(2, "two");
    QWidget* popup = list.view()->window();
    QVERIFY(popup != modal && popup->isWindow());
    // A window of the modal window's own, open before the loop.
    TopWindow ownWindow(modal);
    QPushButton ownButton("own", &ownWindow);
    const bool ownOpen = modalCase != ModalCase::BuiltBeforeRunInside;
    if (ownOpen)
        ownWindow.Open();

    bool checked = false;
    auto checkInLoop = [&] {
        QVERIFY(modal->IsInLoop());
        QVERIFY(modal->isEnabled());
        QVERIFY(TakesClick(&inside));
        if (ownOpen)
            QVERIFY(TakesClick(&ownButton));
        QVERIFY(popup->isEnabled());
        list.showPopup();
        QVERIFY(list.view()->isVisible());
        QVERIFY(list.view()->isEnabled());
        list.hidePopup();
        QVERIFY(!TakesClick(&otherButton));
        QVERIFY(!TakesCloseRequest(other));
        if (modalCase == ModalCase::ChildOfShownParent) {
            QVERIFY(!TakesClick(&parentButton));
            QVERIFY(!TakesCloseRequest(parent));
            QVERIFY(parent.IsOpen());
        } else {
            QVERIFY(!TakesClick(&parentButton));
        }
        checked = true;
    };
    if (modalCase == ModalCase::BuiltBeforeRunInside) {
        outer.Open();
        QTimer::singleShot(20, &outer, [&] {
            QTimer::singleShot(20, modal, [&] {
                checkInLoop();
                modal->Close();
            });
            modal->Run(true);
            outer.Close();
        });
        outer.Run(true);
    } else {
        modal->Open();
        QTimer::singleShot(20, modal, [&] {
            checkInLoop();
            modal->Close();
        });
        modal->Run(true);
    }
    QVERIFY(checked);
    QVERIFY(!modal->IsInLoop());
    QVERIFY(TakesClick(&inside));
    QVERIFY(TakesClick(&ownButton));
    QVERIFY(TakesClick(&otherButton));
    QVERIFY(TakesClick(&parentButton));
    QVERIFY(TakesClick(&outerButton));
    QVERIFY(TakesCloseRequest(parent));
    QVERIFY(TakesCloseRequest(other));
    QVERIFY(popup->isEnabled());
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
