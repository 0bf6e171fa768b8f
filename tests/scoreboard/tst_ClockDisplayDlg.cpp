/*
 * Tests the clock window that counts down a total of tenth-second ticks and shows the rest as
 * minutes and seconds, in its own label and in a preview label on the control panel. Fixture,
 * built on ClockFixture, gives the clock its four colours, a total, a recorder for time-up reports
 * and a settable time for the tick timer, and links the preview. Tests drive the clock with
 * Control codes and either call OnTick straight (Ticks) or set the time and call OnTimer (FireAt),
 * which counts every tick due by then. CountTimeCallbacks and TimeCallbackDelays show which tick
 * and blink callbacks are pending.
 */
#include <QImage>
#include <QTest>

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "LayoutZoom.h"
#include "TimeCallback.h"
#include "WindowFixture.h"

namespace {

// A game clock with its preview.
struct Fixture : ClockFixture<ClockDisplayDlg> {
    // A child of the fixture's panel, so it lives as long as the fixture.
    ColorLabel timePreview{&panel};

    // 7200 ticks are 720 seconds, shown as 12:00.
    explicit Fixture(int total = 7200)
        : ClockFixture(total)
    {
        dlg.timePreview = &timePreview;
    }
};

} // namespace

class tst_ClockDisplayDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void labelStretchedOverWindow();
    void twelveMinutes();
    void texts_data();
    void texts();
    void timeUpBlinksTimeAndPreview();
    void underTenTicksReportsAtStartAndNextTick();
    void resetWhileBlinking();
    void pauseResumeAndCatchUp();
    void resumeOnRunningClockDoesNotCountDouble();
    void timeUpHandlerResettingTheClock();
    void totalLoweredBelowElapsed_data();
    void totalLoweredBelowElapsed();
    void inkSlots();
    void unknownCodesChangeNothing_data();
    void unknownCodesChangeNothing();
    void backgroundPainted();
};

void tst_ClockDisplayDlg::initTestCase()
{
    // Zoom 1 keeps the sizes checked below equal to the window's own numbers.
    SetLayoutZoomForTest(1);
}

void tst_ClockDisplayDlg::construction()
{
    // Built bare: no colours set, no total and no preview.
    ClockDisplayDlg dlg(nullptr);
    QCOMPARE(dlg.size(), QSize(184, 48));
    QCOMPARE(dlg.minimumSize(), QSize(184, 48));
    QCOMPARE(dlg.GetTitle(), QString("Clock"));
    QVERIFY(!dlg.HasCloseBox());
    QVERIFY(!dlg.HasMaximizeBox());
    QCOMPARE(dlg.lblTime.GetText(), QString());
    QCOMPARE(dlg.lblTime.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(dlg.lblTime.IsTransparent());
    // The framework's ink until a colour is applied.
    QCOMPARE(Ink(dlg.lblTime), ColorLabel().palette().color(QPalette::Active, QPalette::WindowText));
    // Only the background has a colour from the start; the three inks stay invalid until SetColor
    // gives them one.
    QCOMPARE(dlg.colorBackground, QColor(Qt::black));
    QVERIFY(!dlg.colorIdle.isValid() && !dlg.colorRunning.isValid() && !dlg.colorPause.isValid());
    QVERIFY(!dlg.blinkVisible);
    QVERIFY(!dlg.timePreview && !dlg.WhenExpired);
    QCOMPARE(dlg.totalTicks, 0);
    QCOMPARE(dlg.elapsedTicks, 0);
    QCOMPARE(dlg.remainingSeconds, 0);
}

void tst_ClockDisplayDlg::labelStretchedOverWindow()
{
    ClockDisplayDlg dlg(nullptr);
    QCOMPARE(dlg.lblTime.parentWidget(), &dlg);
    QCOMPARE(dlg.lblTime.geometry(), QRect(0, 0, 184, 48));
    dlg.Sizeable();
    dlg.resize(500, 301);
    dlg.grab(); // delivers the pending resize of a window not shown
    QCOMPARE(dlg.lblTime.geometry(), QRect(0, 0, 500, 301));
}

void tst_ClockDisplayDlg::twelveMinutes()
{
    Fixture f(7200);
    // Start shows the full total at once, in the running ink, on both labels.
    f.dlg.Control(CA_START);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("12:00"));
    QCOMPARE(f.timePreview.GetText(), QString("12:00"));
    QCOMPARE(Ink(f.dlg.lblTime), Running);
    QCOMPARE(Ink(f.timePreview), Running);
    f.Ticks(1);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("11:59"));
    QCOMPARE(f.timePreview.GetText(), QString("11:59"));
    // One tick leaves 7199 ticks, 719 whole seconds, shown as 11:59.
    QCOMPARE(f.dlg.remainingSeconds, 719);
    // 601 ticks elapsed leave 6599, cut to 659 whole seconds: 10:59.
    f.Ticks(600);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("10:59"));

    f.dlg.Control(CA_RESET);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("12:00"));
    QCOMPARE(f.timePreview.GetText(), QString("12:00"));
    QCOMPARE(Ink(f.dlg.lblTime), Idle);
    QCOMPARE(Ink(f.timePreview), Idle);
    QCOMPARE(f.dlg.elapsedTicks, 0);
    QCOMPARE(f.dlg.remainingSeconds, 659); // Reset leaves it
    // Reset stops the tick: no callback is left pending.
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 0);
}

