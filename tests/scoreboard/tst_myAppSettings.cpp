/*
 * Tests the panel's binary settings file, read at open and written at quit: the exact bytes of the
 * default file, a round trip of every slot through the controls, defaults with no question for
 * damaged, foreign or short files, and the handling of long, extra and out-of-range values and of
 * awkward paths at quit. Settings mirrors the four stored lists; FileOf writes them with the
 * panel's stream helpers, so a test can build a file of any shape, and CompareWith checks the
 * lists the panel holds. Settings reach the file only through Quit, which queues the "yes" the
 * quit question needs.
 */
#include <QFileInfo>
#include <QFontDatabase>
#include <QTest>

#include <sys/stat.h>

#include "AsUnprivileged.h"
#include "PanelFixture.h"

// The settings file: its bytes, what loading accepts and rejects, and the
// round trip of every setting through the controls.
class tst_myAppSettings : public QObject {
    Q_OBJECT
private slots:
    void defaultFileBytes();
    void storeAndReloadEverySlot();
    void rejectedFileGivesDefaults_data();
    void rejectedFileGivesDefaults();
    void tooFewSlotsGivesDefaults_data();
    void tooFewSlotsGivesDefaults();
    void longFaceName();
    void extraSlotsKept();
    void valuesOutOfRange();
    void unwritableFileAtQuit();
    void readOnlyFolderAtQuit();
};

namespace {

// Little-endian 32-bit two's complement; for example 116 gives 74 00 00 00 and -5 gives FB FF FF
// FF.
QByteArray Le32(qint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xFF);
    return b;
}

// The stored lists, each starting with slot 0. Colours hold red, green and blue from slot 1 (idle
// at 1..3, background at 10..12); faces and sizes have slots 1..7 for the seven display elements;
// timings hold the game length in minutes at 1 and the attack length at 2.
struct Settings {
    QList<qint32> colors;
    QList<QByteArray> faces;
    QList<qint32> sizes;
    QList<qint32> timings;
};

Settings Defaults()
{
    // Game length 12 and attack 60 are what the clocks show at open: "12:00" and "60".
    return {{0, 0, 250, 0, 255, 255, 0, 255, 0, 0, 0, 0, 0},
            QList<QByteArray>(8, QByteArray("")),
            {0, 40, 40, 40, 40, 40, 40, 40},
            {0, 12, 60}};
}

QByteArray FileOf(Settings s)
{
    return StoreAsBytes([&s](Stream& st) {
        StreamContainer(st, s.colors);
        StreamContainer(st, s.faces);
        StreamContainer(st, s.sizes);
        StreamContainer(st, s.timings);
    });
}

void CompareWith(const myApp& app, const Settings& s)
{
    QCOMPARE(app.colors, s.colors);
    QCOMPARE(app.fontFaces, s.faces);
    QCOMPARE(app.fontSizes, s.sizes);
    QCOMPARE(app.timings, s.timings);
}

void Quit(myApp& app)
{
    PromptScript::QueueAnswer(true);
    app.Close();
}

} // namespace

// The layout: "data", then each list as a count byte followed by its values, then "end\0" and a
// length word. The count byte is the number of slots plus one (14 for 13 colours, 9 for 8 faces or
// sizes, 4 for 3 timings), and each empty face takes one zero byte. That makes 4 + 53 + 9 + 33 +
// 13 + 4 + 4 = 120 bytes; the final word, 116, is the size before that word.
void tst_myAppSettings::defaultFileBytes()
{
    PanelFixture fx;
    auto app = fx.Open();
    Quit(*app);

    QByteArray expected("data");
    expected += char(14);
    for (qint32 v : {0, 0, 250, 0, 255, 255, 0, 255, 0, 0, 0, 0, 0})
        expected += Le32(v);
    expected += char(9);
    expected += QByteArray(8, '\0');
    expected += char(9);
    for (qint32 v : {0, 40, 40, 40, 40, 40, 40, 40})
        expected += Le32(v);
    expected += char(4);
    for (qint32 v : {0, 12, 60})
        expected += Le32(v);
    expected += QByteArray("end\0", 4);
    expected += Le32(116);

    const QByteArray file = fx.ReadConfig();
    QCOMPARE(file.size(), 120);
    QCOMPARE(file, expected);
}

