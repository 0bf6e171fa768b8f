// Runs the game clock for a while under an event loop that is held up at
// random, as a modal question or a slow repaint would, and compares the time
// the clock has counted with a monotonic clock. Beside it runs a plain counter
// that adds one tick per timer firing, the way a clock that trusts its timer
// would count. The error, |counted ticks x 100 ms - elapsed ms|, is taken right
// after each firing; the last line gives the largest of the run for each.
//
//   tallix-clock-bench [--seconds N]      (N seconds of real time, default 60)

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "TimeCallback.h"

namespace {

// Errors measured right after each timer firing.
struct ErrorLog {
    double last = 0;
    double largest = 0;
    qint64 firings = 0;
    void Record(qint64 ticks, double elapsedMs)
    {
        last = std::fabs(ticks * 100.0 - elapsedMs);
        largest = std::max(largest, last);
        ++firings;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder keeps Qt from warning about a missing one.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName("tallix-clock-bench");

    QCommandLineParser parser;
    parser.setApplicationDescription("Game clock error under a blocked event loop.");
    parser.addHelpOption();
    parser.addOption({"seconds", "Seconds of real time to run (default 60).", "N", "60"});
    parser.process(app);
    bool ok = false;
    const int seconds = parser.value("seconds").toInt(&ok);
    if (!ok || seconds <= 0) {
        std::fprintf(stderr, "tallix-clock-bench: --seconds takes a whole number above 0\n");
        return 2;
    }

    ClockDisplayDlg clock(nullptr);
    ColorLabel preview;
    clock.timePreview = &preview;
    // Long enough never to run out during the run.
    clock.totalTicks = (seconds / 60 + 2) * 600;
    clock.OpenMain();

    QElapsedTimer monotonic;
    ErrorLog ours;
    ErrorLog plain;
    qint64 plainTicks = 0;
    QObject plainOwner;

    monotonic.start();
    clock.Control(CA_START);
    SetTimeCallback(&plainOwner, -100, [&] {
        ++plainTicks;
        plain.Record(plainTicks, monotonic.nsecsElapsed() / 1e6);
    });
    // The clock's tick timer: measure right after each of its firings.
    const QList<QTimer*> timers = clock.findChildren<QTimer*>();
    if (timers.size() != 1) {
        std::fprintf(stderr, "tallix-clock-bench: expected one tick timer, found %d\n", int(timers.size()));
        return 1;
    }
    QObject::connect(timers.first(), &QTimer::timeout, &clock,
                     [&] { ours.Record(clock.elapsedTicks, monotonic.nsecsElapsed() / 1e6); });

    // Hold the event loop for 50 to 400 ms (225 on average) about twice a
    // second: the next hold comes 100 to 450 ms after the end of the last.
    QRandomGenerator* random = QRandomGenerator::global();
    int blocks = 0;
    qint64 blockedMs = 0;
    std::function<void()> scheduleBlock = [&] {
        QTimer::singleShot(random->bounded(100, 451), &app, [&] {
            const int ms = random->bounded(50, 401);
            QThread::msleep(ms);
            ++blocks;
            blockedMs += ms;
            scheduleBlock();
        });
    };
    scheduleBlock();

    QTimer::singleShot(seconds * 1000, &app, [&] {
        KillTimeCallback(&plainOwner);
        clock.Control(CA_PAUSE);
        // Not quit(): that first asks every window to close, and a clock
        // window never closes on request.
        QCoreApplication::exit(0);
    });
    app.exec();

    std::printf("ran %d s; event loop held %d times, %.1f s in all\n", seconds, blocks, blockedMs / 1000.0);
    std::printf("ours:  %lld ticks, %lld firings, error after the last firing %.1f ms\n",
                qlonglong(clock.elapsedTicks), qlonglong(ours.firings), ours.last);
    std::printf("plain: %lld ticks, %lld firings, error after the last firing %.1f ms\n", qlonglong(plainTicks),
                qlonglong(plain.firings), plain.last);
    // The largest error of the run: the bound that ours must keep, and the
    // drift that plain has gathered by the end.
    const QString ratio = ours.largest > 0 ? QString::number(plain.largest / ours.largest, 'f', 1) : QString("inf");
    std::printf("clock error ms: ours=%.1f plain=%.1f ratio=%s\n", ours.largest, plain.largest, qPrintable(ratio));
    return 0;
}