void tst_ClockDisplayDlg::texts_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::newRow("start 1 min") << 600 << 0 << "01:00";
    // Ticks left are cut to whole seconds: 600 - 9 = 591 gives 59 s, 00:59; 7205 gives 720 s,
    // 12:00; minutes are not held to two digits, so 60000 gives 100:00.
    QTest::newRow("part of a second is cut") << 600 << 9 << "00:59";
    QTest::newRow("last whole second") << 600 << 590 << "00:01";
    QTest::newRow("100 minutes") << 60000 << 0 << "100:00";
    QTest::newRow("odd ticks total") << 7205 << 0 << "12:00";
}

void tst_ClockDisplayDlg::texts()
{
    QFETCH(int, total);
    QFETCH(int, ticks);
    QFETCH(QString, text);
    Fixture f(total);
    f.dlg.Control(CA_START);
    f.Ticks(ticks);
    QCOMPARE(f.dlg.lblTime.GetText(), text);
    QCOMPARE(f.timePreview.GetText(), text);
    QVERIFY(f.expired.isEmpty());
}

void tst_ClockDisplayDlg::timeUpBlinksTimeAndPreview()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    // 590 ticks leave 10, still 00:01; the 591st leaves 9, under a whole second, and reports time
    // up with 1.
    f.Ticks(590);
    QVERIFY(f.expired.isEmpty());
    f.Ticks(1);
    QCOMPARE(f.expired, QList<int>{1});
    QCOMPARE(f.dlg.lblTime.GetText(), QString("00:00"));
    QCOMPARE(f.timePreview.GetText(), QString("00:00"));
    QCOMPARE(TimeCallbackDelays(&f.dlg, 0), QList<int>{-250}); // the blink only, every 250 ms
    QVERIFY(!f.dlg.lblTime.isHidden());
    // Each OnBlink toggles both labels together, hiding them first.
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblTime.isHidden());
    QVERIFY(f.timePreview.isHidden());
    f.dlg.OnBlink();
    QVERIFY(!f.dlg.lblTime.isHidden());
    QVERIFY(!f.timePreview.isHidden());
}

void tst_ClockDisplayDlg::underTenTicksReportsAtStartAndNextTick()
{
    // A total of 0 is under ten ticks from the start: Start reports at once and leaves both the
    // tick and the blink pending.
    Fixture f(0);
    f.dlg.Control(CA_START);
    QCOMPARE(f.expired, QList<int>{1});
    QCOMPARE(f.dlg.lblTime.GetText(), QString("00:00"));
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 2);
    // The next tick reports once more and stops the tick, leaving only the blink; later firings
    // report nothing.
    f.FireAt(100);
    QCOMPARE(f.expired, (QList<int>{1, 1}));
    QCOMPARE(f.dlg.lblTime.GetText(), QString("00:00"));
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    f.FireAt(900);
    QCOMPARE(f.expired.size(), 2);
}

