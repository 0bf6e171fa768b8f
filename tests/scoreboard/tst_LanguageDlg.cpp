/*
 * Tests the language-choice dialog: its three entries, its size at several layout zooms, its fixed
 * frame without close or maximize box, and how running it modally ends, by OK or by a close
 * request. init resets the language, Qt's own translations, the zoom and the date settings before
 * each test, so every test starts like a new program start with no language chosen. The running
 * tests work the dialog from a zero-delay timer that fires inside Run(true)'s loop. A ten-second
 * timer closes the dialog, so a loop that never ends fails the test instead of hanging it.
 */
#include <QColorDialog>
#include <QTest>
#include <QTimer>

#include "AppTranslations.h"
#include "DateSettings.h"
#include "LanguageDlg.h"
#include "LayoutZoom.h"
#include "SupportLibrary.h"
#include "Translation.h"
#include "appInfo.h"

Q_DECLARE_METATYPE(Qt::Key)

class tst_LanguageDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void entriesUnderTheirOwnNames();
    void shownInEnglishBeforeAnyChoice();
    void geometry_data();
    void geometry();
    void noCloseBoxNoMaximizeFixedSize();
    void okSetsLanguageAndDates_data();
    void okSetsLanguageAndDates();
    void closeRequestEndsLoopWithoutChoice();

private:
    // One context shared by every test and passed to each dialog's constructor;
    // entriesUnderTheirOwnNames checks that the dialog keeps no pointer to it.
    appInfo context;
};

void tst_LanguageDlg::initTestCase()
{
    // The translation state is cleared before the support library's and the application's tables
    // are registered, so lookups such as GetLngString see only those tables.
    ResetTranslationsForTest();
    RegisterSupportLibrary();
    RegisterAppTranslations();
}

void tst_LanguageDlg::init()
{
    // Every start begins without a language, and Qt's dialogs in English.
    SetLanguage(0);
    LoadFrameworkTranslations(0);
    SetLayoutZoomForTest(1);
    SetDateScan(QStringLiteral("ymd"));
    SetDateFormat(QStringLiteral("%1:4d-%2:02d-%3:02d"));
}

void tst_LanguageDlg::cleanupTestCase()
{
    SetLayoutZoomForTest(0);
}

void tst_LanguageDlg::entriesUnderTheirOwnNames()
{
    LanguageDlg dlg(context);
    QCOMPARE(dlg.lang.count(), 3);
    // The entries come in this order, so from the preselected English one Key_Down picks
    // Traditional Chinese and two pick Simplified; the tests that press keys rely on this.
    const int keys[] = {LNG_ENGLISH_GB, LNG_CHINESE_TW, LNG_CHINESE_CN};
    const QString names[] = {QStringLiteral("English"), QString::fromUtf8("繁體中文"), QString::fromUtf8("简体中文")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(dlg.lang.itemData(i).toInt(), keys[i]);
        QCOMPARE(dlg.lang.itemText(i), names[i]);
    }
    // English is preselected and shown.
    QCOMPARE(dlg.lang.GetData().toInt(), LNG_ENGLISH_GB);
    QCOMPARE(dlg.lang.currentIndex(), 0);
    QCOMPARE(dlg.lang.currentText(), QStringLiteral("English"));
    // The context is not kept.
    QVERIFY(dlg.app == nullptr);
    QCOMPARE(dlg.windowId, 0);
}

void tst_LanguageDlg::shownInEnglishBeforeAnyChoice()
{
    // The tables hold Chinese texts for both; the dialog is built before a
    // language is chosen, so it shows the keys, also after a Chinese choice
    // ended an earlier dialog and the next start begins anew.
    QCOMPARE(GetLngString(LNG_CHINESE_TW, "Select Language"), QString::fromUtf8("選擇語言"));
    QCOMPARE(GetLngString(LNG_CHINESE_CN, "OK"), QString::fromUtf8("确认"));
    {
        LanguageDlg first(context);
        first.lang.setFocus();
        QTest::keyClick(&first.lang, Qt::Key_Down);
        // OnOK is called directly without Run; it still sets the chosen language.
        first.OnOK();
        QCOMPARE(GetCurrentLanguage(), LNG_CHINESE_TW);
    }
    SetLanguage(0);
    LanguageDlg dlg(context);
    QCOMPARE(dlg.GetTitle(), QStringLiteral("Select Language"));
    QCOMPARE(dlg.pbok.text(), QStringLiteral("OK"));
    QCOMPARE(dlg.lang.GetData().toInt(), LNG_ENGLISH_GB);
}

void tst_LanguageDlg::geometry_data()
{
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::newRow("design") << 1.0 << 1.0;
    QTest::newRow("zoom 2") << 2.0 << 2.0;
    QTest::newRow("1.25 across, 1 down") << 1.25 << 1.0;
}

void tst_LanguageDlg::geometry()
{
    QFETCH(double, across);
    QFETCH(double, down);
    SetLayoutZoomForTest(across, down);
    LanguageDlg dlg(context);
    // Scales design coordinates and cuts each result to an int: at 1.25 across, the OK button's x
    // of 168 becomes 210 and its width of 56 becomes 70, while y and height stay as designed.
    auto z = [across, down](int x, int y, int w, int h) {
        return QRect(int(x * across), int(y * down), int(w * across), int(h * down));
    };
    // At 1.25 across and 1 down the expected size is 290 by 64.
    const QSize size(int(232 * across), int(64 * down));
    QCOMPARE(dlg.size(), size);
    QCOMPARE(dlg.minimumSize(), size);
    QCOMPARE(dlg.lang.geometry(), z(8, 8, 216, 19));
    QCOMPARE(dlg.pbok.geometry(), z(168, 36, 56, 20));
    QCOMPARE(dlg.lang.parentWidget(), &dlg);
    QCOMPARE(dlg.pbok.parentWidget(), &dlg);
    QCOMPARE(dlg.objectName(), QStringLiteral("lang"));
    QCOMPARE(dlg.lang.objectName(), QStringLiteral("lang"));
    QCOMPARE(dlg.pbok.objectName(), QStringLiteral("pbok"));
}

