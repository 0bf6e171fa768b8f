/*
 * Drives a myApp panel opened through PanelFixture with short named events and checks the state
 * that results: the game and attack clock states, which buttons are enabled, how each clock shows
 * (counting, stopped or blinking), how many questions were asked and what the log gained. Do turns
 * an event name into the panel call, Buttons and Clocks reduce the widgets to short strings, and
 * TickUntil stands in for the timers by calling OnTick directly. Answers to the panel's questions
 * go to PromptScript before the action that asks, and PromptScript::Taken records each question
 * asked. Each test builds its own fixture and panel, so no state passes from one test to the next.
 */
#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include "PanelFixture.h"

// The match state machine: the game and attack clock tables, scores and the
// log, the locks, quitting, and the re-entrant time-ups.
class tst_myAppMatch : public QObject {
    Q_OBJECT
private slots:
    void stateTable_data();
    void stateTable();
    void buttonBindings_data();
    void buttonBindings();
    void resetRestoresMatch();
    void changeEndSwapsScores();
    void countStartRestartsFromFullLength();
    void startAfterTimeUpStopsTheBlink_data();
    void startAfterTimeUpStopsTheBlink();
    void scores_data();
    void scores();
    void logLinesByteForByte();
    void logStampIsLocalTime();
    void lockTexts_data();
    void lockTexts();
    void quit_data();
    void quit();
    void timeUpInsideStart();
    void timeUpInsidePause_data();
    void timeUpInsidePause();
    void timeUpWhileAsking_data();
    void timeUpWhileAsking();
};

namespace {

// The stamp expected at the start of each log line written by a panel opened through the fixture;
// the two log tests set the log clock themselves or bypass the fixture.
const QString Stamp = QStringLiteral("2019-06-01 14:03:19");
// The break after each log entry: a line feed and then a carriage return, in that order, as the
// byte check in logLinesByteForByte expects ("\n\r").
const QString LB = QString(QChar(10)) + QChar(13);

// Advances a clock by calling its OnTick directly, with no timer, until done() holds, giving up
// after 100000 ticks; the QVERIFY fails the test if the condition never became true.
template <class Clock>
void TickUntil(Clock* clock, const std::function<bool()>& done)
{
    for (int i = 0; i < 100000 && !done(); ++i)
        clock->OnTick();
    QVERIFY(done());
}

// Event names used by the tables: l and r pick attack clock side 1 or 2; creset goes through side
// 1; linc adds 1 to side 1 and rdec adds -1 to side 2; gameup and attackup tick until the state is
// RS_EXPIRED. Any other name fails the test.
void Do(myApp& app, const QString& ev)
{
    if (ev == "start") app.GameAction(CA_START);
    else if (ev == "pause") app.GameAction(CA_PAUSE);
    else if (ev == "resume") app.GameAction(CA_RESUME);
    else if (ev == "reset") app.GameAction(CA_RESET);
    else if (ev == "change") app.ChangeEnd();
    else if (ev == "lstart") app.AttackCountAction(1, CA_START);
    else if (ev == "lpause") app.AttackCountAction(1, CA_PAUSE);
    else if (ev == "lresume") app.AttackCountAction(1, CA_RESUME);
    else if (ev == "rstart") app.AttackCountAction(2, CA_START);
    else if (ev == "rpause") app.AttackCountAction(2, CA_PAUSE);
    else if (ev == "rresume") app.AttackCountAction(2, CA_RESUME);
    else if (ev == "creset") app.AttackCountAction(1, CA_RESET);
    else if (ev == "linc") app.AddScore(1, 1);
    else if (ev == "rdec") app.AddScore(2, -1);
    else if (ev == "gameup") TickUntil(app.clockDlg, [&app] { return app.gameState == RS_EXPIRED; });
    else if (ev == "attackup") {
        // The time-up ticks the attack clock named by countSide (1 is the left one, anything else
        // the right), so a row needs an attack clock started beforehand or it ticks an idle one.
        CounterDlg* c = app.countSide == 1 ? app.counterL : app.counterR;
        TickUntil(c, [&app] { return app.countState == RS_EXPIRED; });
    } else
        QFAIL(qPrintable("unknown event " + ev));
}

// Start, Pause, Resume, Change End / left Pause, Resume, right Pause, Resume.
QString Buttons(const myApp& a)
{
    // One character per button, '1' when enabled; for example "0100/0000" means only Pause is
    // enabled, with no attack Pause or Resume.
    auto on = [](const QPushButton& b) { return b.isEnabled() ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString() + on(a.pbStart) + on(a.pbPause) + on(a.pbResume) + on(a.pbChange) + '/' + on(a.pbLPause)
           + on(a.pbLResume) + on(a.pbRPause) + on(a.pbRResume);
}

// Counting wins over blinking; a clock doing neither reads 's'.
template <class Clock>
QChar ClockState(Clock& c)
{
    if (IsCounting(c))
        return 'r';
    return IsBlinking(c) ? 'b' : 's';
}

// Game clock, left and right attack clocks: r counting, s stopped, b blinking.
QString Clocks(myApp& a)
{
    // For example "rbs": game clock counting, left attack clock blinking, right one stopped.
    return QString() + ClockState(*a.clockDlg) + ClockState(*a.counterL) + ClockState(*a.counterR);
}

} // namespace

// Each row gives the events run first, the event under test, whether Lock Clock is ticked, the y/n
// answers queued for it, the expected gameState, countState and countSide, Buttons and Clocks, how
// many new questions it asked and what it alone added to the log. In these rows 8 follows a Start
// (and equals RS_RUNNING in resetRestoresMatch), 2 follows a time-up (RS_EXPIRED), 4 follows a
// Pause and 1 is the state at open and after Reset.
void tst_myAppMatch::stateTable_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("clocks");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("log");

