/*
 * Qt Test cases for the control panel built by WithControlPanel over a TopWindow: its 74 named
 * items, with their classes, texts, rectangles, order, parents, fonts, limits, zoom scaling and
 * translated texts. The local Panel runs CtrlLayout in its constructor, so each case only has to
 * construct one and then inspect its direct children by object name. Layout zoom is set to 1
 * before each case and back to 0 after it, and the zoom cases change it before constructing,
 * because the panel reads the zoom while laying itself out. The translation case installs a
 * language table before building and removes it afterwards.
 */
#include <QTest>

#include <climits>

#include "LayoutZoom.h"
#include "TopWindow.h"
#include "Translation.h"
#include "WithControlPanel.h"

namespace {
struct Panel : WithControlPanel<TopWindow> {
    Panel() { CtrlLayout(); }
};
} // namespace

class tst_WithControlPanel : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLayoutZoomForTest(1); }
    void cleanup() { SetLayoutZoomForTest(0); }
    void items_data();
    void items();
    void orderAndParents();
    void edgesAtZoom1();
    void fontsAndAlignment();
    void limits();
    void zoomScalesEverything_data();
    void zoomScalesEverything();
    void textsLookedUpWhenApplied();
};

void tst_WithControlPanel::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    // The lambda takes x, width, y, height, in that order, but QRect wants x, y, width, height, so
    // the rect is built with the arguments swapped.
    auto row = [](const char* name, const char* cls, const char* text, int x, int cx, int y, int cy) {
        QTest::newRow(name) << QString(name) << QString(cls) << QString::fromUtf8(text) << QRect(x, y, cx, cy);
    };
    row("dv___0", "QLabel", "Game Duration", 4, 84, 4, 19);
    row("duration", "QSpinBox", "", 92, 48, 4, 19);
    row("dv___2", "QLabel", "mins.", 144, 32, 4, 19);
    row("dv___3", "QLabel", "Attack Count", 220, 84, 4, 19);
    row("attack", "QSpinBox", "", 308, 48, 4, 19);
    row("dv___5", "QLabel", "secs.", 360, 32, 4, 19);
    // The three group boxes are placed like any other item; the items drawn inside them are listed
    // separately with window coordinates.
    row("dv___6", "QGroupBox", "Team Name", 4, 212, 32, 100);
    row("dv___7", "QGroupBox", "Color", 220, 172, 32, 100);
    row("dv___8", "QLabel", "Team A", 16, 68, 48, 19);
    row("nameL1", "QLineEdit", "", 88, 120, 48, 19);
    row("nameL2", "QLineEdit", "", 88, 120, 68, 19);
    row("dv___11", "QLabel", "Team B", 16, 68, 88, 19);
    row("nameR1", "QLineEdit", "", 88, 120, 88, 19);
    row("nameR2", "QLineEdit", "", 88, 120, 108, 19);
    row("dv___14", "QLabel", "Idle", 232, 68, 48, 19);
    row("idleColor", "ColorPusher", "", 304, 76, 48, 19);
    row("dv___16", "QLabel", "Running", 232, 68, 68, 19);
    row("runColor", "ColorPusher", "", 304, 76, 68, 19);
    row("dv___18", "QLabel", "Pause", 232, 68, 88, 19);
    row("pauseColor", "ColorPusher", "", 304, 76, 88, 19);
    row("dv___20", "QLabel", "Background", 232, 68, 108, 19);
    row("bgColor", "ColorPusher", "", 304, 76, 108, 19);
    // This box is the only item whose width follows the window: at zoom 1 it is 692 - 4 - 300 =
    // 388.
    row("dv___22", "QGroupBox", "Font and Size", 4, 388, 136, 188);
    row("dv___23", "QLabel", "Team A", 16, 52, 152, 19);
    row("fontNameL", "DropList", "", 72, 120, 152, 19);
    row("sizeNameL", "QSlider", "", 196, 188, 148, 24);
    row("dv___26", "QLabel", "Team B", 16, 52, 176, 19);
    row("fontNameR", "DropList", "", 72, 120, 176, 19);
    row("sizeNameR", "QSlider", "", 196, 188, 172, 24);
    row("dv___29", "QLabel", "Count A", 16, 52, 200, 19);
    row("fontCountL", "DropList", "", 72, 120, 200, 19);
    row("sizeCountL", "QSlider", "", 196, 188, 196, 24);
    row("dv___32", "QLabel", "Count B", 16, 52, 224, 19);
    row("fontCountR", "DropList", "", 72, 120, 224, 19);
    row("sizeCountR", "QSlider", "", 196, 188, 220, 24);
    row("dv___35", "QLabel", "Clock", 16, 52, 248, 19);
    row("fontClock", "DropList", "", 72, 120, 248, 19);
    row("sizeClock", "QSlider", "", 196, 188, 244, 24);
    row("dv___38", "QLabel", "Counter", 16, 52, 272, 19);
    row("fontAttack", "DropList", "", 72, 120, 272, 19);
    row("sizeAttack", "QSlider", "", 196, 188, 268, 24);
    row("dv___41", "QLabel", "Score", 16, 52, 296, 19);
    row("fontScore", "DropList", "", 72, 120, 296, 19);
    row("sizeScore", "QSlider", "", 196, 188, 292, 24);
    row("lNameL", "QLabel", "HKG", 400, 112, 4, 60);
    row("lScoreL", "QLabel", "00", 400, 112, 68, 60);
    row("lNameR", "QLabel", "", 576, 112, 4, 60);
    row("lScoreR", "QLabel", "", 576, 112, 68, 60);
    row("lClock", "QLabel", "12:00", 400, 288, 132, 64);
    row("lAttackL", "QLabel", "", 400, 112, 200, 60);
    row("lCountL", "QLabel", "", 400, 112, 264, 60);
    row("lAttackR", "QLabel", "", 576, 112, 200, 60);
    row("lCountR", "QLabel", "", 576, 112, 264, 60);
    // lVS and dv___54 both show a two-line text ("V", newline, "S").
    row("lVS", "QLabel", "V\nS", 524, 40, 40, 56);
    row("dv___54", "QLabel", "V\nS", 524, 40, 356, 92);
    row("pbChange", "QPushButton", "Change End", 400, 288, 328, 24);
    row("pbLInc", "QPushButton", "Score +", 400, 56, 356, 24);
    row("pbLDec", "QPushButton", "Score -", 460, 56, 356, 24);
    row("pbRInc", "QPushButton", "Score +", 572, 56, 356, 24);
    row("pbRDec", "QPushButton", "Score -", 632, 56, 356, 24);
    row("pbLCount", "QPushButton", "Count Start", 400, 116, 380, 24);
    row("pbLPause", "QPushButton", "Count Pause", 400, 116, 404, 24);
    row("pbLResume", "QPushButton", "Count Resume", 400, 116, 428, 24);
    row("pbRCount", "QPushButton", "Count Start", 572, 116, 380, 24);
    row("pbRPause", "QPushButton", "Count Pause", 572, 116, 404, 24);
    row("pbRResume", "QPushButton", "Count Resume", 572, 116, 428, 24);
    row("pbCountReset", "QPushButton", "Count Reset", 400, 288, 452, 24);
    row("pbReset", "QPushButton", "Game Reset", 232, 160, 452, 24);
    row("optLockPref", "QCheckBox", "Lock Settings", 4, 92, 328, 24);
    row("optLockCtrl", "QCheckBox", "Lock Clock", 132, 92, 328, 24);
    row("pbStart", "QPushButton", "Game Start", 232, 160, 380, 24);
    row("pbPause", "QPushButton", "Game Pause", 232, 160, 404, 24);
    row("pbResume", "QPushButton", "Game Resume", 232, 160, 428, 24);
    row("about", "QPlainTextEdit", "", 4, 220, 356, 120);
}

