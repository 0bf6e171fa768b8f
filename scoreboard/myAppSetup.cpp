// Set-up of the control panel: runs once, after the panel has been opened.
#include "myApp.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSignalBlocker>

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "CounterDlg.h"
#include "DateText.h"
#include "ScoreBoard.h"
#include "Translation.h"
#include "logDlg.h"

void myApp::Setup()
{
    // Resets play state to idle with team A on the left and both scores zero before any control is
    // bound or any setting is shown.
    teamASide = END_LEFT;
    gameState = RS_IDLE;
    countState = RS_IDLE;
    countSide = END_LEFT;
    scoreLeft = 0;
    scoreRight = 0;

    // Binding comes first, so the signals that follow an operator change are connected before the
    // steps below fill the controls with their signals blocked.
    BindSettingControls();
    FillFaceLists();
    // The range must be set before ShowSettings: a QSlider starts at 0..99 and would clamp a
    // stored size of 1500 to 99. The blocker stops the clamp from raising valueChanged, which
    // would already call ApplySetting.
    for (QSlider* s : SizeSliders()) {
        const QSignalBlocker block(s);
        s->setRange(40, 1500);
    }

    // Name lines are values, not texts to translate.
    nameL1.setText(QStringLiteral("Left"));
    // Second name lines start empty, so each team shows a single line until one is typed.
    nameL2.setText(QString());
    nameR1.setText(QStringLiteral("Right"));
    nameR2.setText(QString());
    // "V" and "S" stacked on two lines by the program's LF CR break.
    clVS.SetText(QStringLiteral("V") + LineBreak() + QStringLiteral("S"));

    OpenSecondaryWindows();

    // ShowSettings copies whichever values result, stored or default, into the controls.
    if (!LoadSettings())
        SetDefaultSettings();
    ShowSettings();

    // Each group is applied once by hand, because ShowSettings fills the controls without raising
    // the signals bound to ApplySetting.
    for (int group : {Durations, TeamAName, TeamBName, CountAFont, CountBFont, ClockFont, CounterFont, ScoreFont,
                      Colors})
        ApplySetting(group);
    OnLock(1);
}

// Each call first drops the control's connections to this panel, so calling it again replaces the
// bindings rather than stacking them.
void myApp::BindSettingControls()
{
    // Operator changes only: the program sets these values with signals
    // blocked, or through setters that raise none of these signals.
    // A binder per control kind: the signal a control raises on an operator
    // change applies the control's group.
    auto binder = [this](auto signal) {
        return [this, signal](auto& control, int group) {
            // This removes every connection from the control to this object, not only the one made
            // below.
            disconnect(&control, nullptr, this, nullptr);
            // The signal's own arguments are ignored; only the captured group reaches
            // ApplySetting.
            connect(&control, signal, this, [this, group] { ApplySetting(group); });
        };
    };
    const auto onSpin = binder(&QSpinBox::valueChanged);
    const auto onEdit = binder(&QLineEdit::textEdited);
    const auto onColor = binder(&ColorPusher::colorPicked);
    onSpin(duration, Durations);
    onSpin(attack, Durations);
    onEdit(nameL1, TeamAName);
    onEdit(nameL2, TeamAName);
    onEdit(nameR1, TeamBName);
    onEdit(nameR2, TeamBName);
    onColor(idleColor, Colors);
    onColor(runColor, Colors);
    onColor(pauseColor, Colors);
    onColor(bgColor, Colors);
    const auto onList = binder(&QComboBox::activated);
    const auto onSlider = binder(&QSlider::valueChanged);
    // The face list and size slider at position group - 1 serve that group, so both lists must
    // hold one entry per group in the same order.
    for (int group = TeamAName; group <= ScoreFont; ++group) {
        onList(*FaceLists()[group - 1], group);
        onSlider(*SizeSliders()[group - 1], group);
    }
}