    // Start and a score change are the only events in this table that write to the log.
    const QString startEntry = Stamp + " 'Left' vs 'Right' Start" + LB;
    using L = QStringList;
    // Game clock.
    QTest::newRow("idle start") << L{} << "start" << false << "" << 8 << 1 << 1 << "0100/0000" << "rss" << 0 << startEntry;
    // Start straight after a time-up behaves as Start from idle, with no Reset needed between
    // them.
    QTest::newRow("expired start") << L{"start", "gameup"} << "start" << false << "" << 8 << 1 << 1 << "0100/0000"
                                   << "rss" << 0 << startEntry;
    // Game Pause pauses a running attack clock too (count 4), so each side offers only its Resume:
    // "0010/0001".
    QTest::newRow("pause, attack running") << L{"start", "rstart"} << "pause" << false << "" << 4 << 4 << 2
                                           << "0010/0001" << "sss" << 0 << "";
    QTest::newRow("pause, attack idle") << L{"start"} << "pause" << false << "" << 4 << 1 << 1 << "0010/0000"
                                        << "sss" << 0 << "";
    // An expired attack clock is not paused by Game Pause: it keeps state 2 and keeps blinking.
    QTest::newRow("pause, attack expired") << L{"start", "lstart", "attackup"} << "pause" << false << "" << 4 << 2
                                           << 1 << "0010/0000" << "sbs" << 0 << "";
    // Game Resume does not restart an expired attack clock, yet it does restart an attack clock
    // the operator had paused (next row: count 8, both clocks counting).
    QTest::newRow("resume, attack expired") << L{"start", "lstart", "attackup", "pause"} << "resume" << false << ""
                                            << 8 << 2 << 1 << "0100/0000" << "rbs" << 0 << "";
    QTest::newRow("resume, attack paused") << L{"start", "lstart", "lpause", "pause"} << "resume" << false << "" << 8
                                           << 8 << 1 << "0100/1000" << "rrs" << 0 << "";
    QTest::newRow("resume, attack idle") << L{"start", "pause"} << "resume" << false << "" << 8 << 1 << 1
                                         << "0100/0000" << "rss" << 0 << "";
    // Reset asks only while the game is running or paused; "no" leaves both running clocks as they
    // were.
    QTest::newRow("reset idle asks nothing") << L{} << "reset" << false << "" << 1 << 1 << 1 << "1001/0000" << "sss"
                                             << 0 << "";
    QTest::newRow("reset expired asks nothing") << L{"start", "gameup"} << "reset" << false << "" << 1 << 1 << 1
                                                << "1001/0000" << "sss" << 0 << "";
    // Reset returns the count state to 1 but leaves countSide at 2.
    QTest::newRow("reset running yes") << L{"start", "rstart"} << "reset" << false << "y" << 1 << 1 << 2
                                       << "1001/0000" << "sss" << 1 << "";
    QTest::newRow("reset running no") << L{"start", "rstart"} << "reset" << false << "n" << 8 << 8 << 2
                                      << "0100/0010" << "rsr" << 1 << "";
    QTest::newRow("reset paused yes") << L{"start", "pause"} << "reset" << false << "y" << 1 << 1 << 1 << "1001/0000"
                                      << "sss" << 1 << "";
    // Change End asks while the game is idle or expired, even with an attack clock running; "yes"
    // stops that clock, "no" leaves it counting.
    QTest::newRow("change end idle yes") << L{"lstart"} << "change" << false << "y" << 1 << 1 << 1 << "1001/0000"
                                         << "sss" << 1 << "";
    QTest::newRow("change end idle no") << L{"lstart"} << "change" << false << "n" << 1 << 8 << 1 << "1001/1000"
                                        << "srs" << 1 << "";
    QTest::newRow("change end expired yes") << L{"start", "rstart", "gameup"} << "change" << false << "y" << 1 << 1
                                            << 2 << "1001/0000" << "sss" << 1 << "";
    // While the game runs or is paused, Change End is ignored: no question is asked and the queued
    // answer is not taken.
    QTest::newRow("change end running ignored") << L{"start"} << "change" << false << "y" << 8 << 1 << 1
                                                << "0100/0000" << "rss" << 0 << "";
    QTest::newRow("change end paused ignored") << L{"start", "pause"} << "change" << false << "y" << 4 << 1 << 1
                                               << "0010/0000" << "sss" << 0 << "";
    // At game time-up the attack clock keeps counting, and the idle button set (Start, Change End)
    // comes back beside the left attack Pause.
    QTest::newRow("game time-up") << L{"start", "lstart"} << "gameup" << false << "" << 2 << 8 << 1 << "1001/1000"
                                  << "brs" << 0 << "";
    // Attack clocks.
    QTest::newRow("count start left") << L{} << "lstart" << false << "" << 1 << 8 << 1 << "1001/1000" << "srs" << 0
                                      << "";
    // Only one attack clock runs at a time: starting the right one resets the left one and moves
    // countSide to 2.
    QTest::newRow("count start right resets left") << L{"lstart"} << "rstart" << false << "" << 1 << 8 << 2
                                                   << "1001/0010" << "ssr" << 0 << "";
    QTest::newRow("count pause") << L{"rstart"} << "rpause" << false << "" << 1 << 4 << 2 << "1001/0001" << "sss"
                                 << 0 << "";
    QTest::newRow("count resume") << L{"rstart", "rpause"} << "rresume" << false << "" << 1 << 8 << 2 << "1001/0010"
                                  << "ssr" << 0 << "";
    // Count Reset stops the right clock and also sets countSide back to 1.
    QTest::newRow("count reset") << L{"rstart"} << "creset" << false << "" << 1 << 1 << 1 << "1001/0000" << "sss" << 0
                                 << "";
    // An attack time-up leaves the game clock counting; only the attack clock blinks.
    QTest::newRow("attack time-up") << L{"start", "rstart"} << "attackup" << false << "" << 8 << 2 << 2
                                    << "0100/0000" << "rsb" << 0 << "";
    // A score line names the team and the game clock's text at that moment.
    QTest::newRow("score") << L{} << "linc" << false << "" << 1 << 1 << 1 << "1001/0000" << "sss" << 0
                           << Stamp + " 'Left' Score 1 on 12:00" + LB;
    // Lock Clock: the match buttons do nothing, time-ups are still handled.
    QTest::newRow("locked start") << L{} << "start" << true << "" << 1 << 1 << 1 << "1001/0000" << "sss" << 0 << "";
    QTest::newRow("locked pause") << L{"start", "lstart"} << "pause" << true << "" << 8 << 8 << 1 << "0100/1000"
                                  << "rrs" << 0 << "";
    QTest::newRow("locked reset") << L{"start"} << "reset" << true << "y" << 8 << 1 << 1 << "0100/0000" << "rss" << 0
                                  << "";
    QTest::newRow("locked change") << L{} << "change" << true << "y" << 1 << 1 << 1 << "1001/0000" << "sss" << 0
                                   << "";
    QTest::newRow("locked count start") << L{"lstart"} << "rstart" << true << "" << 1 << 8 << 1 << "1001/1000"
                                        << "srs" << 0 << "";
    QTest::newRow("locked count reset") << L{"rstart"} << "creset" << true << "" << 1 << 8 << 2 << "1001/0010"
                                        << "ssr" << 0 << "";
    QTest::newRow("locked score") << L{} << "linc" << true << "" << 1 << 1 << 1 << "1001/0000" << "sss" << 0 << "";
    QTest::newRow("locked game time-up") << L{"start"} << "gameup" << true << "" << 2 << 1 << 1 << "1001/0000"
                                         << "bss" << 0 << "";
    QTest::newRow("locked attack time-up") << L{"lstart"} << "attackup" << true << "" << 1 << 2 << 1 << "1001/0000"
                                           << "sbs" << 0 << "";
}