void tst_LanguageDlg::noCloseBoxNoMaximizeFixedSize()
{
    LanguageDlg dlg(context);
    dlg.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(!dlg.HasCloseBox());
    QVERIFY(!dlg.HasMaximizeBox());
    QVERIFY(!dlg.IsSizeable());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(dlg.minimumSize(), QSize(232, 64));
    QCOMPARE(dlg.maximumSize(), QSize(232, 64));
    // Minimum and maximum size are both 232 by 64, so this resize leaves the size unchanged.
    dlg.resize(400, 200);
    QCOMPARE(dlg.size(), QSize(232, 64));
    dlg.Close();
}

void tst_LanguageDlg::okSetsLanguageAndDates_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("okText");
    // Qt's own dialogs follow the choice: the file chooser's "Look in:" and
    // the colour chooser's title.
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("colorTitle");
    QTest::newRow("OK at once") << 0 << LNG_ENGLISH_GB << QStringLiteral("OK") << QStringLiteral("Look in:")
                                << QStringLiteral("Select Color");
    QTest::newRow("Traditional") << 1 << LNG_CHINESE_TW << QString::fromUtf8("確認") << QString::fromUtf8("尋找於：")
                                 << QString::fromUtf8("選擇顏色");
    QTest::newRow("Simplified") << 2 << LNG_CHINESE_CN << QString::fromUtf8("确认")
                                << QString::fromUtf8("查找范围：") << QString::fromUtf8("选择颜色");
}

void tst_LanguageDlg::okSetsLanguageAndDates()
{
    QFETCH(int, downs);
    QFETCH(int, language);
    QFETCH(QString, okText);
    QFETCH(QString, lookIn);
    QFETCH(QString, colorTitle);
    LanguageDlg dlg(context);
    dlg.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Something else changed the date settings meanwhile.
    SetDateScan(QStringLiteral("dmy"));
    SetDateFormat(QStringLiteral("%3:02d.%2:02d.%1:4d"));

    // Application-modal: any other window is unusable while it runs.
    TopWindow other;
    other.Open();
    bool otherEnabled = true;
    // A zero-delay timer fires only once an event loop runs, here inside Run(true). So
    // otherEnabled records the other window's state during the modal loop, and the clicks reach a
    // dialog that is already running.
    QTimer::singleShot(0, &dlg, [&] {
        otherEnabled = other.isEnabled();
        dlg.lang.setFocus();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(&dlg.lang, Qt::Key_Down);
        QTest::mouseClick(&dlg.pbok, Qt::LeftButton);
    });
    // A safety net: a dialog whose OK failed to end the loop fails the test
    // instead of hanging it.
    bool timedOut = false;
    QTimer::singleShot(10000, &dlg, [&] {
        timedOut = true;
        dlg.TopWindow::Close();
    });
    // Blocks in the dialog's loop until OK, a close request or the safety timer ends it.
    dlg.Run(true);
    QVERIFY(!timedOut);
    QVERIFY(!otherEnabled);
    // Once the loop has ended, the other window can be used again.
    QVERIFY(other.isEnabled());
    QCOMPARE(GetCurrentLanguage(), language);
    QCOMPARE(GetDateScan(), QStringLiteral("ymd"));
    QCOMPARE(GetDateFormat(), QStringLiteral("%1:4d-%2:02d-%3:02d"));
    QCOMPARE(t_("OK"), okText);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    // A newly built colour dialog takes its title from the Qt translation that OK loaded.
    QCOMPARE(QColorDialog().windowTitle(), colorTitle);
    // English keeps Qt's own texts: no translator at all.
    QCOMPARE(FrameworkTranslator() == nullptr, language == LNG_ENGLISH_GB);
    // The loop ended with the window left open; the caller's second Close
    // closes it.
    QVERIFY(dlg.IsOpen());
    dlg.Close();
    QVERIFY(!dlg.IsOpen());
    QCOMPARE(GetCurrentLanguage(), language);
}

void tst_LanguageDlg::closeRequestEndsLoopWithoutChoice()
{
    LanguageDlg dlg(context);
    dlg.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    bool timedOut = false;
    // Key_Down selects Traditional Chinese before the close request, so a language still at 0
    // afterwards shows that closing drops the selection.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.lang.setFocus();
        QTest::keyClick(&dlg.lang, Qt::Key_Down);
        dlg.close(); // as the window system asks
    });
    QTimer::singleShot(10000, &dlg, [&] {
        timedOut = true;
        dlg.TopWindow::Close();
    });
    dlg.Run(true);
    QVERIFY(!timedOut);
    QCOMPARE(GetCurrentLanguage(), 0);
    // With no language set, t_ returns the key unchanged.
    QCOMPARE(t_("Select Language"), QStringLiteral("Select Language"));
    QCOMPARE(GetDateScan(), QStringLiteral("ymd"));
    // As in the OK test, the loop ended with the window still open, and this Close closes it.
    dlg.Close();
    QVERIFY(!dlg.IsOpen());
}

QTEST_MAIN(tst_LanguageDlg)
#include "tst_LanguageDlg.moc"
