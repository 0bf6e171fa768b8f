/*
 * Tests for the myApp operator panel, each building a fresh PanelFixture and a panel, either bare
 * or through fx.Open(), which returns an owning pointer to a panel already set up with its
 * secondary windows. Most tests change a control, then either call ApplySetting with a group
 * constant or drive the keyboard, and check where the value landed. They look at the scoreboard,
 * the clock and the two counter windows, at the ColorLabel previews, and at the group-indexed
 * arrays colors, fontFaces, fontSizes and timings. The fixture is declared before the panel in
 * every test, so it is destroyed after it. Settings start locked after Open, so operator-style
 * edits first click optLockPref.
 */
#include <QFontDatabase>
#include <QTest>

#include "PanelFixture.h"

// The control panel as built and set up: window, preview, secondary windows,
// and the application of each setting group.
class tst_myApp : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void previewsCoverLayoutLabels();
    void firstStart();
    void secondaryWindows();
    void faceLists();
    void fontByFace_data();
    void fontByFace();
    void namesGoToTheirEnd_data();
    void namesGoToTheirEnd();
    void joinedNames_data();
    void joinedNames();
    void vsHeightRule();
    void colorsOntoPreviewAndWindows();
    void durations_data();
    void durations();
    void scoreFontMidGame();
    void operatorChangesApply();
    void settingBindings_data();
    void settingBindings();
    void groupOutsideRangeDoesNothing();
    void emptyOrTextDurationNeverReachesClocks();
};

void tst_myApp::construction()
{
    // Only the constructor runs here, with no Open, so this shows the panel before any setup or
    // lock handling.
    PanelFixture fx;
    myApp app;
    QCOMPARE(app.GetTitle(), QString("Tallix V2.1"));
    QVERIFY(!app.HasMaximizeBox());
    QVERIFY(!app.HasMinimizeBox());
    QVERIFY(!app.IsSizeable());
    QVERIFY(app.HasCloseBox());
    QCOMPARE(app.size(), QSize(692, 480));

    // Lock Settings is ticked without running its handler.
    QVERIFY(app.optLockPref.isChecked());
    QVERIFY(!app.optLockCtrl.isChecked());
    // Still enabled although Lock Settings is ticked, whereas firstStart sees these controls
    // disabled after Open, so the lock takes effect only during setup.
    QVERIFY(app.duration.isEnabled());
    QVERIFY(app.sizeScore.isEnabled());
    QVERIFY(app.about.toPlainText().isEmpty());
    QVERIFY(app.about.isReadOnly());

    // The six pause and resume buttons start disabled; the object name is passed so a failure
    // names the button.
    for (QPushButton* b : {&app.pbPause, &app.pbResume, &app.pbLPause, &app.pbLResume, &app.pbRPause, &app.pbRResume})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QPushButton* b : {&app.pbStart, &app.pbReset, &app.pbChange, &app.pbLInc, &app.pbLDec, &app.pbRInc,
                           &app.pbRDec, &app.pbLCount, &app.pbRCount, &app.pbCountReset})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
}

