/*
 * Builds the settings side of the control panel. The constructor lays out the panel, wires each
 * button to a match handler, disables the pause and resume buttons, and lays a preview label over
 * each layout label. The four settings vectors are slot-addressed lists: Serialize streams them,
 * LoadSettings restores or rolls them back, SetDefaultSettings fills them, and ApplySetting
 * rewrites them from the controls. ApplySetting then pushes fonts, colours and durations to the
 * scoreboard, clock and counter windows and to the previews. It dereferences scoreBoard, clockDlg
 * and both counters, so those must exist before it runs.
 */
#include "myApp.h"

#include <QApplication>
#include <QFontDatabase>

#include "AppTypes.h"
#include "ClockDisplayDlg.h"
#include "CounterDlg.h"
#include "DateText.h"
#include "ScoreBoard.h"
#include "Stream.h"
#include "Translation.h"
#include "logDlg.h"

// OnLock fills the two %s with line breaks after translating this key.
const char* const myApp::AboutText = "Tallix V2.1 - Scoreboard and Match Clock%sOperator control panel%s";

myApp::myApp()
{
    const QByteArray title = QStringLiteral("Tallix %1").arg(QLatin1String(AppVersionText())).toUtf8();
    CtrlLayout();
    Title(t_(title.constData()));
    MaximizeBox(false);
    Sizeable(false);
    MinimizeBox(false);

    // bind connects a button's clicked signal to its handler with the panel as context, so every
    // connection ends with the panel.
    auto bind = [this](QPushButton& b, std::function<void()> handler) {
        connect(&b, &QPushButton::clicked, this, [handler] { handler(); });
    };
    bind(pbChange, [this] { ChangeEnd(); });
    bind(pbStart, [this] { GameAction(CA_START); });
    bind(pbPause, [this] { GameAction(CA_PAUSE); });
    bind(pbResume, [this] { GameAction(CA_RESUME); });
    bind(pbReset, [this] { GameAction(CA_RESET); });
    bind(pbLInc, [this] { AddScore(END_LEFT, 1); });
    bind(pbLDec, [this] { AddScore(END_LEFT, -1); });
    bind(pbRInc, [this] { AddScore(END_RIGHT, 1); });
    bind(pbRDec, [this] { AddScore(END_RIGHT, -1); });
    bind(pbLCount, [this] { AttackCountAction(END_LEFT, CA_START); });
    bind(pbRCount, [this] { AttackCountAction(END_RIGHT, CA_START); });
    bind(pbLPause, [this] { AttackCountAction(END_LEFT, CA_PAUSE); });
    bind(pbRPause, [this] { AttackCountAction(END_RIGHT, CA_PAUSE); });
    bind(pbLResume, [this] { AttackCountAction(END_LEFT, CA_RESUME); });
    bind(pbRResume, [this] { AttackCountAction(END_RIGHT, CA_RESUME); });
    // One reset button serves both sides, because the CA_RESET branch of AttackCountAction resets
    // both counters whatever side it is given.
    bind(pbCountReset, [this] { AttackCountAction(END_LEFT, CA_RESET); });
    // OnLock gets 1 for the settings lock and 2 for the clock lock.
    connect(&optLockPref, &QCheckBox::clicked, this, [this] { OnLock(1); });
    connect(&optLockCtrl, &QCheckBox::clicked, this, [this] { OnLock(2); });

    // Set from the program: no handler runs.
    optLockPref.setChecked(true);

    // These stay disabled until a game or attack count starts; GameAction and SetCountButtons
    // enable them.
    for (QPushButton* b : {&pbPause, &pbResume, &pbLPause, &pbLResume, &pbRPause, &pbRResume})
        b->setEnabled(false);
    about.setReadOnly(true);

    // Each preview takes over a layout label's geometry and the layout label is hidden, so the
    // previews sit where the layout placed the labels.
    struct Cover {
        ColorLabel* preview;
        QLabel* layoutLabel;
    };
    const Cover covers[] = {{&clNameL, &lNameL},   {&clNameR, &lNameR},     {&clScoreL, &lScoreL},
                            {&clScoreR, &lScoreR}, {&clClock, &lClock},     {&clAttackL, &lAttackL},
                            {&clAttackR, &lAttackR}, {&clCountL, &lCountL}, {&clCountR, &lCountR},
                            {&clVS, &lVS}};
    for (const Cover& c : covers) {
        c.preview->setParent(this);
        c.preview->setGeometry(c.layoutLabel->geometry());
        c.preview->Transparent(false);
        c.preview->SetAlign(Qt::AlignHCenter);
        c.layoutLabel->hide();
    }
}

myApp::~myApp()
{
    // The secondary windows hold pointers to the preview labels and to this
    // panel's handlers: close any still open and free them before those go.
    appContext.CloseAllWindows();
    delete logWindow;
    delete counterR;
    delete counterL;
    delete clockDlg;
    delete scoreBoard;
}

void myApp::Serialize(Stream& s)
{
    // This order is the file's layout; reordering these calls would read an existing file into the
    // wrong vectors.
    StreamContainer(s, colors);
    StreamContainer(s, fontFaces);
    StreamContainer(s, fontSizes);
    StreamContainer(s, timings);
}