// The events before the one under test run unlocked; the lock is set only after them, so it
// applies to the tested event alone.
void tst_myAppMatch::stateTable()
{
    QFETCH(QStringList, before);
    QFETCH(QString, event);
    QFETCH(bool, locked);
    QFETCH(QString, answers);
    QFETCH(int, game);
    QFETCH(int, count);
    QFETCH(int, side);
    QFETCH(QString, buttons);
    QFETCH(QString, clocks);
    QFETCH(int, questions);
    QFETCH(QString, log);

    PanelFixture fx;
    auto app = fx.Open();
    for (const QString& ev : before) {
        // Change End asks when it applies, so each change in the setup gets a "yes" queued ahead
        // of it.
        if (ev == "change")
            PromptScript::QueueAnswer(true);
        Do(*app, ev);
    }
    // Snapshots of the question count, the log and teamASide, so only what the tested event adds
    // is compared.
    const qsizetype asked = PromptScript::Taken().size();
    const QString logBefore = app->logWindow->GetLog();
    const int teamASide = app->teamASide;
    app->optLockCtrl.setChecked(locked);
    for (QChar a : answers)
        PromptScript::QueueAnswer(a == 'y');

    Do(*app, event);

    QCOMPARE(app->gameState, game);
    QCOMPARE(app->countState, count);
    QCOMPARE(app->countSide, side);
    QCOMPARE(Buttons(*app), buttons);
    QCOMPARE(Clocks(*app), clocks);
    QCOMPARE(PromptScript::Taken().size() - asked, qsizetype(questions));
    QCOMPARE(app->logWindow->GetLog().mid(logBefore.size()), log);
    // Sides are 1 and 2, so 3 - side swaps them; the side changes only when Change End asked and
    // was answered "yes".
    const bool changed = event == "change" && questions == 1 && answers == "y";
    QCOMPARE(app->teamASide, changed ? 3 - teamASide : teamASide);
    // Start, Reset, Count Start and Count Reset are never disabled by the count.
    QVERIFY(app->pbLCount.isEnabled() && app->pbRCount.isEnabled() && app->pbCountReset.isEnabled());
    QVERIFY(app->pbReset.isEnabled());
}