void tst_myApp::previewsCoverLayoutLabels()
{
    // Across and down factors, including a non-integer factor and an unequal pair, so preview
    // placement is checked against scaled geometry.
    const QPair<double, double> zooms[] = {{1.0, 1.0}, {2.0, 2.0}, {16.0 / 13, 16.0 / 13}, {1.25, 1.0}};
    for (const auto& [across, down] : zooms) {
        // A new fixture and panel per zoom, with the zoom set before construction so the layout is
        // built at that factor.
        PanelFixture fx;
        SetLayoutZoomForTest(across, down);
        myApp app;
        // Each preview is paired with the layout label whose place it takes; the order here is
        // also the expected child order.
        const QList<QPair<ColorLabel*, QLabel*>> covers = {
            {&app.clNameL, &app.lNameL},     {&app.clNameR, &app.lNameR},     {&app.clScoreL, &app.lScoreL},
            {&app.clScoreR, &app.lScoreR},   {&app.clClock, &app.lClock},     {&app.clAttackL, &app.lAttackL},
            {&app.clAttackR, &app.lAttackR}, {&app.clCountL, &app.lCountL}, {&app.clCountR, &app.lCountR},
            {&app.clVS, &app.lVS}};
        const QObjectList kids = app.children();
        // Previews must follow the about box directly: if about is child k, clNameL must be child
        // k+1 and clVS, the tenth pair, child k+10.
        const qsizetype aboutAt = kids.indexOf(&app.about);
        for (qsizetype i = 0; i < covers.size(); ++i) {
            ColorLabel* preview = covers[i].first;
            QLabel* layoutLabel = covers[i].second;
            QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(&app));
            QCOMPARE(preview->geometry(), layoutLabel->geometry());
            QVERIFY(!preview->IsTransparent());
            QVERIFY(preview->alignment() & Qt::AlignHCenter);
            QVERIFY(layoutLabel->isHidden());
            QVERIFY(!preview->isHidden());
            // Added after every layout item, in declaration order.
            QCOMPARE(kids.indexOf(preview), aboutAt + 1 + i);
        }
        // dv___54 is not hidden, unlike the covered layout labels.
        QVERIFY(!app.dv___54.isHidden());
        // Compared through Zoom so one base rectangle serves every row of zooms.
        QCOMPARE(app.lClock.geometry(), Zoom(QRect(400, 132, 288, 64)));

        // An opaque preview paints its own grey until a colour is set.
        app.show();
        // The grab needs the panel shown; pixel (2,2) lies inside the preview, away from its edge.
        const QImage img = app.clScoreL.grab().toImage();
        QCOMPARE(img.pixelColor(2, 2), QColor(128, 128, 128));
    }
}

void tst_myApp::firstStart()
{
    PanelFixture fx;
    // Open returns a unique_ptr, so the panel and its windows are released at the end of each
    // test.
    auto app = fx.Open();
    ScoreBoard& sb = *app->scoreBoard;
    QCOMPARE(sb.lblNameL.GetText(), QString("Left"));
    QCOMPARE(sb.lblNameR.GetText(), QString("Right"));
    // The "V" and "S" sit on two lines joined by "\n\r", which the preview copies.
    QCOMPARE(sb.lblVS.GetText(), QString("V\n\rS"));
    // The board shows two digits where the preview shows a plain "0".
    QCOMPARE(sb.lblScoreL.GetText(), QString("00"));
    QCOMPARE(sb.lblScoreR.GetText(), QString("00"));
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("12:00"));
    // Ticks are tenths of a second: 12 minutes × 600 = 7200, and the 60-second attack clock gives
    // 60 × 10 = 600.
    QCOMPARE(app->clockDlg->totalTicks, 7200);
    QCOMPARE(app->counterL->lblName.GetText(), QString("Left"));
    QCOMPARE(app->counterR->lblName.GetText(), QString("Right"));
    QCOMPARE(app->counterL->lblCount.GetText(), QString("60"));
    QCOMPARE(app->counterR->lblCount.GetText(), QString("60"));
    QCOMPARE(app->counterL->totalTicks, 600);

    QCOMPARE(app->clNameL.GetText(), QString("Left"));
    QCOMPARE(app->clNameR.GetText(), QString("Right"));
    QCOMPARE(app->clAttackL.GetText(), QString("Left"));
    QCOMPARE(app->clAttackR.GetText(), QString("Right"));
    QCOMPARE(app->clScoreL.GetText(), QString("0"));
    QCOMPARE(app->clScoreR.GetText(), QString("0"));
    QCOMPARE(app->clCountL.GetText(), QString("0"));
    QCOMPARE(app->clCountR.GetText(), QString("0"));
    QCOMPARE(app->clClock.GetText(), QString("12:00"));
    QCOMPARE(app->clVS.GetText(), QString("V\n\rS"));
    QCOMPARE(app->teamAName, QString("Left"));
    QCOMPARE(app->teamBName, QString("Right"));

    // Controls show the defaults; no face chosen, every height 40.
    QCOMPARE(app->duration.value(), 12);
    QCOMPARE(app->attack.value(), 60);
    QCOMPARE(app->idleColor.GetData(), QColor(0, 250, 0));
    QCOMPARE(app->runColor.GetData(), QColor(255, 255, 0));
    QCOMPARE(app->pauseColor.GetData(), QColor(255, 0, 0));
    QCOMPARE(app->bgColor.GetData(), QColor(0, 0, 0));
    for (DropList* l : {&app->fontNameL, &app->fontNameR, &app->fontCountL, &app->fontCountR, &app->fontClock,
                        &app->fontAttack, &app->fontScore})
        QCOMPARE(l->currentIndex(), -1);
    for (QSlider* s : {&app->sizeNameL, &app->sizeNameR, &app->sizeCountL, &app->sizeCountR, &app->sizeClock,
                       &app->sizeAttack, &app->sizeScore}) {
        QCOMPARE(s->value(), 40);
        QCOMPARE(s->minimum(), 40);
        QCOMPARE(s->maximum(), 1500);
    }

    // Match state and the starting lock.
    QCOMPARE(app->teamASide, 1);
    QCOMPARE(app->countSide, 1);
    QCOMPARE(app->gameState, 1);
    QCOMPARE(app->countState, 1);
    QCOMPARE(app->scoreLeft, 0);
    QCOMPARE(app->scoreRight, 0);
    // After Open the lock disables settings controls but leaves match buttons such as Start
    // usable.
    QVERIFY(!app->duration.isEnabled());
    QVERIFY(!app->fontScore.isEnabled());
    QVERIFY(!app->bgColor.isEnabled());
    QVERIFY(app->pbStart.isEnabled());
    // The lock adds its own line after the two heading lines; unlocking removes it (see
    // operatorChangesApply).
    QCOMPARE(app->about.toPlainText(),
             QString("Tallix V2.1 - Scoreboard and Match Clock\nOperator control panel\n\nSettings has been LOCKED!\n"));
}