bool myApp::LoadSettings()
{
    // Copies let a file that loads but is too short be rolled back.
    const QList<qint32> oldColors = colors;
    const QList<QByteArray> oldFaces = fontFaces;
    const QList<qint32> oldSizes = fontSizes;
    const QList<qint32> oldTimings = timings;
    if (!LoadFromFile([this](Stream& s) { Serialize(s); }))
        return false;
    // A file the stream accepts may still hold too few slots: treat it as
    // rejected, as if it were damaged, and keep the settings as they were.
    if (colors.size() < CS_BACKGROUND + 3 || fontFaces.size() < ScoreFont + 1 || fontSizes.size() < ScoreFont + 1
        || timings.size() < 3) {
        colors = oldColors;
        fontFaces = oldFaces;
        fontSizes = oldSizes;
        timings = oldTimings;
        return false;
    }
    return true;
}

bool myApp::StoreSettings()
{
    return StoreToFile([this](Stream& s) { Serialize(s); });
}

void myApp::SetSlot(QList<qint32>& v, int slot, qint32 value)
{
    // Grows the vector with zeros up to the slot; for example, slot 5 on an empty vector gives six
    // entries with only index 5 set.
    while (v.size() <= slot)
        v.append(0);
    v[slot] = value;
}

void myApp::SetSlot(QList<QByteArray>& v, int slot, const QByteArray& value)
{
    while (v.size() <= slot)
        v.append(QByteArray(""));
    v[slot] = value;
}