// Each row clicks a button found by its object name, after setup events that make it enabled, and
// expects "game/count/side/scoreLeft/scoreRight". pbLDec at 0 gives -1: scores are allowed below
// zero.
void tst_myAppMatch::buttonBindings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("expected");
    using L = QStringList;
    // expected: game/count/side/scoreLeft/scoreRight
    QTest::newRow("pbStart") << "pbStart" << L{} << "8/1/1/0/0";
    QTest::newRow("pbPause") << "pbPause" << L{"start"} << "4/1/1/0/0";
    QTest::newRow("pbResume") << "pbResume" << L{"start", "pause"} << "8/1/1/0/0";
    // After a time-up, Reset asks nothing, so no answer is queued; the left goal scored before it
    // is cleared.
    QTest::newRow("pbReset") << "pbReset" << L{"start", "gameup", "linc"} << "1/1/1/0/0";
    QTest::newRow("pbLInc") << "pbLInc" << L{} << "1/1/1/1/0";
    QTest::newRow("pbLDec") << "pbLDec" << L{} << "1/1/1/-1/0";
    QTest::newRow("pbRInc") << "pbRInc" << L{} << "1/1/1/0/1";
    QTest::newRow("pbRDec") << "pbRDec" << L{} << "1/1/1/0/-1";
    QTest::newRow("pbLCount") << "pbLCount" << L{"rstart"} << "1/8/1/0/0";
    QTest::newRow("pbRCount") << "pbRCount" << L{} << "1/8/2/0/0";
    QTest::newRow("pbLPause") << "pbLPause" << L{"lstart"} << "1/4/1/0/0";
    QTest::newRow("pbRPause") << "pbRPause" << L{"rstart"} << "1/4/2/0/0";
    QTest::newRow("pbLResume") << "pbLResume" << L{"lstart", "lpause"} << "1/8/1/0/0";
    QTest::newRow("pbRResume") << "pbRResume" << L{"rstart", "rpause"} << "1/8/2/0/0";
    // Count Reset after the right clock puts countSide back on the left end (1).
    QTest::newRow("pbCountReset left end") << "pbCountReset" << L{"rstart"} << "1/1/1/0/0";
}

void tst_myAppMatch::buttonBindings()
{
    QFETCH(QString, button);
    QFETCH(QStringList, before);
    QFETCH(QString, expected);
    PanelFixture fx;
    auto app = fx.Open();
    for (const QString& ev : before)
        Do(*app, ev);
    // findChild finds the button by its objectName; the enabled check matters because click() on a
    // disabled button does nothing, which would make the row pass or fail for the wrong reason.
    auto* b = app->findChild<QPushButton*>(button);
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->click();
    const QString got = QString("%1/%2/%3/%4/%5")
                            .arg(app->gameState)
                            .arg(app->countState)
                            .arg(app->countSide)
                            .arg(app->scoreLeft)
                            .arg(app->scoreRight);
    QCOMPARE(got, expected);
}

// Reset with "yes" restores the default match: scores 0, names "Left", "" and "Right", and the
// clock at 12:00. The check covers the scoreboard, the attack clock window, the panel's preview
// labels (cl...) and teamAName. ApplySetting copies the edited name fields into the match.
void tst_myAppMatch::resetRestoresMatch()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->nameL1.setText("Dragons");
    app->nameL2.setText("Red");
    app->nameR1.setText("Lions");
    app->ApplySetting(TeamAName);
    app->ApplySetting(TeamBName);
    Do(*app, "start");
    Do(*app, "linc");
    Do(*app, "rdec");
    PromptScript::QueueAnswer(true);
    Do(*app, "reset");
    QCOMPARE(app->scoreLeft, 0);
    QCOMPARE(app->scoreRight, 0);
    QCOMPARE(app->scoreBoard->lblScoreL.GetText(), QString("0"));
    QCOMPARE(app->clScoreR.GetText(), QString("0"));
    QCOMPARE(app->nameL1.text(), QString("Left"));
    QCOMPARE(app->nameL2.text(), QString(""));
    QCOMPARE(app->nameR1.text(), QString("Right"));
    QCOMPARE(app->scoreBoard->lblNameL.GetText(), QString("Left"));
    QCOMPARE(app->counterR->lblName.GetText(), QString("Right"));
    QCOMPARE(app->teamAName, QString("Left"));
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("12:00"));
    QCOMPARE(app->clClock.GetText(), QString("12:00"));

    // No keeps clocks, scores and names.
    app->nameL1.setText("Dragons");
    app->ApplySetting(TeamAName);
    Do(*app, "start");
    Do(*app, "linc");
    PromptScript::QueueAnswer(false);
    Do(*app, "reset");
    QCOMPARE(app->scoreLeft, 1);
    QCOMPARE(app->teamAName, QString("Dragons"));
    QCOMPARE(app->gameState, int(RS_RUNNING));
    QCOMPARE(PromptScript::Taken().last().text, QString("Are you sure you want to Reset this Game?"));
}