void tst_myApp::secondaryWindows()
{
    PanelFixture fx;
    auto app = fx.Open();
    const QList<QPair<QString, qint64>> expected = {
        {"Scoreboard", 2}, {"Clock", 1}, {"LeftAttack", 3}, {"RightAttack", 4}, {"Logger", 5}};
    QCOMPARE(app->appContext.windowIds, expected);
    // Counter titles differ from the title they were registered under, which is checked below.
    QCOMPARE(app->counterL->GetTitle(), QString("Left Side"));
    QCOMPARE(app->counterR->GetTitle(), QString("Right Side"));
    // Registered under the title their constructor gave them.
    QCOMPARE(app->appContext.windows.at(2).second.title, QString("Counter"));
    for (QWidget* w : {static_cast<QWidget*>(app->scoreBoard), static_cast<QWidget*>(app->clockDlg),
                       static_cast<QWidget*>(app->counterL), static_cast<QWidget*>(app->counterR),
                       static_cast<QWidget*>(app->logWindow)}) {
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
    }
    // Pointer identity: each window writes to the panel's own preview label, not a copy.
    QCOMPARE(app->clockDlg->timePreview, &app->clClock);
    QCOMPARE(app->counterL->namePreview, &app->clAttackL);
    QCOMPARE(app->counterL->countPreview, &app->clCountL);
    QCOMPARE(app->counterR->namePreview, &app->clAttackR);
    QCOMPARE(app->counterR->countPreview, &app->clCountR);
}