void tst_ClockDisplayDlg::resetWhileBlinking()
{
    Fixture f(600);
    f.dlg.Control(CA_START);
    f.Ticks(591);
    f.dlg.OnBlink();
    QVERIFY(f.dlg.lblTime.isHidden());
    // Reset ends the blink, shows both labels again, and restores the full total in the idle ink.
    f.dlg.Control(CA_RESET);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 0);
    QVERIFY(!f.dlg.lblTime.isHidden());
    QVERIFY(!f.timePreview.isHidden());
    QCOMPARE(f.dlg.lblTime.GetText(), QString("01:00"));
    QCOMPARE(f.timePreview.GetText(), QString("01:00"));
    QCOMPARE(Ink(f.dlg.lblTime), Idle);
    QCOMPARE(Ink(f.timePreview), Idle);
    // Start again from the full total.
    f.now = 10000;
    f.dlg.Control(CA_START);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("01:00"));
    f.FireAt(10100);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("00:59"));
}

void tst_ClockDisplayDlg::pauseResumeAndCatchUp()
{
    Fixture f(7200);
    f.dlg.Control(CA_START);
    f.FireAt(100);
    f.FireAt(200);
    QCOMPARE(f.dlg.elapsedTicks, 2);
    // A modal question held the event loop for 2.35 s.
    f.FireAt(2550);
    // At 2550 ms, 25 ticks are due since the start, so this one firing counts 23 at once; 7175
    // ticks left are 717 s, 11:57.
    QCOMPARE(f.dlg.elapsedTicks, 25);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("11:57"));
    // The loop was late again when Pause came: the 9 ticks due count first.
    f.now = 3490;
    f.dlg.Control(CA_PAUSE);
    // 3490 ms makes 34 ticks due; Pause counts them before it stops: 7166 left, 716 s, 11:56.
    QCOMPARE(f.dlg.elapsedTicks, 34);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("11:56"));
    QCOMPARE(f.timePreview.GetText(), QString("11:56"));
    QCOMPARE(Ink(f.dlg.lblTime), Pause);
    QCOMPARE(Ink(f.timePreview), Pause);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 0);
    // While paused, even a late firing counts nothing.
    f.FireAt(60000);
    QCOMPARE(f.dlg.elapsedTicks, 34);
    f.dlg.Control(CA_RESUME);
    QCOMPARE(Ink(f.dlg.lblTime), Running);
    // Resume times from its own moment, 60000 here, so the next tick is due at 60100 and not
    // before.
    f.FireAt(60099);
    QCOMPARE(f.dlg.elapsedTicks, 34);
    f.FireAt(60100);
    QCOMPARE(f.dlg.elapsedTicks, 35);
}

void tst_ClockDisplayDlg::resumeOnRunningClockDoesNotCountDouble()
{
    Fixture f(7200);
    f.dlg.Control(CA_START);
    f.FireAt(100);
    f.dlg.Control(CA_RESUME);
    // Resume on a running clock adds no second tick callback, so at 1000 ms exactly 10 ticks have
    // counted, not 20.
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    f.FireAt(1000);
    QCOMPARE(f.dlg.elapsedTicks, 10);
}

void tst_ClockDisplayDlg::timeUpHandlerResettingTheClock()
{
    // The panel's time-up handler may act on the clock inside the tick.
    Fixture f(50);
    f.dlg.WhenExpired = [&f](int) { f.dlg.Control(CA_RESET); };
    f.dlg.Control(CA_START);
    // By 5000 ms all 50 ticks of the total are due; the report comes inside the count, and the
    // rest of the catch-up does not undo the handler's reset.
    f.FireAt(5000);
    QCOMPARE(f.dlg.elapsedTicks, 0);
    // The blink that follows the report still starts after it.
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
    // The label shows 00:00 rather than the reset's full total, so the time-up text is written
    // after the handler runs.
    QCOMPARE(f.dlg.lblTime.GetText(), QString("00:00"));
    f.FireAt(20000); // the tick is gone
    QCOMPARE(f.dlg.elapsedTicks, 0);
}

