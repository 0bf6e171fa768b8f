/*
 * Checks the application's translation table and how lookups through t_ fall back between
 * languages and tables. initTestCase registers the support library's tables, then the
 * application's, and copies the application table's rows into keys. init sets language 0 before
 * each test, so no language carries over from one test to the next. Most tests read rows of keys
 * by position, so the order and count checked in tableIsWellFormed hold for all the rest. The last
 * tests open a whole control panel through PanelFixture and record prompts and lookups, to check
 * what the program really shows and asks for.
 */
#include <QTest>

#include "LngTableKeys.h"

#include "AppTranslations.h"
#include "FileChooser.h"
#include "LanguageDlg.h"
#include "PanelFixture.h"
#include "SupportLibrary.h"
#include "Translation.h"
#include "appInfo.h"
#include "myApp.h"


class tst_AppTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tableIsWellFormed();
    void rowsWithoutText_data();
    void rowsWithoutText();
    void lookups_data();
    void lookups();
    void beforeAnyLanguageEveryKeyIsItself();
    void aboutKeyIsThePanels();
    void aboutTextIsTwoLinesInEveryLanguage_data();
    void aboutTextIsTwoLinesInEveryLanguage();
    void lockMessagesKeepPlaceholdersOnlyInEnglish_data();
    void lockMessagesKeepPlaceholdersOnlyInEnglish();
    void lockedPanelTextInEveryLanguage_data();
    void lockedPanelTextInEveryLanguage();
    void promptButtonsInEveryLanguage_data();
    void promptButtonsInEveryLanguage();
    void everyTextLookedUpHasChineseTexts_data();
    void everyTextLookedUpHasChineseTexts();

private:
    // Rows of the application table in table order, filled once in initTestCase; tests index it by
    // row number minus one, so row 7 is keys[6].
    QList<LngTableKey> keys;
};

void tst_AppTranslations::initTestCase()
{
    // The program's order: the library's tables first, then the application's.
    ResetTranslationsForTest();
    RegisterSupportLibrary();
    RegisterAppTranslations();
    keys = LngTableKeys(AppTranslations);
}

void tst_AppTranslations::init()
{
    // Language 0 is the state before any language is chosen; beforeAnyLanguageEveryKeyIsItself and
    // the "none" prompt row depend on it, and tests that need a language set their own after this.
    SetLanguage(0);
}

void tst_AppTranslations::tableIsWellFormed()
{
    // 57 rows; later tests depend on fixed positions: rows 6, 39 and 40, row 7 for the about text,
    // and the first 53 rows as the ones the program looks up.
    QCOMPARE(keys.size(), 57);
    QSet<QByteArray> seen;
    for (const LngTableKey& k : keys) {
        QVERIFY2(!k.key.isEmpty(), "empty key");
        // A duplicate key fails the test with the key itself as the message.
        QVERIFY2(!seen.contains(k.key), k.key.constData());
        seen.insert(k.key);
        // Each row holds exactly two texts, Simplified first and Traditional second, which is why
        // other tests read texts[0] and texts[1] as the two Chinese columns.
        QCOMPARE(k.texts.size(), 2);
        QCOMPARE(k.texts[0].first, LNG_CHINESE_CN);
        QCOMPARE(k.texts[1].first, LNG_CHINESE_TW);
    }
    QCOMPARE(keys.first().key, QByteArray("Are you sure you want to quit this application?"));
    QCOMPARE(keys[36].key, QByteArray("V\nS"));
    QCOMPARE(keys.last().key, QByteArray("write aborted after %d bytes(s)"));
}

void tst_AppTranslations::rowsWithoutText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("simplifiedEmpty");
    QTest::addColumn<bool>("traditionalEmpty");
    // Row numbers are 1-based; the two flags say which of the row's texts is empty.
    QTest::newRow("change end") << 6 << QByteArray("Are you sure you want to change end?") << false << true;
    QTest::newRow("score plus") << 39 << QByteArray("Score +") << false << true;
    // Score - has both texts: with it included, the total of empty texts must still be 2, so rows
    // 6 and 39 each lack only their Traditional text and no other row lacks any.
    QTest::newRow("score minus") << 40 << QByteArray("Score -") << false << false;
}

void tst_AppTranslations::rowsWithoutText()
{
    QFETCH(int, row);
    QFETCH(QByteArray, key);
    QFETCH(bool, simplifiedEmpty);
    QFETCH(bool, traditionalEmpty);
    QCOMPARE(keys[row - 1].key, key);
    QCOMPARE(keys[row - 1].texts[0].second.isEmpty(), simplifiedEmpty);
    QCOMPARE(keys[row - 1].texts[1].second.isEmpty(), traditionalEmpty);
    // Only these two rows lack a text.
    int empty = 0;
    for (const LngTableKey& k : keys)
        for (const auto& t : k.texts)
            empty += t.second.isEmpty();
    // The same whole-table count runs for every data row and must always come out as 2.
    QCOMPARE(empty, 2);
}