void tst_myApp::faceLists()
{
    PanelFixture fx;
    auto app = fx.Open();
    const QStringList families = QFontDatabase::families();
    for (DropList* l : {&app->fontNameL, &app->fontNameR, &app->fontCountL, &app->fontCountR, &app->fontClock,
                        &app->fontAttack, &app->fontScore}) {
        // One entry per installed family plus the STDFONT entry placed first.
        QCOMPARE(l->count(), families.size() + 1);
        QCOMPARE(l->itemData(0).toByteArray(), QByteArray("STDFONT"));
        // Each caption starts with a "08:08 " sample.
        QCOMPARE(l->itemText(0), QString("08:08 STDFONT"));
        // The standard face draws its own entry.
        QCOMPARE(l->itemData(0, Qt::FontRole).value<QFont>().family(), QApplication::font().family());
        for (int i = 0; i < families.size(); ++i) {
            QCOMPARE(l->itemData(i + 1).toByteArray(), families.at(i).toUtf8());
            QCOMPARE(l->itemText(i + 1), "08:08 " + families.at(i));
            // Each family entry is rendered in its own face.
            QCOMPARE(l->itemData(i + 1, Qt::FontRole).value<QFont>().families().value(0), families.at(i));
        }
    }
}

void tst_myApp::fontByFace_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<bool>("standard");
    QTest::newRow("STDFONT") << QByteArray("STDFONT") << true;
    // An empty name and an uninstalled name both fall back to the application font, like STDFONT.
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("not installed") << QByteArray("No Such Face 123") << true;
    const QStringList families = QFontDatabase::families();
    // The installed row is added only when the system has any family; the last one is used.
    if (!families.isEmpty())
        QTest::newRow("installed") << families.last().toUtf8() << false;
}

void tst_myApp::fontByFace()
{
    QFETCH(QByteArray, face);
    QFETCH(bool, standard);
    // FontByFace is static and always returns a bold font at exactly the requested pixel size.
    const QFont f = myApp::FontByFace(face, 123);
    QVERIFY(f.bold());
    QCOMPARE(f.pixelSize(), 123);
    if (standard)
        QCOMPARE(f.family(), QApplication::font().family());
    else
        QCOMPARE(f.families().value(0), QString::fromUtf8(face));
}

void tst_myApp::namesGoToTheirEnd_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("team A left") << false;
    QTest::newRow("team A right after Change End") << true;
}

void tst_myApp::namesGoToTheirEnd()
{
    QFETCH(bool, changed);
    PanelFixture fx;
    auto app = fx.Open();
    if (changed) {
        // Queued before the call so the confirmation that ChangeEnd asks for is answered yes; team
        // A then moves to side 2.
        PromptScript::QueueAnswer(true);
        app->ChangeEnd();
        QCOMPARE(app->teamASide, 2);
    }
    app->nameL1.setText("Dragons");
    app->nameR1.setText("Lions");
    app->sizeCountL.setValue(77);
    app->ApplySetting(TeamAName);
    app->ApplySetting(TeamBName);
    // CountAFont is applied after the names, so the size 77 set above reaches only team A's attack
    // counter.
    app->ApplySetting(CountAFont);

    // After Change End team A's name belongs on the right-hand labels and windows, team B's on the
    // left.
    ColorLabel& boardA = changed ? app->scoreBoard->lblNameR : app->scoreBoard->lblNameL;
    ColorLabel& boardB = changed ? app->scoreBoard->lblNameL : app->scoreBoard->lblNameR;
    CounterDlg* counterA = changed ? app->counterR : app->counterL;
    CounterDlg* counterB = changed ? app->counterL : app->counterR;
    QCOMPARE(boardA.GetText(), QString("Dragons"));
    QCOMPARE(boardB.GetText(), QString("Lions"));
    QCOMPARE(counterA->lblName.GetText(), QString("Dragons"));
    QCOMPARE(counterB->lblName.GetText(), QString("Lions"));
    QCOMPARE((changed ? app->clNameR : app->clNameL).GetText(), QString("Dragons"));
    QCOMPARE((changed ? app->clAttackR : app->clAttackL).GetText(), QString("Dragons"));
    QCOMPARE((changed ? app->clNameL : app->clNameR).GetText(), QString("Lions"));
    // Preview fonts stay at 16 px whatever height the operator chose; only the windows use the
    // slider value.
    QCOMPARE((changed ? app->clNameR : app->clNameL).font().pixelSize(), 16);
    // "Count A" is the attack clock at team A's end.
    QCOMPARE(counterA->lblName.font().pixelSize(), 77);
    QCOMPARE(counterB->lblName.font().pixelSize(), 40);
    QCOMPARE((changed ? app->clAttackR : app->clAttackL).font().pixelSize(), 16);
    // fontSizes is indexed by group number; slot 3 is the CountAFont slot.
    QCOMPARE(app->fontSizes.at(3), 77);
}