void myApp::FillFaceLists()
{
    // "STDFONT" (the standard face) first, then every installed family; each
    // entry shows a sample clock text in its own face.
    QStringList faces{QStringLiteral("STDFONT")};
    faces += QFontDatabase::families();
    const auto lists = FaceLists();
    // Entry 0, "STDFONT", keeps the application font; every later entry is drawn in its own
    // family.
    for (qsizetype i = 0; i < faces.size(); ++i) {
        QFont shown = QApplication::font();
        if (i > 0)
            shown.setFamilies({faces.at(i)});
        const QString text = QStringLiteral("08:08 %1").arg(faces.at(i));
        // The same entries go to every list; the key is the face name's UTF-8 bytes, which is what
        // SetData must later match.
        for (DropList* l : lists)
            l->Add(faces.at(i).toUtf8(), text, shown);
    }
}

void myApp::ShowSettings()
{
    {
        // The blockers end with this block, once both values are in place.
        const QSignalBlocker b1(&duration);
        const QSignalBlocker b2(&attack);
        // Only timings 1 and 2 are shown here; entry 0 is not read.
        duration.setValue(timings.at(1));
        attack.setValue(timings.at(2));
    }
    // Each colour slot holds three consecutive entries, red, green and blue, and only their low 8
    // bits count: a stored 300 gives 44.
    auto color = [this](int slot) {
        return QColor(colors.at(slot) & 0xFF, colors.at(slot + 1) & 0xFF, colors.at(slot + 2) & 0xFF);
    };
    idleColor.SetData(color(CS_IDLE));
    runColor.SetData(color(CS_RUNNING));
    pauseColor.SetData(color(CS_PAUSE));
    bgColor.SetData(color(CS_BACKGROUND));
    for (int group = TeamAName; group <= ScoreFont; ++group) {
        // DropList::SetData shows its value with its own signals blocked, so nothing is applied
        // from here.
        FaceLists()[group - 1]->SetData(fontFaces.at(group));
        QSlider* const slider = SizeSliders()[group - 1];
        const QSignalBlocker block(slider);
        slider->setValue(fontSizes.at(group)); // limited to 40..1500
    }
}

void myApp::OpenSecondaryWindows()
{
    // The clock and both counters share this one callback; which is passed through unchanged to
    // OnExpired.
    auto expired = [this](int which) { OnExpired(which); };

    scoreBoard = new ScoreBoard(&appContext);
    appContext.OpenChildWindow(*scoreBoard, WID_SCOREBOARD, QStringLiteral("Scoreboard"));
    // The scoreboard's "VS" is stacked the same way as the panel's own label.
    scoreBoard->lblVS.SetText(QStringLiteral("V") + LineBreak() + QStringLiteral("S"));

    clockDlg = new ClockDisplayDlg(&appContext);
    clockDlg->WhenExpired = expired;
    // The clock dialog gets the panel's own label as its time preview.
    clockDlg->timePreview = &clClock;
    appContext.OpenChildWindow(*clockDlg, WID_CLOCK, QStringLiteral("Clock"));

    counterL = new CounterDlg(&appContext);
    counterL->WhenExpired = expired;
    // Each counter gets the panel's labels for its side as name and count previews.
    counterL->namePreview = &clAttackL;
    counterL->countPreview = &clCountL;
    appContext.OpenChildWindow(*counterL, WID_LEFT_ATTACK, QStringLiteral("LeftAttack"));
    counterL->Title(t_("Left Side"));

    counterR = new CounterDlg(&appContext);
    counterR->WhenExpired = expired;
    counterR->namePreview = &clAttackR;
    counterR->countPreview = &clCountR;
    appContext.OpenChildWindow(*counterR, WID_RIGHT_ATTACK, QStringLiteral("RightAttack"));
    counterR->Title(t_("Right Side"));

    logWindow = new logDlg(&appContext);
    appContext.OpenChildWindow(*logWindow, WID_LOGGER, QStringLiteral("Logger"));
}