void tst_AppTranslations::lookups_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    // Plain ints, because the data column is declared as int.
    const int GB = LNG_ENGLISH_GB, TW = LNG_CHINESE_TW, CN = LNG_CHINESE_CN;

    QTest::newRow("GB Game Start") << GB << QByteArray("Game Start") << U("Game Start");
    QTest::newRow("GB Score +") << GB << QByteArray("Score +") << U("Score +");
    QTest::newRow("GB V S") << GB << QByteArray("V\nS") << U("V\nS");

    // A key with no Traditional text answers with its Simplified text rather than with the English
    // key.
    QTest::newRow("TW Score + takes Simplified") << TW << QByteArray("Score +") << U("积分+");
    QTest::newRow("TW Score -") << TW << QByteArray("Score -") << U("積分-");
    QTest::newRow("TW change end takes Simplified") << TW << QByteArray("Are you sure you want to change end?")
                                                    << U("你确定要换塲吗？");
    QTest::newRow("TW reset") << TW << QByteArray("Are you sure you want to Reset this Game?")
                              << U("您確定要重置嗎？");
    QTest::newRow("TW clock") << TW << QByteArray("Clock") << U("時鐘");
    QTest::newRow("TW change end button") << TW << QByteArray("Change End") << U("換塲");
    QTest::newRow("TW V S") << TW << QByteArray("V\nS") << U("對");
    QTest::newRow("TW quit while running") << TW
        << QByteArray("Game is running!&Are you sure you want to quit this application?")
        << U("比賽進行中!&您確定要退出此應用程序嗎？");
    QTest::newRow("TW write aborted") << TW << QByteArray("write aborted after %d bytes(s)")
                                      << U("％d字節後寫入中止");

    QTest::newRow("CN V S is one character") << CN << QByteArray("V\nS") << U("对");
    QTest::newRow("CN Score +") << CN << QByteArray("Score +") << U("积分+");
    QTest::newRow("CN change end") << CN << QByteArray("Are you sure you want to change end?")
                                   << U("你确定要换塲吗？");
    QTest::newRow("CN left side") << CN << QByteArray("Left Side") << U("左边");
    QTest::newRow("CN logger") << CN << QByteArray("Logger") << U("日志");

    // For every language, keys whose text is the same in all of them, a key no table holds and the
    // window title all come back as the key itself.
    for (int lang : {GB, TW, CN}) {
        // The language's name gives each generated row a unique name.
        const QByteArray name = LngName(lang).toLatin1();
        for (const char* same : {"HKG", "00", "12:00"})
            QTest::newRow((name + " " + same).constData()) << lang << QByteArray(same) << U(same);
        QTest::newRow((name + " unknown key").constData()) << lang << QByteArray("No such text") << U("No such text");
        QTest::newRow((name + " title").constData()) << lang << QByteArray("Tallix V2.1") << U("Tallix V2.1");
    }

    // Keys that the library's tables hold as well.
    QTest::newRow("TW Save") << TW << QByteArray("Save") << U("保存");
    QTest::newRow("CN Save") << CN << QByteArray("Save") << U("保存");
    // The library's table holds OK with an empty Traditional text, so the lookup passes it by and
    // takes the application's text.
    QTest::newRow("TW OK past the library's empty text") << TW << QByteArray("OK") << U("確認");
    QTest::newRow("CN OK") << CN << QByteArray("OK") << U("确认");
    QTest::newRow("GB OK") << GB << QByteArray("OK") << U("OK");
    // View is held only by the library's table, which has Traditional texts only, so Simplified
    // gets that text.
    QTest::newRow("CN library View") << CN << QByteArray("View") << U("檢視");
}

void tst_AppTranslations::lookups()
{
    QFETCH(int, lang);
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    SetLanguage(lang);
    // t_ looks the key up in the language set just before it.
    QCOMPARE(t_(key.constData()), expected);
}

void tst_AppTranslations::beforeAnyLanguageEveryKeyIsItself()
{
    // With language 0 from init, every row's key comes back unchanged even though each row holds
    // Chinese texts.
    for (const LngTableKey& k : keys)
        QCOMPARE(t_(k.key.constData()), QString::fromUtf8(k.key));
}

void tst_AppTranslations::aboutKeyIsThePanels()
{
    // Row 7 is the key the control panel looks its information text up by.
    QCOMPARE(keys[6].key, QByteArray(myApp::AboutText));
}

