#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "AppTypes.h"
#include "CounterDlg.h"
#include "LayoutZoom.h"
#include "TimeCallback.h"
#include "WindowFixture.h"

namespace {

// An attack clock with its previews and the team "Red" at its end.
struct Fixture : ClockFixture<CounterDlg> {
    ColorLabel namePreview{&panel};
    ColorLabel countPreview{&panel};
    // At each report: ticks under the key and the count's text.
    QList<int> callbacksAtReport;
    QStringList textAtReport;

    explicit Fixture(int total = 600)
        : ClockFixture(total)
    {
        dlg.namePreview = &namePreview;
        dlg.countPreview = &countPreview;
        dlg.lblName.SetText("Red");
        namePreview.SetText("Red");
        dlg.WhenExpired = [this](int which) {
            expired.append(which);
            callbacksAtReport.append(CountTimeCallbacks(&dlg, 0));
            textAtReport.append(dlg.lblCount.GetText());
        };
    }
};

} // namespace

class tst_CounterDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void countdownOf600Ticks();
    void underTenTicksReportsAtStartAndNextTick_data();
    void underTenTicksReportsAtStartAndNextTick();
    void resetWhileBlinking();
    void pauseAndResume();
    void resumeOnRunningClockDoesNotCountDouble();
    void lateFiringCatchesUp();
    void catchUpStopsAtTimeUp_data();
    void catchUpStopsAtTimeUp();
    void totalLoweredBelowElapsed();
    void inkSlots();
    void unknownCodesChangeNothing_data();
    void unknownCodesChangeNothing();
    void paintPlacesHalves_data();
    void paintPlacesHalves();
    void realTimerFiresEveryTick();
};

void tst_CounterDlg::initTestCase()
{
    SetLayoutZoomForTest(1);
}

void tst_CounterDlg::construction()
{
    CounterDlg dlg(nullptr);
    QCOMPARE(dlg.size(), QSize(124, 120));
    QCOMPARE(dlg.minimumSize(), QSize(124, 120));
    QCOMPARE(dlg.GetTitle(), QString("Counter"));
    QVERIFY(!dlg.HasCloseBox());
    QVERIFY(!dlg.HasMaximizeBox());
    QCOMPARE(dlg.lblCount.GetText(), QString("0"));
    QCOMPARE(dlg.lblName.GetText(), QString());
    QCOMPARE(Ink(dlg.lblName), QColor(Qt::white));
    QCOMPARE(DisabledInk(dlg.lblCount), QColor(Qt::white));
    QCOMPARE(dlg.lblName.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(dlg.lblCount.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(dlg.lblName.IsTransparent() && dlg.lblCount.IsTransparent());
    QCOMPARE(dlg.colorBackground, QColor(Qt::black));
    QVERIFY(!dlg.colorIdle.isValid() && !dlg.colorRunning.isValid() && !dlg.colorPause.isValid());
    QCOMPARE(dlg.totalTicks, 0);
    QCOMPARE(dlg.elapsedTicks, 0);
    QCOMPARE(dlg.remainingSeconds, 0);
    QVERIFY(!dlg.blinkVisible);
    QVERIFY(!dlg.namePreview && !dlg.countPreview && !dlg.WhenExpired);
    QCOMPARE(dlg.lblName.parentWidget(), &dlg);
    QCOMPARE(dlg.lblCount.parentWidget(), &dlg);
    QCOMPARE(CountTimeCallbacks(&dlg, 0), 0);
}

void tst_CounterDlg::countdownOf600Ticks()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("60"));
    QCOMPARE(f.countPreview.GetText(), QString("60"));
    QCOMPARE(Ink(f.dlg.lblCount), Running);
    QCOMPARE(DisabledInk(f.countPreview), Running);
    QCOMPARE(Ink(f.dlg.lblName), Idle); // the name keeps its ink
    QCOMPARE(TimeCallbackDelays(&f.dlg, 0), QList<int>{-100}); // the tick

    f.Ticks(1);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("59"));
    QCOMPARE(f.countPreview.GetText(), QString("59"));

    f.Ticks(589);
    QCOMPARE(f.dlg.elapsedTicks, 590);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("1"));
    QVERIFY(f.expired.isEmpty());

    f.Ticks(1); // tick 591: fewer than 10 ticks left
    QCOMPARE(f.expired, QList<int>{2});
    // Reported after the tick was removed and before the text was set.
    QCOMPARE(f.callbacksAtReport, QList<int>{0});
    QCOMPARE(f.textAtReport, QStringList{"1"});
    QCOMPARE(f.dlg.lblCount.GetText(), QString("0"));
    QCOMPARE(f.countPreview.GetText(), QString("0"));
    QCOMPARE(f.dlg.remainingSeconds, 0);
    QCOMPARE(TimeCallbackDelays(&f.dlg, 0), QList<int>{-250}); // the blink only, every 250 ms
    QVERIFY(!f.dlg.tickPacer.IsRunning());

    // The name and its preview blink; the count stays.
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblName.isHidden());
    QVERIFY(f.namePreview.isHidden());
    QVERIFY(!f.dlg.lblCount.isHidden());
    QVERIFY(!f.countPreview.isHidden());
    f.dlg.OnBlink();
    QVERIFY(!f.dlg.lblName.isHidden());
    QVERIFY(!f.namePreview.isHidden());
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblName.isHidden());
    // No further tick comes.
    f.FireAt(100000);
    QCOMPARE(f.dlg.elapsedTicks, 591);
    QCOMPARE(f.expired.size(), 1);
}