void tst_myApp::joinedNames_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("name");
    QTest::newRow("one line") << "Red" << "" << "Red";
    // Both lines are joined with "\n\r"; when one line is empty, the other is used alone with no
    // separator.
    QTest::newRow("two lines") << "Red" << "Caps" << QString("Red\n\rCaps");
    QTest::newRow("second only") << "" << "Caps" << "Caps";
    QTest::newRow("none") << "" << "" << "";
}

void tst_myApp::joinedNames()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, name);
    PanelFixture fx;
    auto app = fx.Open();
    app->nameL1.setText(line1);
    app->nameL2.setText(line2);
    app->ApplySetting(TeamAName);
    QCOMPARE(app->teamAName, name);
    QCOMPARE(app->scoreBoard->lblNameL.GetText(), name);
    QCOMPARE(app->counterL->lblName.GetText(), name);
    QCOMPARE(app->clNameL.GetText(), name);
    // One name is copied to the board, the counter at team A's end, both previews and teamAName.
    QCOMPARE(app->clAttackL.GetText(), name);
}

void tst_myApp::vsHeightRule()
{
    PanelFixture fx;
    auto app = fx.Open();
    const QStringList families = QFontDatabase::families();
    // Needs at least one installed face, since the VS label is expected to take team B's face.
    QVERIFY(!families.isEmpty());
    app->sizeNameL.setValue(40);
    app->sizeNameR.setValue(301);
    app->fontNameR.SetData(families.last().toUtf8());
    app->ApplySetting(TeamBName);
    // 150 equals 301 / 2 in integer division; team A's later group, with its own height 40, still
    // gives 150, so the height does not come from the applying group's size alone.
    QCOMPARE(app->scoreBoard->lblVS.font().pixelSize(), 150);
    QCOMPARE(app->scoreBoard->lblVS.font().families().value(0), families.last());
    QVERIFY(app->scoreBoard->lblVS.font().bold());
    // Team A's group ran last: its (standard) face, the same height.
    app->ApplySetting(TeamAName);
    QCOMPARE(app->scoreBoard->lblVS.font().pixelSize(), 150);
    QCOMPARE(app->scoreBoard->lblVS.font().family(), QApplication::font().family());
}

void tst_myApp::colorsOntoPreviewAndWindows()
{
    PanelFixture fx;
    auto app = fx.Open();
    const QColor idle(1, 2, 3), run(40, 50, 60), pause(70, 80, 90), bg(100, 110, 120);
    app->idleColor.SetData(idle);
    app->runColor.SetData(run);
    app->pauseColor.SetData(pause);
    app->bgColor.SetData(bg);
    app->ApplySetting(Colors);
    // Slots 1 to 12 hold red, green and blue for idle, running, paused and background, in that
    // order; slot 0 is not compared.
    QCOMPARE(app->colors.mid(1, 12), QList<qint32>({1, 2, 3, 40, 50, 60, 70, 80, 90, 100, 110, 120}));
    QCOMPARE(app->scoreBoard->colorBackground, bg);
    QCOMPARE(app->clockDlg->colorPause, pause);
    QCOMPARE(app->counterL->colorRunning, run);
    QCOMPARE(app->counterR->colorIdle, idle);

    app->show();
    ColorLabel* const previews[] = {&app->clNameL,   &app->clNameR,   &app->clScoreL, &app->clScoreR,
                                    &app->clClock,   &app->clAttackL, &app->clAttackR, &app->clCountL,
                                    &app->clCountR,  &app->clVS};
    for (ColorLabel* l : previews) {
        // Every preview fills with the background colour once the panel is shown.
        QCOMPARE(l->grab().toImage().pixelColor(1, 1), bg);
        const QColor ink = l->palette().color(QPalette::WindowText);
        // Previews use the idle colour for text, except the VS label, which uses the running
        // colour.
        QCOMPARE(ink, l == &app->clVS ? run : idle);
        // Disabled text matches enabled text, so previews keep their colours while controls are
        // locked.
        QCOMPARE(l->palette().color(QPalette::Disabled, QPalette::WindowText), ink);
    }
}