void myApp::SetDefaultSettings()
{
    SetSlot(timings, 1, 12);
    SetSlot(timings, 2, 60);
    // Twelve values fill slots 1 to 12 in order, three per colour; SetDefaultSettings starts at
    // slot 1, so index 0 here is filler.
    static const qint32 rgb[12] = {0, 250, 0, 255, 255, 0, 255, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        SetSlot(colors, i + 1, rgb[i]);
    // Faces and sizes use slots 1 to 7, one per font group as StoreFont numbers them.
    for (int i = 1; i <= 7; ++i)
        SetSlot(fontFaces, i, QByteArray(""));
    for (int i = 1; i <= 7; ++i)
        SetSlot(fontSizes, i, 40);
}

QFont myApp::FontByFace(const QByteArray& face, int height)
{
    // Starting from the application font means a face with no match keeps the application's
    // family.
    QFont f = QApplication::font();
    // Index 0 of the face list is the standard face itself.
    if (face != "STDFONT") {
        // The face is compared byte for byte with each installed family's UTF-8 name, and the
        // first match wins.
        const QStringList families = QFontDatabase::families();
        for (const QString& family : families) {
            if (family.toUtf8() == face) {
                f.setFamilies({family});
                break;
            }
        }
    }
    f.setBold(true);
    // A height of 0 or less keeps the application font's size.
    if (height > 0)
        f.setPixelSize(height);
    return f;
}

namespace {

// Taking the font by value means the group font keeps its own size while the preview copy gets the
// fixed height.
QFont AtHeight(QFont f, int height)
{
    f.setPixelSize(height);
    return f;
}

// Red, green, blue of a colour; the Null colour gives 0, 0, 0.
void ColorParts(const QColor& c, int rgb[3])
{
    rgb[0] = c.isValid() ? c.red() : 0;
    rgb[1] = c.isValid() ? c.green() : 0;
    rgb[2] = c.isValid() ? c.blue() : 0;
}

// Ticks of 100 ms, limited to what the clocks can hold.
int Ticks(qint64 units, qint64 ticksPerUnit)
{
    // The product is formed in 64 bits and clamped to int, so large values saturate; for example,
    // 12 minutes at 600 ticks a minute gives 7200.
    return int(qBound(qint64(INT_MIN), units * ticksPerUnit, qint64(INT_MAX)));
}

} // namespace

std::array<DropList*, 7> myApp::FaceLists()
{
    return {&fontNameL, &fontNameR, &fontCountL, &fontCountR, &fontClock, &fontAttack, &fontScore};
}

std::array<QSlider*, 7> myApp::SizeSliders()
{
    return {&sizeNameL, &sizeNameR, &sizeCountL, &sizeCountR, &sizeClock, &sizeAttack, &sizeScore};
}

// group runs from 1 to 7: it indexes the control arrays at group - 1 and the settings vectors at
// group.
QFont myApp::StoreFont(int group)
{
    const QByteArray face = FaceLists()[group - 1]->GetData().toByteArray();
    const int height = SizeSliders()[group - 1]->value();
    SetSlot(fontFaces, group, face);
    SetSlot(fontSizes, group, height);
    return FontByFace(face, height);
}

void myApp::ApplySetting(int group)
{
    // Team A's side decides whether a group's values go to the left or right displays, so after
    // ChangeEnd the same group lands on the other side.
    const bool teamALeft = teamASide == END_LEFT;
    switch (group) {
    case TeamAName:
    case TeamBName: {
        const bool a = group == TeamAName;
        QString& name = a ? teamAName : teamBName;
        // Team A always reads the left edit pair and team B the right pair, whatever side team A
        // plays on.
        name = a ? JoinLines(nameL1.text(), nameL2.text()) : JoinLines(nameR1.text(), nameR2.text());
        const QFont f = StoreFont(group);
        // For example, TeamBName with team A on the right gives a = false and teamALeft = false,
        // so left is true.
        const bool left = a == teamALeft;
        ColorLabel& boardName = left ? scoreBoard->lblNameL : scoreBoard->lblNameR;
        CounterDlg* counter = left ? counterL : counterR;
        ColorLabel& namePreview = left ? clNameL : clNameR;
        ColorLabel& attackPreview = left ? clAttackL : clAttackR;
        boardName.SetText(name);
        boardName.SetFont(f);
        counter->lblName.SetText(name);
        namePreview.SetText(name);
        namePreview.SetFont(AtHeight(f, 16));
        attackPreview.SetText(name);
        // The VS label takes half the larger of the two name slider values; for example, 40 and 60
        // give 30.
        scoreBoard->lblVS.SetFont(AtHeight(f, qMax(sizeNameL.value(), sizeNameR.value()) / 2));
        break;
    }
    case CountAFont:
    case CountBFont: {
        const QFont f = StoreFont(group);
        // Same side rule as the names: the count font of the team on the left goes to counterL.
        const bool left = (group == CountAFont) == teamALeft;
        (left ? counterL : counterR)->lblName.SetFont(f);
        (left ? clAttackL : clAttackR).SetFont(AtHeight(f, 16));
        break;
    }
    case ClockFont: {
        const QFont f = StoreFont(group);
        clockDlg->lblTime.SetFont(f);
        // Previews use fixed pixel heights (68 here, 16 and 36 elsewhere), while the displays take
        // the chosen size.
        clClock.SetFont(AtHeight(f, 68));
        break;
    }
    case CounterFont: {
        const QFont f = StoreFont(group);
        counterL->lblCount.SetFont(f);
        counterR->lblCount.SetFont(f);
        clCountL.SetFont(AtHeight(f, 36));
        clCountR.SetFont(AtHeight(f, 36));
        break;
    }
    case ScoreFont: {
        const QFont f = StoreFont(group);
        for (ColorLabel* l : {&scoreBoard->lblScoreL, &scoreBoard->lblScoreR}) {
            // The board shows "00" and the previews "0" until AddScore writes the real scores, as
            // ChangeEnd does right after reapplying this group.
            l->SetText("00");
            l->SetFont(f);
        }
        for (ColorLabel* l : {&clScoreL, &clScoreR}) {
            l->SetText("0");
            l->SetFont(AtHeight(f, 36));
        }
        break;
    }
    case Colors: {
        ColorLabel* const previews[] = {&clNameL,   &clNameR,   &clScoreL, &clScoreR, &clClock,
                                        &clAttackL, &clAttackR, &clCountL, &clCountR, &clVS};
        // toWindows hands one colour slot to all four displays, and store splits the colour into
        // parts at slot, slot + 1 and slot + 2.
        auto toWindows = [this](int slot, const QColor& c) {
            scoreBoard->SetColor(slot, c);
            clockDlg->SetColor(slot, c);
            counterL->SetColor(slot, c);
            counterR->SetColor(slot, c);
        };
        auto store = [this](int slot, const QColor& c) {
            int rgb[3];
            ColorParts(c, rgb);
            for (int i = 0; i < 3; ++i)
                SetSlot(colors, slot + i, rgb[i]);
        };
        const QColor bg = bgColor.GetData();
        store(CS_BACKGROUND, bg);
        toWindows(CS_BACKGROUND, bg);
        // Every preview takes the background; below, every preview except clVS takes the idle ink,
        // and clVS takes the running ink.
        for (ColorLabel* l : previews)
            l->SetBackground(bg);

        const QColor run = runColor.GetData();
        store(CS_RUNNING, run);
        toWindows(CS_RUNNING, run);
        clVS.SetInk(run);

        const QColor pause = pauseColor.GetData();
        store(CS_PAUSE, pause);
        toWindows(CS_PAUSE, pause);

        const QColor idle = idleColor.GetData();
        store(CS_IDLE, idle);
        toWindows(CS_IDLE, idle);
        for (ColorLabel* l : previews)
            if (l != &clVS)
                l->SetInk(idle);
        break;
    }
    case Durations: {
        const int m = duration.value();
        const int s = attack.value();
        SetSlot(timings, 1, m);
        SetSlot(timings, 2, s);
        // The clock shows whole minutes, so 12 gives "12:00"; its total uses 600 ticks a minute
        // and the counters use 10 a second.
        const QString clock = QString::asprintf("%02d:%02d", m, 0);
        clClock.SetText(clock);
        clCountL.SetText("0");
        clCountR.SetText("0");
        clockDlg->totalTicks = Ticks(m, 600);
        clockDlg->lblTime.SetText(clock);
        for (CounterDlg* c : {counterL, counterR}) {
            c->totalTicks = Ticks(s, 10);
            c->lblCount.SetText(QString::asprintf("%02d", s));
        }
        break;
    }
    default:
        break;
    }
}
