#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "AppTypes.h"
#include "ColorLabel.h"
#include "DateTime.h"
#include "TopWindow.h"
#include "WithControlPanel.h"
#include "appInfo.h"

class ClockDisplayDlg;
class CounterDlg;
class ScoreBoard;
class Stream;
class logDlg;

// The operator's control panel: the settings, a live preview of every
// displayed value, the match buttons and the five secondary windows it opens
// and drives.
class myApp : public WithControlPanel<TopWindow> {
    Q_OBJECT
public:
    myApp();
    ~myApp() override;

    // Settings storage: the four settings vectors, in this order.
    void Serialize(Stream& s);
    // Asks, closes the secondary windows, stores the settings, then closes.
    void Close() override;

    // Completes the panel once it is open: match state, settings bindings,
    // face lists, the secondary windows, the stored settings and the locks.
    void Setup();

    // Puts one setting group (a SettingGroup code) onto the vectors, the
    // displays and the preview; other values do nothing.
    void ApplySetting(int group);
    // The standard font with the face of that name (kept when no installed
    // face has it), bold, at the height in pixels.
    static QFont FontByFace(const QByteArray& face, int height);

    // Match handlers.
    void GameAction(int action);
    void AttackCountAction(int side, int action);
    void AddScore(int side, int delta);
    void ChangeEnd();
    void OnExpired(int which);
    void OnLock(int which);
    bool IsGameRunning() const;

    // Loads the settings file; false (vectors left as they were) when it is
    // missing, rejected or too short for the slots the panel reads.
    bool LoadSettings();
    // The default settings, each written into its slot.
    void SetDefaultSettings();
    bool StoreSettings();

    QList<qint32> colors;
    QList<QByteArray> fontFaces;
    QList<qint32> fontSizes;
    QList<qint32> timings;
    appInfo appContext;
    ScoreBoard* scoreBoard = nullptr;
    ClockDisplayDlg* clockDlg = nullptr;
    CounterDlg* counterL = nullptr;
    CounterDlg* counterR = nullptr;
    logDlg* logWindow = nullptr;
    ColorLabel clNameL;
    ColorLabel clNameR;
    ColorLabel clScoreL;
    ColorLabel clScoreR;
    ColorLabel clClock;
    ColorLabel clAttackL;
    ColorLabel clAttackR;
    ColorLabel clCountL;
    ColorLabel clCountR;
    ColorLabel clVS;
    int teamASide = END_LEFT;
    int countSide = END_LEFT;
    int gameState = RS_IDLE;
    int countState = RS_IDLE;
    int scoreLeft = 0;
    int scoreRight = 0;
    QString teamAName;
    QString teamBName;

    // Where the log's time stamps come from; tests put a fixed clock here.
    std::function<Time()> logClock = GetSysTime;

    // The English key of the about text that heads the information box.
    static const char* const AboutText;

private:
    void BindSettingControls();
    void FillFaceLists();
    void ShowSettings();
    void OpenSecondaryWindows();
    bool IsClockLocked() const;
    void SetCountButtons(int side, bool pause, bool resume);
    void AppendLog(const QString& entry);
    QString TimeStamp() const;
    // The face lists and size sliders of the font groups, in group order
    // (TeamAName first): entry group - 1 belongs to that group.
    std::array<DropList*, 7> FaceLists();
    std::array<QSlider*, 7> SizeSliders();
    // Stores the face and height that a font group's controls show into the
    // group's slots and gives the font they make.
    QFont StoreFont(int group);

    static void SetSlot(QList<qint32>& v, int slot, qint32 value);
    static void SetSlot(QList<QByteArray>& v, int slot, const QByteArray& value);
};