// Two left goals and one right minus make 2 and -1; Change End swaps the scores, the names on the
// scoreboard, the attack clocks and the panel previews, and sets teamASide to 2.
void tst_myAppMatch::changeEndSwapsScores()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->nameL1.setText("Dragons");
    app->nameR1.setText("Lions");
    app->ApplySetting(TeamAName);
    app->ApplySetting(TeamBName);
    Do(*app, "linc");
    Do(*app, "linc");
    Do(*app, "rdec");
    const QString logBefore = app->logWindow->GetLog();
    PromptScript::QueueAnswer(true);
    Do(*app, "change");
    QCOMPARE(PromptScript::Taken().last().text, QString("Are you sure you want to change end?"));
    QCOMPARE(app->teamASide, 2);
    QCOMPARE(app->scoreLeft, -1);
    QCOMPARE(app->scoreRight, 2);
    QCOMPARE(app->scoreBoard->lblScoreL.GetText(), QString("-1"));
    QCOMPARE(app->scoreBoard->lblScoreR.GetText(), QString("2"));
    QCOMPARE(app->clScoreR.GetText(), QString("2"));
    QCOMPARE(app->scoreBoard->lblNameL.GetText(), QString("Lions"));
    QCOMPARE(app->scoreBoard->lblNameR.GetText(), QString("Dragons"));
    QCOMPARE(app->counterL->lblName.GetText(), QString("Lions"));
    QCOMPARE(app->clAttackR.GetText(), QString("Dragons"));
    // No entry for a change of ends.
    QCOMPARE(app->logWindow->GetLog(), logBefore);
    // A goal at the left end now belongs to team B.
    Do(*app, "linc");
    // A goal is credited by the end where it is scored: after the swap the left end is Lions'.
    QCOMPARE(app->logWindow->GetLog().mid(logBefore.size()), Stamp + " 'Lions' Score 1 on 12:00" + LB);
    // Back again.
    PromptScript::QueueAnswer(true);
    Do(*app, "change");
    QCOMPARE(app->teamASide, 1);
    QCOMPARE(app->scoreBoard->lblNameL.GetText(), QString("Dragons"));
    // Swapping back puts team A's 2 on the left again; the later left goal, which became -1 + 1 on
    // team B's score, goes back to the right.
    QCOMPARE(app->scoreLeft, 2);
}

// Start on a running attack clock restarts it at full length instead of carrying on: after 25
// ticks it shows 57, and a second Start sets elapsedTicks back to 0 and shows 60 in the window and
// in the panel preview.
void tst_myAppMatch::countStartRestartsFromFullLength()
{
    PanelFixture fx;
    auto app = fx.Open();
    Do(*app, "lstart");
    for (int i = 0; i < 25; ++i)
        app->counterL->OnTick();
    QCOMPARE(app->counterL->lblCount.GetText(), QString("57"));
    Do(*app, "lstart");
    QCOMPARE(app->counterL->elapsedTicks, 0);
    QCOMPARE(app->counterL->lblCount.GetText(), QString("60"));
    QCOMPARE(app->clCountL.GetText(), QString("60"));
}

// Each row names the clock, its Start and Pause events and the text it shows at full length.
void tst_myAppMatch::startAfterTimeUpStopsTheBlink_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QString>("fullText");
    QTest::newRow("game clock") << "game" << "start" << "pause" << "12:00";
    QTest::newRow("left attack clock") << "left" << "lstart" << "lpause" << "60";
    QTest::newRow("right attack clock") << "right" << "rstart" << "rpause" << "60";
}