void tst_myApp::durations_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("gameTicks");
    QTest::addColumn<int>("attackTicks");
    // Game ticks are minutes × 600 and attack ticks seconds × 10: 5 minutes gives 3000 and 5
    // seconds gives 50.
    QTest::newRow("5 and 5") << 5 << 5 << "05:00" << "05" << 3000 << 50;
    QTest::newRow("zero") << 0 << 0 << "00:00" << "00" << 0 << 0;
    // Minutes above 99 print in full ("120:00"); seconds print with two digits.
    QTest::newRow("120 min") << 120 << 24 << "120:00" << "24" << 72000 << 240;
    // The largest entries are limited to what a clock can count.
    QTest::newRow("largest") << INT_MAX << INT_MAX << QString("%1:00").arg(INT_MAX) << QString::number(INT_MAX)
                             << INT_MAX << INT_MAX;
}

void tst_myApp::durations()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, clock);
    QFETCH(QString, count);
    QFETCH(int, gameTicks);
    QFETCH(int, attackTicks);
    PanelFixture fx;
    auto app = fx.Open();
    app->duration.setValue(minutes);
    app->attack.setValue(seconds);
    app->ApplySetting(Durations);
    QCOMPARE(app->timings.at(1), minutes);
    QCOMPARE(app->timings.at(2), seconds);
    QCOMPARE(app->clClock.GetText(), clock);
    QCOMPARE(app->clockDlg->lblTime.GetText(), clock);
    QCOMPARE(app->clockDlg->totalTicks, gameTicks);
    for (CounterDlg* c : {app->counterL, app->counterR}) {
        QCOMPARE(c->lblCount.GetText(), count);
        QCOMPARE(c->totalTicks, attackTicks);
    }
    // Durations resets the big windows only; the count previews keep showing "0".
    QCOMPARE(app->clCountL.GetText(), QString("0"));
    QCOMPARE(app->clCountR.GetText(), QString("0"));
}

void tst_myApp::scoreFontMidGame()
{
    PanelFixture fx;
    auto app = fx.Open();
    // Two points for side 1 and one for side 2 leave left at 2 and right at 1.
    app->AddScore(1, 1);
    app->AddScore(1, 1);
    app->AddScore(2, 1);
    QCOMPARE(app->scoreBoard->lblScoreL.GetText(), QString("2"));
    app->sizeScore.setValue(500);
    app->ApplySetting(ScoreFont);
    // Reapplying the score font redraws the board with "00" on both sides, but scoreLeft and
    // scoreRight keep their values.
    QCOMPARE(app->scoreBoard->lblScoreL.GetText(), QString("00"));
    QCOMPARE(app->scoreBoard->lblScoreR.GetText(), QString("00"));
    QCOMPARE(app->clScoreL.GetText(), QString("0"));
    QCOMPARE(app->clScoreR.GetText(), QString("0"));
    QCOMPARE(app->scoreBoard->lblScoreL.font().pixelSize(), 500);
    // The score preview keeps its own 36 px height.
    QCOMPARE(app->clScoreR.font().pixelSize(), 36);
    QCOMPARE(app->scoreLeft, 2);
    QCOMPARE(app->scoreRight, 1);
    // The next change at an end shows the real score again.
    app->AddScore(1, 1);
    QCOMPARE(app->scoreBoard->lblScoreL.GetText(), QString("3"));
}