// Maps a widget to its visible text by trying the item classes in turn; a QGroupBox gives its
// title. Any other class, such as a spin box or slider, gives an empty string, which matches the
// empty text in the table.
static QString TextOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QGroupBox*>(w))
        return b->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    return QString();
}

void tst_WithControlPanel::items()
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    Panel p;
    // FindDirectChildrenOnly makes the case fail if an item has been made a child of a group box
    // instead of the window.
    auto* w = p.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(QString(w->metaObject()->className()), cls);
    QCOMPARE(w->geometry(), rect);
    QCOMPARE(TextOf(w), text);
    QVERIFY(!w->isHidden());

    // At zooms that round, and differ across and down, place and size are
    // each the zoomed units: an item keeps its own zoomed width and height
    // wherever it stands.
    SetLayoutZoomForTest(17.0 / 13, 16.0 / 13);
    Panel zoomed;
    auto* z = zoomed.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(z);
    // The font box instead stretches to the zoomed window width less its zoomed left offset and
    // the zoomed 300-unit right margin.
    const QRect expected = name == "dv___22"
                               ? QRect(ZoomX(4), ZoomY(136), ZoomX(692) - ZoomX(4) - ZoomX(300), ZoomY(188))
                               : QRect(ZoomX(rect.x()), ZoomY(rect.y()), ZoomX(rect.width()), ZoomY(rect.height()));
    QCOMPARE(z->geometry(), expected);
}

