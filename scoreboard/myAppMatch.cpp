// The match logic of the control panel: game and attack clocks, scores,
// change of ends, time-ups, the two locks and quitting.
#include "myApp.h"

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "CounterDlg.h"
#include "DateText.h"
#include "FormatText.h"
#include "Prompt.h"
#include "ScoreBoard.h"
#include "Translation.h"
#include "logDlg.h"

bool myApp::IsClockLocked() const
{
    return optLockCtrl.isChecked();
}

bool myApp::IsGameRunning() const
{
    // Only running and paused count, so idle and expired games let ChangeEnd run and Reset skip
    // its prompt.
    return gameState == RS_PAUSED || gameState == RS_RUNNING;
}

QString myApp::TimeStamp() const
{
    // An empty logClock falls back to the system time.
    return SqlDateTimeText(logClock ? logClock() : GetSysTime());
}

void myApp::AppendLog(const QString& entry)
{
    // Entries are dropped while no logger window exists.
    if (logWindow)
        logWindow->AddLog(entry);
}

void myApp::SetCountButtons(int side, bool pause, bool resume)
{
    if (side == END_LEFT) {
        pbLPause.setEnabled(pause);
        pbLResume.setEnabled(resume);
    } else {
        pbRPause.setEnabled(pause);
        pbRResume.setEnabled(resume);
    }
}

void myApp::GameAction(int action)
{
    // With the clock lock on, every game action does nothing.
    if (IsClockLocked())
        return;
    switch (action) {
    case CA_START:
        // The state is set before Control, so a time-up inside the call can replace it with
        // RS_EXPIRED through OnExpired.
        gameState = RS_RUNNING;
        // A zero duration reports time-up from inside Start; the buttons and
        // the log entry below still follow.
        clockDlg->Control(CA_START);
        pbStart.setEnabled(false);
        pbPause.setEnabled(true);
        pbResume.setEnabled(false);
        pbChange.setEnabled(false);
        // The entry names team A first, for example "<stamp> 'Left' vs 'Right' Start" followed by
        // the line break.
        AppendLog(TimeStamp() + QStringLiteral(" '") + teamAName + QStringLiteral("' vs '") + teamBName
                  + QStringLiteral("' Start") + LineBreak());
        break;
    case CA_PAUSE:
        gameState = RS_PAUSED;
        // The clock first counts the ticks due, which may run its time out:
        // then the time-up has set the state and the buttons.
        clockDlg->Control(CA_PAUSE);
        // The attack count follows the game clock only when it is in the matching state, running
        // here and paused on resume.
        if (countState == RS_RUNNING)
            AttackCountAction(countSide, CA_PAUSE);
        if (gameState == RS_EXPIRED)
            break;
        pbPause.setEnabled(false);
        pbResume.setEnabled(true);
        break;
    case CA_RESUME:
        gameState = RS_RUNNING;
        clockDlg->Control(CA_RESUME);
        if (countState == RS_PAUSED)
            AttackCountAction(countSide, CA_RESUME);
        pbPause.setEnabled(true);
        pbResume.setEnabled(false);
        break;
    case CA_RESET:
        // Only a running or paused game asks first; an idle or expired game resets at once.
        if (IsGameRunning() && !PromptYesNo(t_("Are you sure you want to Reset this Game?")))
            return;
        gameState = RS_IDLE;
        clockDlg->Control(CA_RESET);
        // The CA_RESET branch resets both counters, so countSide only keeps the stored side here.
        AttackCountAction(countSide, CA_RESET);
        pbStart.setEnabled(true);
        pbPause.setEnabled(false);
        pbResume.setEnabled(false);
        pbChange.setEnabled(true);
        scoreLeft = 0;
        scoreRight = 0;
        // A delta of 0 rewrites both score displays without a log entry.
        AddScore(END_LEFT, 0);
        AddScore(END_RIGHT, 0);
        // Values set by the program: no edit handler runs.
        nameL1.setText(QStringLiteral("Left"));
        nameL2.setText(QString());
        nameR1.setText(QStringLiteral("Right"));
        nameR2.setText(QString());
        // Reapplying these groups carries the reset names and the count fonts to the board,
        // counters and previews.
        for (int group : {TeamAName, TeamBName, CountAFont, CountBFont})
            ApplySetting(group);
        break;
    default:
        break;
    }
}