// Start after a time-up, with no Reset between: the blink stops with the
// blinking label and its preview shown, and only the tick runs, so that a
// Pause cannot freeze them hidden.
void tst_myAppMatch::startAfterTimeUpStopsTheBlink()
{
    QFETCH(QString, clock);
    QFETCH(QString, start);
    QFETCH(QString, pause);
    QFETCH(QString, fullText);
    PanelFixture fx;
    auto app = fx.Open();
    QObject* window = nullptr;
    ColorLabel* display = nullptr;
    ColorLabel* blinking = nullptr;
    ColorLabel* blinkingPreview = nullptr;
    std::function<void()> blinkStep;
    // The game clock blinks its time label; an attack clock blinks its name label, while the count
    // label is the one that shows the restarted value.
    if (clock == "game") {
        ClockDisplayDlg* c = app->clockDlg;
        window = c;
        display = &c->lblTime;
        blinking = &c->lblTime;
        blinkingPreview = c->timePreview;
        blinkStep = [c] { c->OnBlink(); };
    } else {
        CounterDlg* c = clock == "left" ? app->counterL : app->counterR;
        window = c;
        display = &c->lblCount;
        blinking = &c->lblName;
        blinkingPreview = c->namePreview;
        blinkStep = [c] { c->OnBlink(); };
    }
    QVERIFY(blinkingPreview);

    Do(*app, start);
    Do(*app, clock == "game" ? "gameup" : "attackup");
    // After time-up exactly one timed callback is set on the window, with a different delay from
    // the lone tick checked after the restart.
    QCOMPARE(TimeCallbackDelays(window, 0), QList<int>{-250});
    blinkStep(); // the first step hides
    QVERIFY(blinking->isHidden() && blinkingPreview->isHidden());

    // Start with no Reset in between; the blink callback is replaced by the tick alone, and both
    // hidden labels are shown again.
    Do(*app, start);
    QCOMPARE(TimeCallbackDelays(window, 0), QList<int>{-100}); // the tick alone
    QVERIFY(!blinking->isHidden());
    QVERIFY(!blinkingPreview->isHidden());
    QCOMPARE(display->GetText(), fullText);

    Do(*app, pause);
    // Pause removes every timed callback, so whatever visibility the labels have now is kept; this
    // is why they had to be shown again at Start.
    QCOMPARE(CountTimeCallbacks(window, 0), 0);
    QVERIFY(!blinking->isHidden());
    QVERIFY(!blinkingPreview->isHidden());
}

// A delta of 0 still redraws both score labels but writes no log line; a minus at 0 goes to -1 and
// is logged.
void tst_myAppMatch::scores_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("log");
    QTest::newRow("minus at 0") << 1 << -1 << "-1" << Stamp + " 'Left' Score -1 on 12:00" + LB;
    QTest::newRow("plus right") << 2 << 1 << "1" << Stamp + " 'Right' Score 1 on 12:00" + LB;
    QTest::newRow("zero redraws without log") << 1 << 0 << "0" << "";
}

void tst_myAppMatch::scores()
{
    QFETCH(int, side);
    QFETCH(int, delta);
    QFETCH(QString, shown);
    QFETCH(QString, log);
    PanelFixture fx;
    auto app = fx.Open();
    app->AddScore(side, delta);
    // The score appears in two places, the scoreboard and the panel preview, and both must match.
    QCOMPARE((side == 1 ? app->scoreBoard->lblScoreL : app->scoreBoard->lblScoreR).GetText(), shown);
    QCOMPARE((side == 1 ? app->clScoreL : app->clScoreR).GetText(), shown);
    QCOMPARE(app->logWindow->GetLog(), log);
}

// The log clock is swapped before each logged event, so each line has its own stamp. Team B's name
// is its two name fields joined by LB, and the Start line names team A first even after Change
// End. 790 ticks take 79 s off 12:00, leaving 10:41 (ten ticks to a second), and after the swap
// the left goal belongs to team B.
void tst_myAppMatch::logLinesByteForByte()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->logClock = [] { return Time(2019, 6, 1, 14, 0, 0); };
    app->nameL1.setText("Dragons");
    app->nameR1.setText("Lions");
    app->nameR2.setText("Caps");
    app->ApplySetting(TeamAName);
    app->ApplySetting(TeamBName);
    PromptScript::QueueAnswer(true);
    Do(*app, "change");
    Do(*app, "start");
    for (int i = 0; i < 10 * 79; ++i)
        app->clockDlg->OnTick();
    QCOMPARE(app->clClock.GetText(), QString("10:41"));
    app->logClock = [] { return Time(2019, 6, 1, 14, 3, 19); };
    Do(*app, "linc");
    const QByteArray expected = "2019-06-01 14:00:00 'Dragons' vs 'Lions\n\rCaps' Start\n\r"
                                "2019-06-01 14:03:19 'Lions\n\rCaps' Score 1 on 10:41\n\r";
    QCOMPARE(app->logWindow->GetLog().toUtf8(), expected);
}

// The panel's own clock, not the fixture's: the stamp is the local time of
// the start, to the second. Run away from UTC (TZ), a UTC stamp is hours off.
void tst_myAppMatch::logStampIsLocalTime()
{
    const QByteArray tz = qgetenv("TZ");
    // An unset TZ is accepted; a set one must be known to the time zone data, or the check below
    // would run at UTC without showing it.
    if (!tz.isEmpty())
        QVERIFY2(QTimeZone(tz).isValid(), "no time zone data for TZ: the stamps would be checked at UTC");
    PanelFixture fx;
    // Built directly with OpenMain and Setup rather than fx.Open, so the panel's own log clock is
    // used.
    myApp app;
    app.OpenMain();
    app.Setup();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString before = QDateTime::currentDateTime().toString(format);
    app.GameAction(CA_START);
    const QString after = QDateTime::currentDateTime().toString(format);
    const QString log = app.logWindow->GetLog();
    // The format string has the same length as the text it produces, 19 characters, because every
    // field is fixed width, so its size cuts the stamp off exactly.
    const QString stamp = log.left(format.size());
    QCOMPARE(log.mid(stamp.size()), " 'Left' vs 'Right' Start" + LB);
    // Fixed-width texts: their order is the order of the times.
    QVERIFY2(before <= stamp && stamp <= after, qPrintable(before + " / " + stamp + " / " + after));
}