void tst_ClockDisplayDlg::totalLoweredBelowElapsed_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("-125 s") << -125 << "-3:55";
    QTest::newRow("-60 s") << -60 << "-1:00";
    QTest::newRow("-1 s") << -1 << "-1:59";
}

void tst_ClockDisplayDlg::totalLoweredBelowElapsed()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    Fixture f(7200);
    f.dlg.Control(CA_START);
    f.Ticks(10);
    // Elapsed is 11 at the next tick.
    f.dlg.totalTicks = seconds * 10 + 11;
    f.Ticks(1);
    QCOMPARE(f.expired, QList<int>{1});
    QCOMPARE(f.dlg.remainingSeconds, seconds);
    QCOMPARE(f.dlg.lblTime.GetText(), text);
    QCOMPARE(f.timePreview.GetText(), text);
}

void tst_ClockDisplayDlg::inkSlots()
{
    Fixture f(7200);
    f.dlg.Control(CA_START);
    const QColor newIdle(1, 2, 3);
    // SetColor puts the new ink on the window's label at once, in the active and the disabled
    // palette, though the clock runs; the preview keeps the running ink.
    f.dlg.SetColor(CS_IDLE, newIdle);
    QCOMPARE(Ink(f.dlg.lblTime), newIdle);
    QCOMPARE(f.dlg.lblTime.palette().color(QPalette::Disabled, QPalette::WindowText), newIdle);
    QCOMPARE(Ink(f.timePreview), Running);
    const QColor newRunning(4, 5, 6);
    f.dlg.SetColor(CS_RUNNING, newRunning);
    QCOMPARE(Ink(f.dlg.lblTime), newIdle);
    // Starting again recolours both labels with the new running ink.
    f.dlg.Control(CA_START);
    QCOMPARE(Ink(f.dlg.lblTime), newRunning);
    QCOMPARE(Ink(f.timePreview), newRunning);
}

void tst_ClockDisplayDlg::unknownCodesChangeNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("11") << 11;
}

void tst_ClockDisplayDlg::unknownCodesChangeNothing()
{
    QFETCH(int, code);
    Fixture f(7200);
    f.dlg.Control(CA_START);
    f.Ticks(10);
    // Codes 0, 5 and 11 are neither colour slots nor actions: colours, text, count and the one
    // pending tick all stay as they were.
    f.dlg.SetColor(code, QColor(50, 60, 70));
    f.dlg.Control(code);
    QCOMPARE(f.dlg.colorIdle, Idle);
    QCOMPARE(f.dlg.colorRunning, Running);
    QCOMPARE(f.dlg.colorPause, Pause);
    QCOMPARE(f.dlg.colorBackground, Background);
    QCOMPARE(Ink(f.dlg.lblTime), Running);
    QCOMPARE(f.dlg.lblTime.GetText(), QString("11:59"));
    QCOMPARE(f.dlg.elapsedTicks, 10);
    QCOMPARE(CountTimeCallbacks(&f.dlg, 0), 1);
}

void tst_ClockDisplayDlg::backgroundPainted()
{
    Fixture f(7200);
    // grab renders without showing the window; the bottom-right pixel of 184x48 shows the
    // background, so the transparent label lets it through.
    QCOMPARE(f.dlg.grab().toImage().pixelColor(183, 47), Background);
    f.dlg.SetColor(CS_BACKGROUND, QColor(200, 100, 0));
    QCOMPARE(f.dlg.grab().toImage().pixelColor(0, 0), QColor(200, 100, 0));

    // On screen, a new background repaints the whole window.
    QVERIFY(NewBackgroundRepaintsWholeWindow(f.dlg, QColor(0, 90, 0)));
}

QTEST_MAIN(tst_ClockDisplayDlg)
#include "tst_ClockDisplayDlg.moc"