void tst_myAppSettings::storeAndReloadEverySlot()
{
    PanelFixture fx;
    // "STDFONT" goes first so the round trip includes the standard-face entry; at least two faces
    // are needed for neighbouring slots to differ.
    QStringList faces = QFontDatabase::families();
    faces.prepend("STDFONT");
    QVERIFY(faces.size() >= 2);
    DropList* (*list)(myApp&, int) = [](myApp& a, int i) {
        DropList* const l[] = {&a.fontNameL, &a.fontNameR, &a.fontCountL, &a.fontCountR,
                               &a.fontClock, &a.fontAttack, &a.fontScore};
        return l[i];
    };
    QSlider* (*slider)(myApp&, int) = [](myApp& a, int i) {
        QSlider* const s[] = {&a.sizeNameL, &a.sizeNameR, &a.sizeCountL, &a.sizeCountR,
                              &a.sizeClock, &a.sizeAttack, &a.sizeScore};
        return s[i];
    };
    // Face i+1 differs from face i, so a slot read into the wrong list shows.
    auto faceFor = [&faces](int i) { return faces.at((i + 1) % faces.size()).toUtf8(); };
    {
        auto app = fx.Open();
        // Blocking signals keeps each change from being applied as it is made; ApplySetting 1 to 9
        // then applies every group once before the quit.
        const QSignalBlocker b1(&app->duration), b2(&app->attack);
        app->duration.setValue(25);
        app->attack.setValue(35);
        app->idleColor.SetData(QColor(1, 2, 3));
        app->runColor.SetData(QColor(4, 5, 6));
        app->pauseColor.SetData(QColor(7, 8, 9));
        app->bgColor.SetData(QColor(10, 11, 12));
        for (int i = 0; i < 7; ++i) {
            list(*app, i)->SetData(faceFor(i));
            const QSignalBlocker b(slider(*app, i));
            slider(*app, i)->setValue(100 + i);
        }
        for (int g = 1; g <= 9; ++g)
            app->ApplySetting(g);
        Quit(*app);
    }
    auto app = fx.Open();
    QCOMPARE(app->duration.value(), 25);
    QCOMPARE(app->attack.value(), 35);
    QCOMPARE(app->idleColor.GetData(), QColor(1, 2, 3));
    QCOMPARE(app->runColor.GetData(), QColor(4, 5, 6));
    QCOMPARE(app->pauseColor.GetData(), QColor(7, 8, 9));
    QCOMPARE(app->bgColor.GetData(), QColor(10, 11, 12));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(list(*app, i)->GetData().toByteArray(), faceFor(i));
        QCOMPARE(list(*app, i)->currentData().toByteArray(), faceFor(i));
        QCOMPARE(slider(*app, i)->value(), 100 + i);
    }
    // Each element back in its own display: the clock (slot 5), the scores (slot 7).
    QCOMPARE(app->clockDlg->lblTime.font().pixelSize(), 104);
    QCOMPARE(app->scoreBoard->lblScoreL.font().pixelSize(), 106);
    QCOMPARE(app->counterL->lblCount.font().pixelSize(), 105);
    // The expected family comes from the same font lookup the panel uses, since a face name may
    // resolve to a different family.
    const QFont clock = myApp::FontByFace(faceFor(4), 104);
    QCOMPARE(app->clockDlg->lblTime.font().family(), clock.family());
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("25:00"));
    QCOMPARE(app->counterR->lblCount.GetText(), QString("35"));
}

void tst_myAppSettings::rejectedFileGivesDefaults_data()
{
    // The good file holds values that differ from the defaults, so a damaged file that was
    // accepted anyway would show them.
    Settings custom = Defaults();
    custom.timings = {0, 3, 7};
    custom.colors[1] = 99;
    custom.sizes[5] = 500;
    const QByteArray good = FileOf(custom);

    QTest::addColumn<QByteArray>("file");
    QByteArray b = good;
    // Each row spoils one part: the first byte of "data", the first byte of "end\0", the low byte
    // of the length word, the last 30 bytes, or the colour count byte.
    b[0] = 'D';
    QTest::newRow("start marker") << b;
    b = good;
    b[b.size() - 8] = 'E';
    QTest::newRow("end marker") << b;
    b = good;
    b[b.size() - 4] = char(b[b.size() - 4] + 1);
    QTest::newRow("length word") << b;
    QTest::newRow("ends early") << good.left(good.size() - 30);
    b = good;
    b[4] = '\0'; // packed count 0: minus one slot
    QTest::newRow("negative count") << b;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign") << QByteArray("[General]\nkey=value\n");
}