void tst_AppTranslations::aboutTextIsTwoLinesInEveryLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << LNG_ENGLISH_GB;
    QTest::newRow("Traditional") << LNG_CHINESE_TW;
    QTest::newRow("Simplified") << LNG_CHINESE_CN;
}

void tst_AppTranslations::aboutTextIsTwoLinesInEveryLanguage()
{
    QFETCH(int, lang);
    SetLanguage(lang);
    const QByteArray about = keys[6].key; // row 7
    const QString format = t_(about.constData());
    // Two "%s", each ending a line, and no other placeholder.
    QCOMPARE(format.count(QLatin1Char('%')), 2);
    QCOMPARE(format.count(QStringLiteral("%s")), 2);
    QVERIFY(format.endsWith(QStringLiteral("%s")));
    QVERIFY(!format.startsWith(QStringLiteral("%s")));
    // Only English may return the key unchanged; the Chinese texts must differ from it.
    if (lang != LNG_ENGLISH_GB)
        QVERIFY(format != QString::fromUtf8(about));
    QString text = format;
    // Replacing each %s with a separator and splitting shows the shape: "A%sB%s" gives "A", "B"
    // and "", that is two non-empty lines with nothing after the second.
    text.replace(QStringLiteral("%s"), QStringLiteral("\n\r"));
    const QStringList lines = text.split(QStringLiteral("\n\r"));
    QCOMPARE(lines.size(), 3);
    QVERIFY(!lines[0].isEmpty());
    QVERIFY(!lines[1].isEmpty());
    QVERIFY(lines[2].isEmpty());
}

void tst_AppTranslations::lockMessagesKeepPlaceholdersOnlyInEnglish_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    // Only English keeps the %s placeholders; the Chinese texts have none, which is why the panel
    // text loses its line breaks in those languages.
    const QByteArray settings("%sSettings has been LOCKED!%s");
    const QByteArray clock("%sClock has been LOCKED!");
    QTest::newRow("GB settings") << LNG_ENGLISH_GB << settings << U("%sSettings has been LOCKED!%s");
    QTest::newRow("GB clock") << LNG_ENGLISH_GB << clock << U("%sClock has been LOCKED!");
    QTest::newRow("TW settings") << LNG_CHINESE_TW << settings << U("設置已被鎖定!");
    QTest::newRow("TW clock") << LNG_CHINESE_TW << clock << U("時鐘已被鎖定!");
    QTest::newRow("CN settings") << LNG_CHINESE_CN << settings << U("设置已被锁定!");
    QTest::newRow("CN clock") << LNG_CHINESE_CN << clock << U("时钟已被锁定!");
}

void tst_AppTranslations::lockMessagesKeepPlaceholdersOnlyInEnglish()
{
    QFETCH(int, lang);
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    SetLanguage(lang);
    QCOMPARE(t_(key.constData()), expected);
}

void tst_AppTranslations::lockedPanelTextInEveryLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("text");
    // In Chinese the lock texts lose their line breaks: the settings lock
    // follows the about text on the next line, the clock lock on the same.
    QTest::newRow("English") << LNG_ENGLISH_GB
                             << U("Tallix V2.1 - Scoreboard and Match Clock\nOperator control panel\n"
                                  "\nSettings has been LOCKED!\n\nClock has been LOCKED!");
    QTest::newRow("Traditional") << LNG_CHINESE_TW
                                 << U("Tallix V2.1 - 記分牌及比賽計時\n操作員控制面板\n設置已被鎖定!時鐘已被鎖定!");
    QTest::newRow("Simplified") << LNG_CHINESE_CN
                                << U("Tallix V2.1 - 记分牌及比赛计时\n操作员控制面板\n设置已被锁定!时钟已被锁定!");
}

void tst_AppTranslations::lockedPanelTextInEveryLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, text);
    SetLanguage(lang);
    // The panel opens after SetLanguage, so its texts come from the chosen language.
    PanelFixture fx;
    auto app = fx.Open();
    // Lock Settings starts ticked; the operator ticks Lock Clock as well.
    QVERIFY(app->optLockPref.isChecked());
    // Ticking Lock Clock adds the second lock text, so the about box shows the about lines
    // followed by both lock texts.
    app->optLockCtrl.click();
    QCOMPARE(app->about.toPlainText(), text);
}

void tst_AppTranslations::promptButtonsInEveryLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("message");
    // "Yes" and "No" come from the library's table (Traditional only, so
    // Simplified takes them too); "OK" passes the library's empty text and
    // takes the application's.
    QTest::newRow("none") << 0 << QStringList{"Yes", "No"} << QStringList{"OK"};
    QTest::newRow("English") << LNG_ENGLISH_GB << QStringList{"Yes", "No"} << QStringList{"OK"};
    QTest::newRow("Traditional") << LNG_CHINESE_TW << QStringList{U("是"), U("否")} << QStringList{U("確認")};
    QTest::newRow("Simplified") << LNG_CHINESE_CN << QStringList{U("是"), U("否")} << QStringList{U("确认")};
}