void tst_myApp::operatorChangesApply()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->show();
    // Settings are locked at start: the operator cannot type into them.
    QTest::keyClicks(&app->nameL1, "X");
    QCOMPARE(app->nameL1.text(), QString("Left"));

    // One click unlocks the settings and drops the lock line from the about text.
    app->optLockPref.click();
    QVERIFY(app->duration.isEnabled());
    QCOMPARE(app->about.toPlainText(), QString("Tallix V2.1 - Scoreboard and Match Clock\nOperator control panel\n"));

    QTest::keyClicks(&app->nameL1, "X");
    // Typing applies the team A group at once, without a separate confirm step.
    QCOMPARE(app->scoreBoard->lblNameL.GetText(), QString("LeftX"));
    QCOMPARE(app->teamAName, QString("LeftX"));

    app->duration.setFocus();
    QTest::keyClick(&app->duration, Qt::Key_Up);
    // Key_Up raises the spin box from 12 to 13, and the clock shows the new duration straight
    // away.
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("13:00"));
    QCOMPARE(app->timings.at(1), 13);

    QTest::keyClick(&app->sizeClock, Qt::Key_PageUp);
    QVERIFY(app->sizeClock.value() > 40);
    QCOMPARE(app->clockDlg->lblTime.font().pixelSize(), app->sizeClock.value());
    // fontSizes slot 5 is the clock group.
    QCOMPARE(app->fontSizes.at(5), app->sizeClock.value());

    app->fontScore.setFocus();
    QTest::keyClick(&app->fontScore, Qt::Key_Down);
    QVERIFY(app->fontScore.currentIndex() >= 0);
    // fontFaces slot 7 is the score group; it stores the list entry's data, not its caption.
    QCOMPARE(app->fontFaces.at(7), app->fontScore.currentData().toByteArray());

    // Pick acts as an operator choice and applies the colours group; background goes to slots 10
    // to 12.
    app->bgColor.Pick(QColor(9, 8, 7));
    QCOMPARE(app->scoreBoard->colorBackground, QColor(9, 8, 7));
    QCOMPARE(app->colors.mid(10, 3), QList<qint32>({9, 8, 7}));
}

void tst_myApp::settingBindings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("group");
    // Row names are object names, which findChild uses below to find each control.
    const QList<QPair<const char*, int>> table = {
        {"duration", Durations},   {"attack", Durations},      {"nameL1", TeamAName},     {"nameL2", TeamAName},
        {"nameR1", TeamBName},     {"nameR2", TeamBName},      {"idleColor", Colors},     {"runColor", Colors},
        {"pauseColor", Colors},    {"bgColor", Colors},        {"fontNameL", TeamAName},  {"fontNameR", TeamBName},
        {"fontCountL", CountAFont}, {"fontCountR", CountBFont}, {"fontClock", ClockFont},  {"fontAttack", CounterFont},
        {"fontScore", ScoreFont},  {"sizeNameL", TeamAName},   {"sizeNameR", TeamBName},  {"sizeCountL", CountAFont},
        {"sizeCountR", CountBFont}, {"sizeClock", ClockFont},   {"sizeAttack", CounterFont}, {"sizeScore", ScoreFont}};
    for (const auto& row : table)
        QTest::newRow(row.first) << QString(row.first) << row.second;
}