void tst_WithControlPanel::orderAndParents()
{
    Panel p;
    QCOMPARE(p.objectName(), QString("ControlPanel"));
    QList<QWidget*> kids;
    for (QObject* o : p.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty())
            kids.append(w);
    QCOMPARE(kids.size(), 74);
    // Layout order, which is also the stacking order.
    QCOMPARE(kids.first(), static_cast<QWidget*>(&p.dv___0));
    // In these checks the list index of each dv___ item equals its numeric suffix.
    QCOMPARE(kids.at(22), static_cast<QWidget*>(&p.dv___22));
    QCOMPARE(kids.at(54), static_cast<QWidget*>(&p.dv___54));
    QCOMPARE(kids.last(), static_cast<QWidget*>(&p.about));
    QStringList names;
    for (QWidget* w : kids)
        names << w->objectName();
    const QStringList expected = QStringLiteral(
        "dv___0 duration dv___2 dv___3 attack dv___5 dv___6 dv___7 dv___8 nameL1 nameL2 dv___11 nameR1 nameR2 "
        "dv___14 idleColor dv___16 runColor dv___18 pauseColor dv___20 bgColor dv___22 dv___23 fontNameL sizeNameL "
        "dv___26 fontNameR sizeNameR dv___29 fontCountL sizeCountL dv___32 fontCountR sizeCountR dv___35 fontClock "
        "sizeClock dv___38 fontAttack sizeAttack dv___41 fontScore sizeScore lNameL lScoreL lNameR lScoreR lClock "
        "lAttackL lCountL lAttackR lCountR lVS dv___54 pbChange pbLInc pbLDec pbRInc pbRDec pbLCount pbLPause "
        "pbLResume pbRCount pbRPause pbRResume pbCountReset pbReset optLockPref optLockCtrl pbStart pbPause "
        "pbResume about").split(' ');
    QCOMPARE(names, expected);
    // Items drawn inside a box belong to the window, not to the box.
    QCOMPARE(p.nameL1.parentWidget(), static_cast<QWidget*>(&p));
    QCOMPARE(p.idleColor.parentWidget(), static_cast<QWidget*>(&p));
    QCOMPARE(p.sizeScore.parentWidget(), static_cast<QWidget*>(&p));
    // Every widget found under a box, at any depth, must be unnamed, which proves that no layout
    // item was reparented into it.
    for (QGroupBox* box : {&p.dv___6, &p.dv___7, &p.dv___22})
        for (QWidget* inner : box->findChildren<QWidget*>())
            QVERIFY2(inner->objectName().isEmpty(), qPrintable(inner->objectName()));
}

void tst_WithControlPanel::edgesAtZoom1()
{
    Panel p;
    QCOMPARE(p.size(), QSize(692, 480));
    QCOMPARE(p.minimumSize(), QSize(692, 480));
    for (QWidget* w : {static_cast<QWidget*>(&p.pbChange), static_cast<QWidget*>(&p.pbRDec),
                       static_cast<QWidget*>(&p.pbRCount), static_cast<QWidget*>(&p.pbRPause),
                       static_cast<QWidget*>(&p.pbRResume), static_cast<QWidget*>(&p.pbCountReset)})
        QCOMPARE(w->geometry().x() + w->geometry().width(), 688);
    QCOMPARE(p.pbCountReset.geometry().bottom() + 1, 476);
    QCOMPARE(p.pbReset.geometry().bottom() + 1, 476);
    QCOMPARE(p.dv___22.geometry().left(), 4);
    QCOMPARE(p.dv___22.geometry().right() + 1, 392);
}