// The lock lines are appended to the about text; Settings alone ends with "\n", Clock alone does
// not, and both together are separated by a blank line.
void tst_myAppMatch::lockTexts_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QString>("text");
    const QString about = "Tallix V2.1 - Scoreboard and Match Clock\nOperator control panel\n";
    QTest::newRow("none") << false << false << about;
    QTest::newRow("settings") << true << false << about + "\nSettings has been LOCKED!\n";
    QTest::newRow("clock") << false << true << about + "\nClock has been LOCKED!";
    QTest::newRow("both") << true << true << about + "\nSettings has been LOCKED!\n\nClock has been LOCKED!";
}

// Lock Settings disables only the settings controls, never its own checkbox or the match buttons.
void tst_myAppMatch::lockTexts()
{
    QFETCH(bool, settings);
    QFETCH(bool, clock);
    QFETCH(QString, text);
    PanelFixture fx;
    auto app = fx.Open();
    // The operator toggles; Lock Settings starts ticked.
    if (!settings)
        app->optLockPref.click();
    if (clock)
        app->optLockCtrl.click();
    QCOMPARE(app->about.toPlainText(), text);
    QCOMPARE(app->duration.isEnabled(), !settings);
    QCOMPARE(app->sizeScore.isEnabled(), !settings);
    QCOMPARE(app->nameR2.isEnabled(), !settings);
    // Lock Clock never disables anything.
    QVERIFY(app->pbStart.isEnabled());
    QVERIFY(app->pbLInc.isEnabled());
    QVERIFY(app->optLockPref.isEnabled());
}

// A running or paused game asks a second question after the first "yes"; an idle, expired or
// locked panel asks only one. "lock" is handled by quit() itself, not by Do.
void tst_myAppMatch::quit_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("quits");
    using L = QStringList;
    QTest::newRow("idle yes") << L{} << "y" << 1 << true;
    QTest::newRow("idle no") << L{} << "n" << 1 << false;
    QTest::newRow("expired yes") << L{"start", "gameup"} << "y" << 1 << true;
    QTest::newRow("running yes yes") << L{"start"} << "yy" << 2 << true;
    QTest::newRow("running yes no") << L{"start"} << "yn" << 2 << false;
    QTest::newRow("running no") << L{"start"} << "n" << 1 << false;
    QTest::newRow("paused yes yes") << L{"start", "pause"} << "yy" << 2 << true;
    QTest::newRow("locked yes") << L{"lock"} << "y" << 1 << true;
}

void tst_myAppMatch::quit()
{
    QFETCH(QStringList, before);
    QFETCH(QString, answers);
    QFETCH(int, questions);
    QFETCH(bool, quits);
    PanelFixture fx;
    auto app = fx.Open();
    for (const QString& ev : before) {
        // Ticks Lock Clock and clicks Lock Settings off and on again, ending in its starting
        // ticked state; with the clock locked, quitting still asks only once.
        if (ev == "lock") {
            app->optLockCtrl.click();
            app->optLockPref.click();
            app->optLockPref.click();
        } else {
            Do(*app, ev);
        }
    }
    for (QChar a : answers)
        PromptScript::QueueAnswer(a == 'y');
    app->Close();

    // Each record keeps the text passed in and the text shown; the '&' in the second question is
    // shown as a line break.
    const QList<PromptRecord> taken = PromptScript::Taken();
    QCOMPARE(taken.size(), questions);
    QCOMPARE(taken.at(0).text, QString("Are you sure you want to quit this application?"));
    if (questions == 2) {
        QCOMPARE(taken.at(1).text, QString("Game is running!&Are you sure you want to quit this application?"));
        QCOMPARE(taken.at(1).shown, QString("Game is running!\nAre you sure you want to quit this application?"));
    }
    // Only a completed quit writes the config file, hides the panel and its five windows, and
    // empties the window ids.
    QCOMPARE(QFile::exists(fx.ConfigPath()), quits);
    QCOMPARE(app->isVisible(), !quits);
    QCOMPARE(app->appContext.windowIds.isEmpty(), quits);
    for (QWidget* w : {static_cast<QWidget*>(app->scoreBoard), static_cast<QWidget*>(app->clockDlg),
                       static_cast<QWidget*>(app->counterL), static_cast<QWidget*>(app->counterR),
                       static_cast<QWidget*>(app->logWindow)})
        QCOMPARE(w->isVisible(), !quits);
}