void tst_myAppSettings::rejectedFileGivesDefaults()
{
    QFETCH(QByteArray, file);
    PanelFixture fx;
    fx.WriteConfig(file);
    auto app = fx.Open();
    CompareWith(*app, Defaults());
    QCOMPARE(app->duration.value(), 12);
    QCOMPARE(app->clockDlg->lblTime.GetText(), QString("12:00"));
    // A rejected file brings no question.
    QVERIFY(PromptScript::Taken().isEmpty());
}

void tst_myAppSettings::tooFewSlotsGivesDefaults_data()
{
    QTest::addColumn<int>("vector");
    QTest::newRow("colors") << 0;
    QTest::newRow("faces") << 1;
    QTest::newRow("sizes") << 2;
    QTest::newRow("timings") << 3;
}

// One slot too few in any list rejects the whole file: no list is taken from it, not even the
// complete ones.
void tst_myAppSettings::tooFewSlotsGivesDefaults()
{
    QFETCH(int, vector);
    Settings s = Defaults();
    s.timings = {0, 3, 7};
    switch (vector) {
    case 0: s.colors.removeLast(); break;
    case 1: s.faces.removeLast(); break;
    case 2: s.sizes = {}; break;
    case 3: s.timings = {0, 3}; break;
    }
    PanelFixture fx;
    fx.WriteConfig(FileOf(s));
    auto app = fx.Open();
    CompareWith(*app, Defaults());
    QCOMPARE(app->duration.value(), 12);

    // Read again over settings in use: rejected like a damaged file, and
    // the settings stay as they were.
    Settings inUse = Defaults();
    inUse.timings[1] = 33;
    app->timings[1] = 33;
    // LoadSettings returns false and leaves the lists in use untouched, shown by the 33 kept in
    // timings[1].
    QVERIFY(!app->LoadSettings());
    CompareWith(*app, inUse);
}

void tst_myAppSettings::longFaceName()
{
    PanelFixture fx;
    const QByteArray face(200, 'Q');
    {
        auto app = fx.Open();
        app->fontNameL.SetData(face);
        app->ApplySetting(TeamAName);
        QCOMPARE(app->fontFaces.at(1), face);
        // Not installed: the standard face.
        QCOMPARE(app->scoreBoard->lblNameL.font().family(), QApplication::font().family());
        Quit(*app);
    }
    const QByteArray file = fx.ReadConfig();
    // A 200-byte face is stored as a 0xFF byte, a 4-byte length and its bytes, instead of one
    // length byte; the file grows by 205 - 1 = 204 bytes over the default 120.
    const QByteArray stored = QByteArray(1, char(0xFF)) + Le32(200) + face;
    // After "data", the colours (1 + 13 x 4 bytes), the faces' count byte
    // and the empty slot 0.
    QCOMPARE(file.mid(4 + 53 + 1 + 1, stored.size()), stored);
    QCOMPARE(file.size(), 120 + 200 + 4);

    // Read back: kept as the list's value with no entry shown, and stored again.
    auto app = fx.Open();
    QCOMPARE(app->fontNameL.GetData().toByteArray(), face);
    // A face that is not in the list is kept as the list's value with no entry selected, and stays
    // in fontFaces to be saved again.
    QCOMPARE(app->fontNameL.currentIndex(), -1);
    QCOMPARE(app->fontFaces.at(1), face);
}

// Slots beyond the ones the panel uses, including odd values such as 1000 and -5 and a fourth
// timing, are kept and written back byte for byte.
void tst_myAppSettings::extraSlotsKept()
{
    Settings s = Defaults();
    s.colors << 1000 << -5;
    s.faces << "extra";
    s.sizes << 7;
    s.timings = {0, 3, 7, 42};
    PanelFixture fx;
    fx.WriteConfig(FileOf(s));
    {
        auto app = fx.Open();
        QCOMPARE(app->duration.value(), 3);
        QCOMPARE(app->attack.value(), 7);
        CompareWith(*app, s);
        Quit(*app);
    }
    QCOMPARE(fx.ReadConfig(), FileOf(s));
}