void tst_WithControlPanel::fontsAndAlignment()
{
    Panel p;
    struct Case {
        QLabel* label;
        int height;
    };
    for (const Case& c : {Case{&p.lNameL, 16}, Case{&p.lScoreL, 36}, Case{&p.lClock, 68}, Case{&p.lVS, 16},
                          Case{&p.dv___54, 16}}) {
        // Font heights are pixel sizes in layout units, so they scale with the vertical zoom, as
        // the zoom rows check.
        QCOMPARE(c.label->font().pixelSize(), c.height);
        QVERIFY(c.label->font().bold());
        QCOMPARE(c.label->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(p.lAttackL.alignment(), Qt::AlignCenter);
    // Items without a font or alignment keep the defaults.
    for (QLabel* l : {&p.lNameR, &p.lScoreR, &p.lCountL, &p.lAttackR, &p.lCountR}) {
        // A freshly built QLabel supplies the default alignment to compare against, without
        // assuming its value.
        QCOMPARE(l->alignment(), QLabel().alignment());
        QVERIFY(!l->font().bold());
        QVERIFY(l->text().isEmpty());
    }
    QVERIFY(!p.dv___0.font().bold());
}

void tst_WithControlPanel::limits()
{
    Panel p;
    for (QSpinBox* s : {&p.duration, &p.attack}) {
        QCOMPARE(s->minimum(), 0);
        // Both spin boxes accept any non-negative int, up to INT_MAX.
        QCOMPARE(s->maximum(), INT_MAX);
    }
    QVERIFY(p.about.isReadOnly() == false);
    QCOMPARE(p.fontNameL.count(), 0);
    QCOMPARE(p.sizeNameL.orientation(), Qt::Horizontal);
}

void tst_WithControlPanel::zoomScalesEverything_data()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("pbRDec");
    QTest::addColumn<QRect>("fontBox");
    QTest::addColumn<int>("clockFont");
    // At zoom 2 every value doubles: pbRDec (632, 356, 56, 24) becomes (1264, 712, 112, 48), the
    // box width 1384 - 8 - 600 = 776 = 2 * 388, and the clock font 68 becomes 136.
    QTest::newRow("2 both ways") << 2.0 << 2.0 << QSize(1384, 960) << QRect(1264, 712, 112, 48)
                                 << QRect(8, 272, 1384 - 8 - 600, 376) << 136;
    // A font wider than it is high: only x and widths grow.
    QTest::newRow("1.25 across, 1 down") << 1.25 << 1.0 << QSize(865, 480) << QRect(790, 356, 70, 24)
                                         << QRect(5, 136, 865 - 5 - 375, 188) << 68;
    // Heights and font heights follow the vertical zoom alone.
    QTest::newRow("1 across, 1.5 down") << 1.0 << 1.5 << QSize(692, 720) << QRect(632, 534, 56, 36)
                                        << QRect(4, 204, 692 - 4 - 300, 282) << 102;
}

void tst_WithControlPanel::zoomScalesEverything()
{
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(QSize, size);
    QFETCH(QRect, pbRDec);
    QFETCH(QRect, fontBox);
    QFETCH(int, clockFont);
    // The zoom has to be set before the Panel is constructed, because construction is when the
    // layout reads it.
    SetLayoutZoomForTest(across, down);
    Panel p;
    QCOMPARE(p.size(), size);
    QCOMPARE(p.minimumSize(), size);
    QCOMPARE(p.pbRDec.geometry(), pbRDec);
    QCOMPARE(p.dv___22.geometry(), fontBox);
    QCOMPARE(p.lClock.font().pixelSize(), clockFont);
}

void tst_WithControlPanel::textsLookedUpWhenApplied()
{
    // Each pair gives the source text under id 1 and its translation under LNG_CHINESE_CN; the {0,
    // nullptr} row ends the table.
    static const LngEntry__ table[] = {
        {1, "Game Duration"}, {LNG_CHINESE_CN, "比赛时间"},
        {1, "Font and Size"}, {LNG_CHINESE_CN, "字体"},
        {1, "Count Reset"}, {LNG_CHINESE_CN, "重置"},
        {1, "Lock Clock"}, {LNG_CHINESE_CN, "锁定"},
        {1, "V\nS"}, {LNG_CHINESE_CN, "对"},
        {1, "12:00"}, {LNG_CHINESE_CN, "十二"},
        {0, nullptr},
    };
    ResetTranslationsForTest();
    AddModule(table);
    SetLanguage(LNG_CHINESE_CN);
    Panel p;
    // All texts are read before the reset so that the translations are removed before any QCOMPARE
    // can return early, which would otherwise leave the table installed for later cases.
    const QString dv0 = p.dv___0.text(), box = p.dv___22.title(), reset = p.pbCountReset.text(),
                  lock = p.optLockCtrl.text(), vs = p.dv___54.text(), clock = p.lClock.text(), idle = p.dv___14.text();
    ResetTranslationsForTest();
    QCOMPARE(dv0, QString::fromUtf8("比赛时间"));
    QCOMPARE(box, QString::fromUtf8("字体"));
    QCOMPARE(reset, QString::fromUtf8("重置"));
    QCOMPARE(lock, QString::fromUtf8("锁定"));
    QCOMPARE(vs, QString::fromUtf8("对"));
    // The clock's preset "12:00" and the two-line sign text are looked up too, not only the
    // captions.
    QCOMPARE(clock, QString::fromUtf8("十二"));
    // A text without an entry stays English.
    QCOMPARE(idle, QString("Idle"));
}

QTEST_MAIN(tst_WithControlPanel)
#include "tst_WithControlPanel.moc"