void myApp::AttackCountAction(int side, int action)
{
    if (IsClockLocked())
        return;
    // countSide records the side last acted on; GameAction's pause and resume and OnExpired use
    // it.
    countSide = side;
    CounterDlg* here = side == END_LEFT ? counterL : counterR;
    CounterDlg* other = side == END_LEFT ? counterR : counterL;
    const int otherSide = side == END_LEFT ? END_RIGHT : END_LEFT;
    switch (action) {
    case CA_START:
        // Starting one side resets the other and disables its buttons.
        other->Control(CA_RESET);
        here->Control(CA_START);
        SetCountButtons(side, true, false);
        SetCountButtons(otherSide, false, false);
        // Time-up inside Start (a zero count) is overruled here and
        // reported again at the clock's next tick.
        countState = RS_RUNNING;
        break;
    case CA_PAUSE:
        // The state is set before Control so that a time-up inside the pause can replace it with
        // RS_EXPIRED.
        countState = RS_PAUSED;
        // As with the game clock, a time-up inside the pause stands.
        here->Control(CA_PAUSE);
        if (countState == RS_EXPIRED)
            break;
        SetCountButtons(side, false, true);
        break;
    case CA_RESUME:
        here->Control(CA_RESUME);
        SetCountButtons(side, true, false);
        countState = RS_RUNNING;
        break;
    case CA_RESET:
        counterL->Control(CA_RESET);
        counterR->Control(CA_RESET);
        countState = RS_IDLE;
        SetCountButtons(END_LEFT, false, false);
        SetCountButtons(END_RIGHT, false, false);
        break;
    default:
        break;
    }
}

void myApp::AddScore(int side, int delta)
{
    if (IsClockLocked())
        return;
    const bool left = side == END_LEFT;
    int& score = left ? scoreLeft : scoreRight;
    score += delta;
    const QString text = QString::number(score);
    (left ? scoreBoard->lblScoreL : scoreBoard->lblScoreR).SetText(text);
    (left ? clScoreL : clScoreR).SetText(text);
    if (delta == 0)
        return;
    // For example, a right-side score with team A on the left gives false, so the entry names team
    // B.
    const bool teamAHere = left == (teamASide == END_LEFT);
    const QString& name = teamAHere ? teamAName : teamBName;
    AppendLog(TimeStamp() + QStringLiteral(" '") + name + QStringLiteral("' Score ") + QString::number(delta)
              + QStringLiteral(" on ") + clClock.GetText() + LineBreak());
}

void myApp::ChangeEnd()
{
    // Ends change only while no game is running or paused, the clock is unlocked and the operator
    // confirms.
    if (IsGameRunning())
        return;
    if (IsClockLocked())
        return;
    if (!PromptYesNo(t_("Are you sure you want to change end?")))
        return;
    std::swap(scoreLeft, scoreRight);
    teamASide = teamASide == END_LEFT ? END_RIGHT : END_LEFT;
    // Each group from TeamAName to Durations is reapplied with the new teamASide, which moves
    // names and fonts to the other side and resets the clock texts.
    for (int group = TeamAName; group <= Durations; ++group)
        ApplySetting(group);
    // The swapped scores are written to the displays without a log entry.
    AddScore(END_LEFT, 0);
    AddScore(END_RIGHT, 0);
    gameState = RS_IDLE;
    clockDlg->Control(CA_RESET);
    counterL->Control(CA_RESET);
    counterR->Control(CA_RESET);
    countState = RS_IDLE;
    SetCountButtons(END_LEFT, false, false);
    SetCountButtons(END_RIGHT, false, false);
}

void myApp::OnExpired(int which)
{
    // 1 means the game clock; any other value is taken as the attack count on countSide.
    if (which == 1) {
        gameState = RS_EXPIRED;
        pbStart.setEnabled(true);
        pbPause.setEnabled(false);
        pbResume.setEnabled(false);
        pbChange.setEnabled(true);
    } else {
        countState = RS_EXPIRED;
        SetCountButtons(countSide, false, false);
    }
}

void myApp::OnLock(int which)
{
    const bool settingsLocked = optLockPref.isChecked();
    // Only the settings lock enables or disables the controls; both locks rebuild the information
    // text from the current state of both boxes.
    if (which == 1) {
        QWidget* const settings[] = {&duration,   &attack,     &nameL1,     &nameL2,     &nameR1,    &nameR2,
                                     &idleColor,  &runColor,   &pauseColor, &bgColor,    &fontNameL, &fontNameR,
                                     &fontCountL, &fontCountR, &fontClock,  &fontAttack, &fontScore, &sizeNameL,
                                     &sizeNameR,  &sizeCountL, &sizeCountR, &sizeClock,  &sizeAttack, &sizeScore};
        for (QWidget* w : settings)
            w->setEnabled(!settingsLocked);
    }
    const QString lb = LineBreak();
    QString text = FormatS(t_(AboutText), {lb, lb});
    if (settingsLocked)
        text += FormatS(t_("%sSettings has been LOCKED!%s"), {lb, lb});
    if (optLockCtrl.isChecked())
        text += FormatS(t_("%sClock has been LOCKED!"), {lb});
    // The editor would turn each CR into a paragraph of its own.
    about.setPlainText(text.remove(QLatin1Char('\r')));
}

void myApp::Close()
{
    if (!PromptYesNo(t_("Are you sure you want to quit this application?")))
        return;
    // A running or paused game asks a second time.
    if (IsGameRunning() && !PromptYesNo(t_("Game is running!&Are you sure you want to quit this application?")))
        return;
    // The secondary windows close and the settings are stored before the panel itself closes.
    appContext.CloseAllWindows();
    StoreSettings();
    TopWindow::Close();
}