void tst_CounterDlg::underTenTicksReportsAtStartAndNextTick_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("atTick");
    QTest::newRow("zero") << 0 << "0" << "0";
    QTest::newRow("nine") << 9 << "0" << "0";
    QTest::newRow("negative") << -25 << "-2" << "-2";
}

void tst_CounterDlg::underTenTicksReportsAtStartAndNextTick()
{
    QFETCH(int, total);
    QFETCH(QString, atStart);
    QFETCH(QString, atTick);
    Fixture f(total);
    f.dlg.Control(CA_START);
    QCOMPARE(f.expired, QList<int>{2});
    QCOMPARE(f.dlg.lblCount.GetText(), atStart);
    // The blink, and the tick that Start registers after the update.
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 2);
    QVERIFY(!f.dlg.blinkVisible);

    f.FireAt(99);
    QCOMPARE(f.expired.size(), 1);
    f.FireAt(100);
    QCOMPARE(f.expired, (QList<int>{2, 2}));
    QCOMPARE(f.dlg.elapsedTicks, 1);
    QCOMPARE(f.dlg.lblCount.GetText(), atTick);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    f.FireAt(1000);
    QCOMPARE(f.expired.size(), 2);
}

void tst_CounterDlg::resetWhileBlinking()
{
    Fixture f(20);
    f.dlg.Control(CA_START);
    f.Ticks(11);
    QCOMPARE(f.expired.size(), 1);
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblName.isHidden() && f.namePreview.isHidden());

    f.dlg.Control(CA_RESET);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 0);
    QVERIFY(!f.dlg.lblName.isHidden());
    QVERIFY(!f.namePreview.isHidden());
    QVERIFY(f.dlg.blinkVisible);
    QCOMPARE(f.dlg.lblCount.GetText(), QString(""));
    QCOMPARE(f.countPreview.GetText(), QString(""));
    QCOMPARE(Ink(f.dlg.lblCount), Idle);
    QCOMPARE(Ink(f.countPreview), Idle);
    QCOMPARE(f.dlg.elapsedTicks, 0);
    QCOMPARE(f.dlg.remainingSeconds, 0); // left as it was
}

void tst_CounterDlg::pauseAndResume()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.FireAt(350);
    QCOMPARE(f.dlg.elapsedTicks, 3);
    // Pause takes the ticks due (at 400 and 500 ms) that no firing took yet.
    f.now = 580;
    f.dlg.Control(CA_PAUSE);
    QCOMPARE(f.dlg.elapsedTicks, 5);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 0);
    QCOMPARE(Ink(f.dlg.lblCount), Pause);
    QCOMPARE(Ink(f.countPreview), Pause);
    f.FireAt(5000); // no count while paused
    QCOMPARE(f.dlg.elapsedTicks, 5);

    f.dlg.Control(CA_RESUME);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    QCOMPARE(Ink(f.dlg.lblCount), Running);
    QCOMPARE(Ink(f.countPreview), Running);
    f.FireAt(5099); // the first tick comes 100 ms after Resume
    QCOMPARE(f.dlg.elapsedTicks, 5);
    f.FireAt(5100);
    QCOMPARE(f.dlg.elapsedTicks, 6);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("59"));
    // A second Pause with nothing due counts nothing.
    f.now = 5150;
    f.dlg.Control(CA_PAUSE);
    QCOMPARE(f.dlg.elapsedTicks, 6);
}

