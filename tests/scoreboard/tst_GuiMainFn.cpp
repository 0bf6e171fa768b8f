#include <QApplication>
#include <QTest>
#include <QTimer>

#include "AppTranslations.h"
#include "DateSettings.h"
#include "GuiMainFn.h"
#include "LanguageDlg.h"
#include "PanelFixture.h"
#include "SupportLibrary.h"
#include "Translation.h"

namespace {

template <class T>
T* VisibleWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

int VisibleWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Records the top-level windows in the order they are first shown, how often
// the language dialog was shown (a second show means it was unmapped in
// between), and whether it was still showing when the panel appeared.
class ShowOrder : public QObject {
public:
    QStringList order;
    int dialogShows = 0;
    bool dialogShownWithPanel = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !w || !w->isWindow())
            return false;
        if (dynamic_cast<LanguageDlg*>(w))
            ++dialogShows;
        if (shown.contains(w))
            return false;
        shown.insert(w);
        if (dynamic_cast<LanguageDlg*>(w)) {
            order << QStringLiteral("LanguageDlg");
        } else {
            order << QString::fromLatin1(w->metaObject()->className());
            if (dynamic_cast<myApp*>(w))
                dialogShownWithPanel = VisibleWindow<LanguageDlg>() != nullptr;
        }
        return false;
    }

private:
    QSet<QWidget*> shown;
};

// What the operator saw, collected while the main function runs.
struct Seen {
    QString dialogTitle;
    QString dialogOk;
    int windowsWithDialog = -1;
    bool panelBeforeDialogClosed = false;
    QString panelTitle;
    QStringList panelTexts;
    QStringList windowTitles;
    int windowsAfterNo = -1;
    QString dateScan;
    QString dateFormat;
    int language = -1;
};

} // namespace

class tst_GuiMainFn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startRunAndQuit_data();
    void startRunAndQuit();
};

void tst_GuiMainFn::initTestCase()
{
    ResetTranslationsForTest();
    RegisterSupportLibrary();
    RegisterAppTranslations();
}

void tst_GuiMainFn::init()
{
    // Each row is a new start: no language chosen yet, and date settings
    // other than the program's, which its start puts right.
    SetLanguage(0);
    SetDateScan(QStringLiteral("dmy"));
    SetDateFormat(QStringLiteral("%3:02d.%2:02d.%1:4d"));
}

void tst_GuiMainFn::startRunAndQuit_data()
{
    QTest::addColumn<int>("downs"); // entries below English; -1 closes the dialog instead of OK
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("panelTexts");
    QTest::addColumn<QStringList>("windowTitles");
    QTest::addColumn<QString>("quitQuestion");

    const QStringList englishTitles = {"Scoreboard", "Clock", "Left Side", "Right Side", "Logger"};
    const QStringList englishTexts = {"Game Start", "Score +", "Score -", "V\nS", "Change End", "Game Duration"};
    const QString englishQuit = QStringLiteral("Are you sure you want to quit this application?");

    QTest::newRow("OK at once: English") << 0 << LNG_ENGLISH_GB << englishTexts << englishTitles << englishQuit;
    QTest::newRow("Traditional Chinese")
        << 1 << LNG_CHINESE_TW
        << QStringList{U("比賽開始"), U("积分+"), U("積分-"), U("對"), U("換塲"), U("比賽時間")}
        << QStringList{U("記分牌"), U("時鐘"), U("左邊"), U("右邊"), U("日誌")}
        << U("您確定要退出此應用程序嗎？");
    QTest::newRow("Simplified Chinese")
        << 2 << LNG_CHINESE_CN
        << QStringList{U("比赛开始"), U("积分+"), U("积分-"), U("对"), U("换场"), U("比赛时间")}
        << QStringList{U("记分牌"), U("时钟"), U("左边"), U("右边"), U("日志")}
        << U("您确定要退出此应用程序吗？");
    QTest::newRow("dialog closed without OK: English") << -1 << 0 << englishTexts << englishTitles << englishQuit;
}

