/*
 * Checks the translation tables. Each module is an array in which a key text tagged 1 is followed
 * by its translations by language code, ending at {0, nullptr}. Before each test, init resets the
 * registry and adds the two tables, so every test starts with the same modules in the same order.
 * Lookups go through t_ for the current language and GetLngString for a given one, while
 * LookupRecorder reports which kind of match each t_ lookup found. The last test checks that
 * choosing a language also installs or removes Qt's own translator.
 */
#include <QCoreApplication>
#include <QTest>

#include "Translation.h"

Q_DECLARE_METATYPE(LngMatch)

namespace {
// The empty Traditional text for "Score +" and the missing Traditional entry for "Only Simplified"
// drive the fallback rows of lookup.
const LngEntry__ firstTable[] = {
    {1, "Score +"}, {LNG_CHINESE_CN, "积分+"}, {LNG_CHINESE_TW, ""},
    {1, "Score -"}, {LNG_CHINESE_CN, "积分-"}, {LNG_CHINESE_TW, "積分-"},
    {1, "Save"}, {LNG_CHINESE_TW, "保存"},
    {1, "Only Simplified"}, {LNG_CHINESE_CN, "简"},
    {0, nullptr},
};
// This table shares the key "Save" with the first table and has entries for both Chinese codes, to
// test which table and which match win.
const LngEntry__ secondTable[] = {
    {1, "Save"}, {LNG_CHINESE_TW, "儲存"}, {LNG_CHINESE_CN, "存"},
    {1, "Later"}, {LNG_CHINESE_TW, "稍後"},
    {0, nullptr},
};
} // namespace

class tst_Translation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void codes();
    void beforeAnyLanguageKeyIsAnswer();
    void lookup_data();
    void lookup();
    void registeringTwiceChangesNothing();
    void localeNames_data();
    void localeNames();
    void frameworkTranslationsFollowTheLanguage();
};

void tst_Translation::init()
{
    ResetTranslationsForTest();
    AddModule(firstTable);
    AddModule(secondTable);
}

void tst_Translation::codes()
{
    QCOMPARE(LNG_ENGLISH_GB, 0x0FF2B8E2);
    QCOMPARE(LNG_CHINESE_TW, 0x0FFD2297);
    QCOMPARE(LNG_CHINESE_CN, 0x0FFD206E);
    QCOMPARE(LngName(LNG_CHINESE_TW), QStringLiteral("ZH-TW"));
}

void tst_Translation::beforeAnyLanguageKeyIsAnswer()
{
    // After the reset no language is set, so GetCurrentLanguage gives 0 and t_ returns the key
    // itself.
    QCOMPARE(GetCurrentLanguage(), 0);
    QCOMPARE(t_("Score -"), QStringLiteral("Score -"));
}

void tst_Translation::lookup_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<LngMatch>("match");
    const LngMatch exact = LngMatch::Exact, other = LngMatch::OtherCountry, key = LngMatch::Key;
    // A key's own text counts as EN-US.
    QTest::newRow("english is the key") << LNG_ENGLISH_GB << "Score -" << "Score -" << other;
    QTest::newRow("exact country") << LNG_CHINESE_TW << "Score -" << QString::fromUtf8("積分-") << exact;
    QTest::newRow("empty text falls back to same language")
        << LNG_CHINESE_TW << "Score +" << QString::fromUtf8("积分+") << other;
    QTest::newRow("simplified only") << LNG_CHINESE_TW << "Only Simplified" << QString::fromUtf8("简") << other;
    // Both tables hold a Traditional "Save", and the table registered first gives the answer.
    QTest::newRow("first table wins") << LNG_CHINESE_TW << "Save" << QString::fromUtf8("保存") << exact;
    // For CN, the first table has only a Traditional "Save" while the second has the Simplified
    // one, so an exact match in a later table beats another country in an earlier one.
    QTest::newRow("exact match beats earlier table's other country")
        << LNG_CHINESE_CN << "Save" << QString::fromUtf8("存") << exact;
    QTest::newRow("second table") << LNG_CHINESE_CN << "Later" << QString::fromUtf8("稍後") << other;
    // A key with no entry, or one that differs by a single space, comes back unchanged with the
    // match Key.
    QTest::newRow("unknown key") << LNG_CHINESE_TW << "No such key" << "No such key" << key;
    QTest::newRow("changed key") << LNG_CHINESE_TW << "Score  -" << "Score  -" << key;
    // The code masked to its low 20 bits still finds the Traditional entry as an exact match.
    QTest::newRow("charset ignored")
        << (LNG_CHINESE_TW & 0xFFFFF) << "Score -" << QString::fromUtf8("積分-") << exact;
}

void tst_Translation::lookup()
{
    QFETCH(int, lang);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(LngMatch, match);
    SetLanguage(lang);
    LookupRecorder::Begin();
    QCOMPARE(t_(key.toUtf8().constData()), expected);
    // GetLngString must agree with t_ when given the same language.
    QCOMPARE(GetLngString(lang, key.toUtf8().constData()), expected);
    LookupRecorder::End();
    t_(key.toUtf8().constData());
    // Only the program's lookup, while recording.
    const QList<LngLookup> taken = LookupRecorder::Taken();
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken[0].key, key.toUtf8());
    QCOMPARE(taken[0].lang, lang);
    QCOMPARE(taken[0].match, match);
}

void tst_Translation::registeringTwiceChangesNothing()
{
    // Adding both tables again in the other order keeps the first registration, so the first table
    // still answers for Traditional.
    AddModule(secondTable);
    AddModule(firstTable);
    SetLanguage(LNG_CHINESE_TW);
    QCOMPARE(t_("Save"), QString::fromUtf8("保存"));
}

void tst_Translation::localeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("en_GB") << "en_GB" << LNG_ENGLISH_GB;
    QTest::newRow("zh-TW") << "zh-TW" << LNG_CHINESE_TW;
    QTest::newRow("zh_CN") << "zh_CN" << LNG_CHINESE_CN;
    // Names with no language code, such as "C" or one with a digit in the language part, give 0.
    QTest::newRow("C") << "C" << 0;
    QTest::newRow("digits") << "e1_GB" << 0;
}

void tst_Translation::localeNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(LngFromName(name), code);
}

void tst_Translation::frameworkTranslationsFollowTheLanguage()
{
    // Each choice replaces the one before; English and no language leave
    // Qt's own texts.
    const struct {
        int lang;
        const char* lookIn;
    } steps[] = {
        {LNG_CHINESE_TW, "尋找於："}, {LNG_ENGLISH_GB, "Look in:"}, {LNG_CHINESE_CN, "查找范围："},
        {LNG_CHINESE_TW, "尋找於："},  {LNG_ENGLISH_US, "Look in:"}, {LNG_CHINESE_CN, "查找范围："},
        {0, "Look in:"},
    };
    for (const auto& step : steps) {
        // Every step must load, English and 0 included, though those two leave no translator
        // installed.
        QVERIFY(LoadFrameworkTranslations(step.lang));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(step.lookIn));
        QCOMPARE(FrameworkTranslator() != nullptr, step.lang == LNG_CHINESE_TW || step.lang == LNG_CHINESE_CN);
    }
    // A language without Qt's texts keeps the dialogs English.
    QVERIFY(!LoadFrameworkTranslations(LNGC_('X', 'X', 'Y', 'Y', CHARSET_UTF8)));
    QVERIFY(!FrameworkTranslator());
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

QTEST_GUILESS_MAIN(tst_Translation)
#include "tst_Translation.moc"