// With both lengths set to 0, the game clock reaches time-up from inside Start. Start still
// completes with the running buttons and the Start log line, and only the next tick brings the
// expired button set.
void tst_myAppMatch::timeUpInsideStart()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->duration.setValue(0);
    app->attack.setValue(0);
    app->ApplySetting(Durations);

    // The game clock reports time-up from inside Start; Start goes on.
    Do(*app, "start");
    QCOMPARE(app->gameState, int(RS_EXPIRED));
    QCOMPARE(Buttons(*app), QString("0100/0000"));
    QCOMPARE(app->logWindow->GetLog(), Stamp + " 'Left' vs 'Right' Start" + LB);
    // Its next tick reports again and leaves the expired buttons.
    app->clockDlg->OnTick();
    QCOMPARE(app->gameState, int(RS_EXPIRED));
    QCOMPARE(Buttons(*app), QString("1001/0000"));

    // An attack clock of length 0 starts counting and expires on its first tick.
    Do(*app, "rstart");
    QCOMPARE(app->countState, int(RS_RUNNING));
    QCOMPARE(Buttons(*app), QString("1001/0010"));
    app->counterR->OnTick();
    QCOMPARE(app->countState, int(RS_EXPIRED));
    QCOMPARE(Buttons(*app), QString("1001/0000"));
}

// Lengths are in ticks; the pacers read a fake clock, so jumping it ahead makes the ticks that
// fell due run when Pause comes. Row 1: the game ends while the attack clock is paused with it,
// which leaves left Resume enabled; rows 2 and 3: the attack clock ends and blinks while the game
// pauses or stays idle.
void tst_myAppMatch::timeUpInsidePause_data()
{
    QTest::addColumn<int>("gameTotal");
    QTest::addColumn<int>("attackTotal");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("clocks");
    using L = QStringList;
    // The ticks due when Pause comes run the time out: the time-up stands.
    QTest::newRow("game runs out, attack paused") << 50 << 600 << L{"start", "lstart"} << "pause" << 2 << 4
                                                  << "1001/0100" << "bss";
    QTest::newRow("attack runs out on Game Pause") << 7200 << 50 << L{"start", "lstart"} << "pause" << 4 << 2
                                                   << "0010/0000" << "sbs";
    QTest::newRow("attack runs out on Count Pause") << 7200 << 50 << L{"rstart"} << "rpause" << 1 << 2
                                                    << "1001/0000" << "ssb";
}

void tst_myAppMatch::timeUpInsidePause()
{
    QFETCH(int, gameTotal);
    QFETCH(int, attackTotal);
    QFETCH(QStringList, before);
    QFETCH(QString, event);
    QFETCH(int, game);
    QFETCH(int, count);
    QFETCH(QString, buttons);
    QFETCH(QString, clocks);
    PanelFixture fx;
    auto app = fx.Open();
    qint64 now = 0;
    // Every pacer reads the local now; the lambda captures it by reference, so the one assignment
    // below moves all three clocks.
    for (TickPacer* p : {&app->clockDlg->tickPacer, &app->counterL->tickPacer, &app->counterR->tickPacer})
        p->SetClockForTest([&now] { return now; });
    app->clockDlg->totalTicks = gameTotal;
    app->counterL->totalTicks = attackTotal;
    app->counterR->totalTicks = attackTotal;
    for (const QString& ev : before)
        Do(*app, ev);
    // No firing came for 10 s.
    now = 10000;
    Do(*app, event);
    QCOMPARE(app->gameState, game);
    QCOMPARE(app->countState, count);
    QCOMPARE(Buttons(*app), buttons);
    QCOMPARE(Clocks(*app), clocks);
}

// WhileAsking runs the game time-up while the question is open. The state was tested before
// asking: Reset "yes" still resets; "no" leaves the game expired and the left attack clock
// counting; quit asks no second, game-running question.
void tst_myAppMatch::timeUpWhileAsking_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("questions");
    // The state is tested before the question, not again after the answer.
    QTest::newRow("reset yes") << "reset" << "y" << 1 << "1001/0000" << 1;
    QTest::newRow("reset no") << "reset" << "n" << 2 << "1001/1000" << 1;
    // The game ran out while the first question was open: no second question.
    QTest::newRow("quit") << "quit" << "y" << 2 << "1001/1000" << 1;
}

void tst_myAppMatch::timeUpWhileAsking()
{
    QFETCH(QString, event);
    QFETCH(QString, answers);
    QFETCH(int, game);
    QFETCH(QString, buttons);
    QFETCH(int, questions);
    PanelFixture fx;
    auto app = fx.Open();
    Do(*app, "start");
    Do(*app, "lstart");
    myApp* a = app.get();
    // The callback holds the raw panel pointer; the panel is owned by app and outlives the call.
    PromptScript::WhileAsking([a] { Do(*a, "gameup"); });
    for (QChar c : answers)
        PromptScript::QueueAnswer(c == 'y');
    if (event == "quit")
        app->Close();
    else
        Do(*app, event);
    QCOMPARE(app->gameState, game);
    QCOMPARE(Buttons(*app), buttons);
    QCOMPARE(PromptScript::Taken().size(), qsizetype(questions));
}

QTEST_MAIN(tst_myAppMatch)
#include "tst_myAppMatch.moc"