void tst_GuiMainFn::startRunAndQuit()
{
    QFETCH(int, downs);
    QFETCH(int, language);
    QFETCH(QStringList, panelTexts);
    QFETCH(QStringList, windowTitles);
    QFETCH(QString, quitQuestion);

    PanelFixture fixture;
    Seen seen;
    bool stuck = false;
    int stage = 0;

    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (stage == 0) {
            LanguageDlg* dlg = VisibleWindow<LanguageDlg>();
            if (!dlg || !dlg->IsInLoop())
                return;
            seen.dialogTitle = dlg->GetTitle();
            seen.dialogOk = dlg->pbok.text();
            seen.windowsWithDialog = VisibleWindows();
            stage = 1;
            if (downs < 0) {
                dlg->close(); // as the window system asks
                return;
            }
            // Other date settings before OK (as a language change may leave
            // them): OK puts the program's own back.
            SetDateScan(QStringLiteral("mdy"));
            SetDateFormat(QStringLiteral("%2:02d/%3:02d/%1:4d"));
            dlg->lang.setFocus();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(&dlg->lang, Qt::Key_Down);
            QTest::mouseClick(&dlg->pbok, Qt::LeftButton);
            return;
        }
        if (stage == 1) {
            myApp* app = VisibleWindow<myApp>();
            if (!app || !app->IsInLoop())
                return;
            seen.panelBeforeDialogClosed = VisibleWindow<LanguageDlg>() != nullptr;
            seen.panelTitle = app->GetTitle();
            seen.panelTexts = {app->pbStart.text(), app->pbLInc.text(), app->pbLDec.text(),
                               app->dv___54.text(), app->pbChange.text(), app->dv___0.text()};
            seen.windowTitles = {app->scoreBoard->GetTitle(), app->clockDlg->GetTitle(),
                                 app->counterL->GetTitle(), app->counterR->GetTitle(),
                                 app->logWindow->GetTitle()};
            seen.dateScan = GetDateScan();
            seen.dateFormat = GetDateFormat();
            seen.language = GetCurrentLanguage();
            stage = 2;
            // No first: everything stays; then Yes.
            PromptScript::QueueAnswer(false);
            app->Close();
            seen.windowsAfterNo = VisibleWindows();
            PromptScript::QueueAnswer(true);
            app->Close();
        }
    });
    // Ends whatever loop is still running, so that a fault fails the test
    // instead of hanging it.
    QTimer::singleShot(20000, [&] {
        stuck = true;
        if (LanguageDlg* dlg = VisibleWindow<LanguageDlg>())
            dlg->TopWindow::Close();
        if (myApp* app = VisibleWindow<myApp>())
            app->TopWindow::Close();
    });
    ShowOrder showOrder;
    qApp->installEventFilter(&showOrder);
    driver.start();
    GuiMainFn_();
    driver.stop();
    qApp->removeEventFilter(&showOrder);

    QVERIFY(!stuck);
    QCOMPARE(stage, 2);
    // The dialog came first and alone, in English, shown once: running it
    // modal never unmapped it.
    QCOMPARE(seen.dialogTitle, QStringLiteral("Select Language"));
    QCOMPARE(seen.dialogOk, QStringLiteral("OK"));
    QCOMPARE(showOrder.dialogShows, 1);
    QCOMPARE(seen.windowsWithDialog, 1);
    QVERIFY(!seen.panelBeforeDialogClosed);
    // The panel only once the dialog had gone, then the five windows in the
    // order set-up opens them.
    QVERIFY(!showOrder.dialogShownWithPanel);
    QCOMPARE(showOrder.order, (QStringList{"LanguageDlg", "myApp", "ScoreBoard", "ClockDisplayDlg",
                                           "CounterDlg", "CounterDlg", "logDlg"}));
    // The panel in the chosen language, with its five windows.
    QCOMPARE(seen.language, language);
    QCOMPARE(seen.panelTitle, QStringLiteral("Tallix V2.1"));
    QCOMPARE(seen.panelTexts, panelTexts);
    QCOMPARE(seen.windowTitles, windowTitles);
    QCOMPARE(seen.dateScan, QStringLiteral("ymd"));
    QCOMPARE(seen.dateFormat, QStringLiteral("%1:4d-%2:02d-%3:02d"));
    // No left the panel and its five windows open; Yes closed everything.
    QCOMPARE(seen.windowsAfterNo, 6);
    QCOMPARE(VisibleWindows(), 0);
    const QList<PromptRecord> prompts = PromptScript::Taken();
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts[0].text, quitQuestion);
    QCOMPARE(prompts[1].text, quitQuestion);
    QCOMPARE(fixture.ReadConfig().size(), 120);
}

QTEST_MAIN(tst_GuiMainFn)
#include "tst_GuiMainFn.moc"