// Each settings control, changed as the operator does it, applies its own
// group and no other; Lock Settings disables it.
void tst_myApp::settingBindings()
{
    QFETCH(QString, control);
    QFETCH(int, group);
    PanelFixture fx;
    auto app = fx.Open();
    app->show();
    QWidget* w = app->findChild<QWidget*>(control);
    QVERIFY(w);
    // Every bound control starts disabled because the lock is on.
    QVERIFY(!w->isEnabled()); // locked at start
    app->optLockPref.click();

    // A slot that only its group writes, set to a value no group writes.
    for (int g = TeamAName; g <= ScoreFont; ++g)
        app->fontSizes[g] = -1;
    app->colors[1] = -1;
    app->timings[1] = -1;

    // Lists the groups whose sentinel was overwritten, font groups first in number order, then
    // Colors, then Durations.
    auto applied = [&app] {
        QList<int> groups;
        for (int g = TeamAName; g <= ScoreFont; ++g)
            if (app->fontSizes.at(g) != -1)
                groups << g;
        if (app->colors.at(1) != -1)
            groups << Colors;
        if (app->timings.at(1) != -1)
            groups << Durations;
        return groups;
    };

    QVERIFY(w->isEnabled());
    // A value set by the program runs nothing (the panel sets spin boxes and
    // sliders with their signals blocked).
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText("set");
    else if (auto* pusher = qobject_cast<ColorPusher*>(w))
        pusher->SetData(QColor(4, 5, 6));
    else if (auto* list = qobject_cast<DropList*>(w))
        list->SetData(QByteArray("STDFONT"));
    // Spin boxes and sliders have no branch here; the three programmatic set calls must leave
    // every sentinel in place.
    QCOMPARE(applied(), QList<int>());

    // Focus is needed so the key events below reach the control.
    w->setFocus();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        QTest::keyClick(spin, Qt::Key_Up);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        QTest::keyClicks(edit, "x");
    else if (auto* pusher = qobject_cast<ColorPusher*>(w))
        pusher->Pick(QColor(1, 2, 3));
    else if (auto* list = qobject_cast<DropList*>(w))
        QTest::keyClick(list, Qt::Key_Down);
    else if (auto* slider = qobject_cast<QSlider*>(w))
        QTest::keyClick(slider, Qt::Key_PageUp);
    else
        QFAIL("unexpected control class");

    // Exactly one group ran, and it is the one the table names for this control.
    QCOMPARE(applied(), QList<int>{group});

    // A second click locks again and disables the control.
    app->optLockPref.click();
    QVERIFY(!w->isEnabled());
}

void tst_myApp::groupOutsideRangeDoesNothing()
{
    PanelFixture fx;
    auto app = fx.Open();
    const auto colors = app->colors;
    const auto faces = app->fontFaces;
    const auto sizes = app->fontSizes;
    const auto timings = app->timings;
    {
        // Signals are blocked so that 33 can reach the clocks only through an ApplySetting call.
        const QSignalBlocker block(&app->duration);
        app->duration.setValue(33);
    }
    // Zero, one past the last group and a negative number must each change nothing.
    for (int group : {0, 10, -1})
        app->ApplySetting(group);
    QCOMPARE(app->timings, timings);
    QCOMPARE(app->colors, colors);
    QCOMPARE(app->fontFaces, faces);
    QCOMPARE(app->fontSizes, sizes);
    // The clock still shows 12:00, so the blocked value 33 was never applied.
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("12:00"));
}

void tst_myApp::emptyOrTextDurationNeverReachesClocks()
{
    PanelFixture fx;
    auto app = fx.Open();
    app->show();
    app->optLockPref.click();
    app->duration.setFocus();
    // Select-all and Delete empty the field; the letters and the minus sign are not accepted as a
    // number.
    QTest::keyClick(&app->duration, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&app->duration, Qt::Key_Delete);
    QTest::keyClicks(&app->duration, "abc-");
    // The stored duration, the clock ticks and the clock text all keep 12 while the field is
    // empty.
    QCOMPARE(app->timings.at(1), 12);
    QCOMPARE(app->clockDlg->totalTicks, 7200);
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("12:00"));
    // Confirming the field restores the last whole number.
    QTest::keyClick(&app->duration, Qt::Key_Return);
    QCOMPARE(app->duration.value(), 12);
    QCOMPARE(app->duration.text(), QString("12"));
    // A number typed digit by digit applies at every edit.
    app->duration.setFocus();
    QTest::keyClick(&app->duration, Qt::Key_A, Qt::ControlModifier);
    // Typing "1" and then "15" applies at each digit, ending at 15 × 600 = 9000 ticks.
    QTest::keyClicks(&app->duration, "15");
    QCOMPARE(app->clockDlg->totalTicks, 9000);
    QCOMPARE(app->clClock.GetText(), QString("15:00"));
}

QTEST_MAIN(tst_myApp)
#include "tst_myApp.moc"