void tst_AppTranslations::promptButtonsInEveryLanguage()
{
    QFETCH(int, lang);
    QFETCH(QStringList, question);
    QFETCH(QStringList, message);
    SetLanguage(lang);
    // While prompts are scripted each box is recorded instead of shown, so Taken lists the three
    // boxes in call order.
    PromptScript::Begin();
    PromptYesNo(t_("Are you sure you want to quit this application?"));
    Exclamation(t_("Error writing log file!"));
    PromptOK(t_("Clock"));
    const QList<PromptRecord> taken = PromptScript::Taken();
    PromptScript::End();
    // The yes/no question gets Yes and No; the exclamation and the OK box both get a single OK
    // button, so both compare with message.
    QCOMPARE(taken.size(), 3);
    QCOMPARE(taken[0].buttons, question);
    QCOMPARE(taken[1].buttons, message);
    QCOMPARE(taken[2].buttons, message);
    // The box shows the question text as translated in the language set.
    QCOMPARE(taken[0].boxText, t_("Are you sure you want to quit this application?"));
}

void tst_AppTranslations::everyTextLookedUpHasChineseTexts_data()
{
    QTest::addColumn<int>("lang");
    // Keys answered from the other Chinese column: the application table's
    // two rows without a Traditional text, and the library's texts, which it
    // holds in Traditional Chinese only.
    QTest::addColumn<QByteArrayList>("otherCountry");
    // Traditional falls back to Simplified for the two rows without a Traditional text; Simplified
    // falls back to Traditional for the library's Yes and No.
    QTest::newRow("Traditional") << LNG_CHINESE_TW
                                 << QByteArrayList{"Are you sure you want to change end?", "Score +"};
    QTest::newRow("Simplified") << LNG_CHINESE_CN << QByteArrayList{"Yes", "No"};
}

void tst_AppTranslations::everyTextLookedUpHasChineseTexts()
{
    QFETCH(int, lang);
    QFETCH(QByteArrayList, otherCountry);
    SetLanguage(lang);
    // Every t_ lookup from here to End is recorded with its language, key and how it was matched.
    LookupRecorder::Begin();
    {
        // Every window, and every question and message the program shows.
        appInfo context;
        // Built only so that the texts of these windows are looked up.
        LanguageDlg languages(context);
        PanelFixture fx;
        auto app = fx.Open();
        // Ticking and then unticking Lock Clock looks both lock texts up and leaves the lock as it
        // was.
        app->optLockCtrl.click(); // the lock texts
        app->optLockCtrl.click();
        // Changing end, starting and resetting the game each go through their own texts and
        // questions.
        app->ChangeEnd();
        app->GameAction(CA_START);
        app->GameAction(CA_RESET);
        // The one queued Yes answers the first quit question.
        PromptScript::QueueAnswer(true);
        app->Close(); // both quit questions; No to the second
        app->logWindow->ClearLog();
        FileChooserScript::Begin();
        // A folder given as the file to save makes the write fail, which raises the write error
        // message.
        FileChooserScript::QueueAnswer(fx.dir.path()); // a folder: writing fails
        app->logWindow->SaveLog();
        FileChooserScript::End();
        // Six boxes must have been shown, so each question and message path has run.
        QCOMPARE(PromptScript::Taken().size(), 6);
    }
    LookupRecorder::End();
    const QList<LngLookup> lookups = LookupRecorder::Taken();

    // The window title is the program's name and version, the same in every
    // language, and no table holds it.
    const QByteArray title = QByteArray("Tallix ") + AppVersionText();
    QSet<QByteArray> looked;
    for (const LngLookup& l : lookups) {
        looked.insert(l.key);
        QCOMPARE(l.lang, lang);
        // The title must match by key, the fallback keys from the other Chinese column, and every
        // other key exactly in the language set.
        const LngMatch expected = l.key == title                  ? LngMatch::Key
                                  : otherCountry.contains(l.key) ? LngMatch::OtherCountry
                                                                 : LngMatch::Exact;
        QVERIFY2(l.match == expected, l.key.constData());
    }
    // And the program looks every key of its table up (but the four
    // framework wordings), and the library's buttons.
    QByteArrayList expectedKeys{"Yes", "No"};
    // The first 53 of the 57 rows; the last four are the framework wordings the program does not
    // look up.
    for (const LngTableKey& k : keys.first(53))
        expectedKeys.append(k.key);
    for (const QByteArray& k : expectedKeys)
        QVERIFY2(looked.contains(k), k.constData());
}

QTEST_MAIN(tst_AppTranslations)
#include "tst_AppTranslations.moc"