void tst_CounterDlg::resumeOnRunningClockDoesNotCountDouble()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.FireAt(250);
    QCOMPARE(f.dlg.elapsedTicks, 2);
    f.dlg.Control(CA_RESUME);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    // Both firings of a doubled timer would now count; one clock counts once.
    f.FireAt(300);
    f.dlg.OnTimer();
    QCOMPARE(f.dlg.elapsedTicks, 3);
    f.FireAt(1000);
    QCOMPARE(f.dlg.elapsedTicks, 10);
}

void tst_CounterDlg::lateFiringCatchesUp()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.FireAt(100);
    QCOMPARE(f.dlg.elapsedTicks, 1);
    // The event loop was held for 1.45 s: one firing takes every tick due.
    f.FireAt(1550);
    QCOMPARE(f.dlg.elapsedTicks, 15);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("58"));
    QCOMPARE(f.countPreview.GetText(), QString("58"));
    f.FireAt(1599);
    QCOMPARE(f.dlg.elapsedTicks, 15);
    f.FireAt(1600);
    QCOMPARE(f.dlg.elapsedTicks, 16);
}

void tst_CounterDlg::catchUpStopsAtTimeUp_data()
{
    QTest::addColumn<bool>("byPause");
    QTest::newRow("late firing") << false;
    QTest::newRow("pause") << true;
}

// The ticks due are taken by the next firing, or by a Pause that comes first;
// either way the time-up among them is handled as at any tick.
void tst_CounterDlg::catchUpStopsAtTimeUp()
{
    QFETCH(bool, byPause);
    Fixture f(50);
    f.dlg.Control(CA_START);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("5"));
    f.now = 10000;
    if (byPause)
        f.dlg.Control(CA_PAUSE);
    else
        f.dlg.OnTimer();
    // Time-up at tick 41 removes the tick; the ticks still due are dropped.
    QCOMPARE(f.dlg.elapsedTicks, 41);
    QCOMPARE(f.expired, QList<int>{2});
    QCOMPARE(f.dlg.lblCount.GetText(), QString("0"));
    QCOMPARE(f.countPreview.GetText(), QString("0"));
    // Expired: blinking, in the ink it had.
    QCOMPARE(TimeCallbackDelays(&f.dlg, 0), QList<int>{-250});
    QVERIFY(!f.dlg.tickPacer.IsRunning());
    QCOMPARE(Ink(f.dlg.lblCount), Running);
    QCOMPARE(Ink(f.countPreview), Running);
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblName.isHidden());
}

void tst_CounterDlg::totalLoweredBelowElapsed()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.Ticks(10);
    // Elapsed will be 11 at the next tick: (-39 - 11) / 10 = -5.
    f.dlg.totalTicks = -39;
    f.Ticks(1);
    QCOMPARE(f.expired, QList<int>{2});
    QCOMPARE(f.dlg.remainingSeconds, -5);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("-5"));
    QCOMPARE(f.countPreview.GetText(), QString("-5"));
}

void tst_CounterDlg::inkSlots()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    const QColor newIdle(1, 2, 3);
    f.dlg.SetColor(CS_IDLE, newIdle);
    QCOMPARE(f.dlg.colorIdle, newIdle);
    QCOMPARE(Ink(f.dlg.lblCount), newIdle);
    QCOMPARE(DisabledInk(f.dlg.lblName), newIdle);
    QCOMPARE(Ink(f.countPreview), Running); // previews are the panel's
    const QColor newRunning(4, 5, 6);
    f.dlg.SetColor(CS_RUNNING, newRunning);
    QCOMPARE(Ink(f.dlg.lblCount), newIdle);
    f.dlg.Control(CA_PAUSE);
    f.dlg.Control(CA_RESUME);
    QCOMPARE(Ink(f.dlg.lblCount), newRunning);
    QCOMPARE(Ink(f.countPreview), newRunning);
    const QColor newPause(7, 8, 9);
    f.dlg.SetColor(CS_PAUSE, newPause);
    QCOMPARE(Ink(f.dlg.lblCount), newRunning);
    f.dlg.Control(CA_PAUSE);
    QCOMPARE(Ink(f.dlg.lblCount), newPause);

    const QColor newBackground(10, 11, 12);
    f.dlg.SetColor(CS_BACKGROUND, newBackground);
    QCOMPARE(f.dlg.colorBackground, newBackground);
    QCOMPARE(f.dlg.grab().toImage().pixelColor(2, 2), newBackground);

    // On screen, a new background repaints the whole window.
    QVERIFY(NewBackgroundRepaintsWholeWindow(f.dlg, QColor(0, 90, 0)));
}