// Sizes are clamped on load: 10 rises to 40 and 5000 falls to 1500, in the slider and in the
// stored list alike. Colour parts keep their low byte: 300 becomes 300 & 0xFF = 44 and 0x1FF
// becomes 0xFF. An unknown face is kept but shows the standard font.
void tst_myAppSettings::valuesOutOfRange()
{
    Settings s = Defaults();
    s.sizes[1] = 10;
    s.sizes[7] = 5000;
    s.colors[1] = 300;     // idle red
    s.colors[12] = 0x1FF;  // background blue
    s.faces[5] = "Not Installed Face";
    PanelFixture fx;
    fx.WriteConfig(FileOf(s));
    auto app = fx.Open();
    QCOMPARE(app->sizeNameL.value(), 40);
    QCOMPARE(app->sizeScore.value(), 1500);
    QCOMPARE(app->fontSizes.at(1), 40);
    QCOMPARE(app->fontSizes.at(7), 1500);
    QCOMPARE(app->scoreBoard->lblScoreL.font().pixelSize(), 1500);
    QCOMPARE(app->idleColor.GetData(), QColor(300 & 0xFF, 250, 0));
    QCOMPARE(app->colors.at(1), 300 & 0xFF);
    QCOMPARE(app->colors.at(12), 0xFF);
    QCOMPARE(app->fontClock.currentIndex(), -1);
    QCOMPARE(app->fontFaces.at(5), QByteArray("Not Installed Face"));
    QCOMPARE(app->clockDlg->lblTime.font().family(), QApplication::font().family());
}

void tst_myAppSettings::unwritableFileAtQuit()
{
    PanelFixture fx;
    auto app = fx.Open();
    QVERIFY(app->IsOpen());
    // The config path points into a folder that does not exist, so the write at quit cannot create
    // the file.
    const QString path = fx.dir.filePath(QStringLiteral("missing/tallix.cfg"));
    SetConfigFileForTest(path);
    Quit(*app);
    // Nothing reported: the quit question is the only prompt, and the panel closes.
    QCOMPARE(PromptScript::Taken().size(), qsizetype(1));
    QVERIFY(!app->IsOpen());
    QVERIFY(!QFile::exists(path));
}

void tst_myAppSettings::readOnlyFolderAtQuit()
{
    // A shared install: the program's folder is read-only, its settings
    // file writable. The quit keeps the operator's changes.
    PanelFixture fx;
    {
        auto app = fx.Open();
        Quit(*app);
    }
    // The file is made writable and its folder read-only; the guard restores the folder so the
    // fixture can clear it afterwards, even when the test fails or is skipped.
    const QByteArray folder = QFile::encodeName(fx.dir.path());
    QCOMPARE(::chmod(QFile::encodeName(fx.ConfigPath()).constData(), 0666), 0);
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    const auto restore = qScopeGuard([&folder] { ::chmod(folder.constData(), 0700); });
    {
        auto app = fx.Open();
        const QSignalBlocker b(&app->duration);
        app->duration.setValue(25);
        app->ApplySetting(Durations);
        // Runs the quit without privileges, because root ignores permission bits; the test is
        // skipped when the switch is refused.
        AsUnprivileged user;
        if (!user.Refused().isEmpty())
            QSKIP(user.Refused().constData());
        QVERIFY(!QFileInfo(fx.dir.path()).isWritable());
        QVERIFY(QFileInfo(fx.ConfigPath()).isWritable());
        Quit(*app);
        QVERIFY(!app->IsOpen());
    }
    auto app = fx.Open();
    // The new length survives even though the folder is read-only, so the save rewrote the
    // existing file in place.
    QCOMPARE(app->duration.value(), 25);
    QCOMPARE(app->timings.at(1), 25);
}

QTEST_MAIN(tst_myAppSettings)
#include "tst_myAppSettings.moc"