void tst_CounterDlg::unknownCodesChangeNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("5") << 5;
    QTest::newRow("11") << 11;
    QTest::newRow("-1") << -1;
}

void tst_CounterDlg::unknownCodesChangeNothing()
{
    QFETCH(int, code);
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.Ticks(3);
    const QColor other(50, 60, 70);
    f.dlg.SetColor(code, other);
    if (code != CA_PAUSE)
        f.dlg.Control(code);
    QCOMPARE(f.dlg.colorIdle, Idle);
    QCOMPARE(f.dlg.colorRunning, Running);
    QCOMPARE(f.dlg.colorPause, Pause);
    QCOMPARE(f.dlg.colorBackground, Background);
    QCOMPARE(Ink(f.dlg.lblCount), Running);
    QCOMPARE(Ink(f.dlg.lblName), Idle);
    QCOMPARE(f.dlg.elapsedTicks, 3);
    QCOMPARE(f.dlg.lblCount.GetText(), QString("59"));
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
}

void tst_CounterDlg::paintPlacesHalves_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("half");
    QTest::newRow("design size") << QSize(124, 120) << 60;
    QTest::newRow("121 high") << QSize(124, 121) << 60;
    QTest::newRow("wide") << QSize(401, 301) << 150;
}

void tst_CounterDlg::paintPlacesHalves()
{
    QFETCH(QSize, view);
    QFETCH(int, half);
    Fixture f;
    f.dlg.Sizeable(); // as the application context opens it
    f.dlg.resize(view);
    QCOMPARE(f.dlg.size(), view);
    f.dlg.lblCount.setGeometry(1, 1, 5, 5); // moved away: the next paint places it again
    const QImage img = f.dlg.grab().toImage();
    QCOMPARE(f.dlg.lblName.geometry(), QRect(0, 0, view.width(), half));
    QCOMPARE(f.dlg.lblCount.geometry(), QRect(0, half, view.width(), half));
    QCOMPARE(img.pixelColor(0, 0), Background);
    // An odd last row belongs to neither label: the background shows.
    QCOMPARE(img.pixelColor(view.width() - 1, view.height() - 1), Background);
}

// The tick timer itself fires every 100 ms: the catch-up keeps the count
// right whatever the period, but a slower timer would make the display jump.
void tst_CounterDlg::realTimerFiresEveryTick()
{
    CounterDlg dlg(nullptr);
    ColorLabel name, count;
    dlg.namePreview = &name;
    dlg.countPreview = &count;
    dlg.totalTicks = 600;
    dlg.Control(CA_START);
    QList<QTimer*> timers;
    for (QTimer* t : dlg.findChildren<QTimer*>())
        if (t->isActive())
            timers.append(t);
    QCOMPARE(timers.size(), 1);
    // The period is the median gap between firings, counted from the first
    // firing, not from Start: a stall of a busy machine stretches a gap or
    // two (and may shorten the next), which the median of twenty leaves out.
    QElapsedTimer clock;
    QList<qint64> firings; // ms after the first
    QEventLoop loop;
    connect(timers.first(), &QTimer::timeout, &loop, [&] {
        if (!clock.isValid())
            clock.start();
        firings.append(clock.elapsed());
        if (firings.size() == 21)
            loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    QStringList at;
    for (qint64 ms : firings)
        at << QString::number(ms);
    QVERIFY2(firings.size() == 21, qPrintable("firings at ms " + at.join(' ')));
    QList<qint64> gaps;
    for (qsizetype i = 1; i < firings.size(); ++i)
        gaps.append(firings[i] - firings[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    const qint64 period = (gaps[9] + gaps[10]) / 2;
    // 100 ms, told apart from 50 or 200.
    QVERIFY2(period >= 75 && period <= 150, qPrintable(QString("period %1 ms; firings at ms %2").arg(period).arg(at.join(' '))));

    dlg.Control(CA_PAUSE);
    const int paused = dlg.elapsedTicks;
    QTest::qWait(250);
    QCOMPARE(dlg.elapsedTicks, paused);
    QCOMPARE(count.GetText(), QString::number((600 - paused) / 10));
}

QTEST_MAIN(tst_CounterDlg)
#include "tst_CounterDlg.moc"
