/*
 * Tests the translation tables that the support library registers: their shape, the order of the
 * library keys, how lookups fall back, how they rank against tables added later, and the image
 * list registration. init resets all translations and registers the library before each test, so
 * every test starts with only the library's tables. Lookups go through GetLngString with an
 * explicit language and through t_ after SetLanguage, and the two must agree.
 */
#include <QTest>

#include "LngTableKeys.h"

#include "Iml.h"
#include "LibraryTables.h"
#include "SupportLibrary.h"
#include "Translation.h"
#include "kelImage.h"


class tst_LibraryTables : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tablesAreWellFormed_data();
    void tablesAreWellFormed();
    void libraryKeysInOrder_data();
    void libraryKeysInOrder();
    void lookups_data();
    void lookups();
    void duplicatedAndMisspeltKeysAreDistinct();
    void libraryTableBeforeLaterTables();
    void registeringAgainChangesNothing();
    void registersTheImageList();
};

void tst_LibraryTables::init()
{
    ResetTranslationsForTest();
    RegisterSupportLibrary();
}

void tst_LibraryTables::tablesAreWellFormed_data()
{
    // Tables pass through the data rows as untyped pointers and are cast back to LngEntry__ in the
    // test.
    QTest::addColumn<const void*>("table");
    QTest::addColumn<int>("keyCount");
    QTest::newRow("library") << static_cast<const void*>(LibraryLngTable) << 103;
    QTest::newRow("database") << static_cast<const void*>(DatabaseLngTable) << 4;
}

void tst_LibraryTables::tablesAreWellFormed()
{
    QFETCH(const void*, table);
    QFETCH(int, keyCount);
    // LngTableKeys splits a table into keys, each with its list of language and text pairs.
    const QList<LngTableKey> keys = LngTableKeys(static_cast<const LngEntry__*>(table));
    QCOMPARE(keys.size(), keyCount);
    QSet<QByteArray> seen;
    for (const LngTableKey& k : keys) {
        QVERIFY2(!k.key.isEmpty(), "empty key");
        QVERIFY2(!seen.contains(k.key), k.key.constData());
        seen.insert(k.key);
        // Exactly one Traditional Chinese text per key, empty only for the
        // two keys that take their text from elsewhere.
        QCOMPARE(k.texts.size(), 1);
        QCOMPARE(k.texts[0].first, LNG_CHINESE_TW);
        const bool mayBeEmpty = k.key == "Copy" || k.key == "OK";
        QVERIFY2(k.texts[0].second.isEmpty() == mayBeEmpty, k.key.constData());
        // Placeholders survive the translation in number and order.
        auto placeholders = [](const QByteArray& s) {
            // Collects the character after each %, e.g. "Database %s:%s Connection Error" gives
            // "ss", so a text must carry the same conversions in the same order as its key.
            QByteArray p;
            for (int i = 0; i + 1 < s.size(); ++i)
                if (s[i] == '%')
                    p += s[++i];
            return p;
        };
        // Copy and OK are skipped here because their texts are empty.
        if (!mayBeEmpty)
            QVERIFY2(placeholders(k.key) == placeholders(k.texts[0].second), k.key.constData());
    }
}

void tst_LibraryTables::libraryKeysInOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QByteArray("Create New") << U("新増");
    QTest::newRow("2") << 2 << QByteArray("View") << U("檢視");
    QTest::newRow("3") << 3 << QByteArray("Modify") << U("更改");
    QTest::newRow("4") << 4 << QByteArray("Delete") << U("刪除");
    QTest::newRow("44") << 44 << QByteArray("English (United States)") << U("English (United States)");
    QTest::newRow("45") << 45 << QByteArray("Chinese (Traditional, Taiwan)") << U("中文(繁體，台灣)");
    QTest::newRow("46") << 46 << QByteArray("Chinese (Simplified, China)") << U("中文(简体中文)");
    QTest::newRow("47") << 47 << QByteArray("%s:%s:%s") << U("%s:%s:%s");
    QTest::newRow("58") << 58 << QByteArray("Dulpicated record!") << U("重複的記錄!");
    QTest::newRow("76") << 76 << QByteArray("Save") << U("保存");
    QTest::newRow("102") << 102 << QByteArray("Copy") << QString();
    QTest::newRow("103") << 103 << QByteArray("OK") << QString();
}

void tst_LibraryTables::libraryKeysInOrder()
{
    QFETCH(int, row);
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    const QList<LngTableKey> keys = LngTableKeys(LibraryLngTable);
    // Rows are counted from 1.
    QVERIFY(row <= keys.size());
    QCOMPARE(keys[row - 1].key, key);
    // The empty texts of Copy and OK read back as empty strings.
    QCOMPARE(QString::fromUtf8(keys[row - 1].texts.value(0).second), text);
}

void tst_LibraryTables::lookups_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("TW Delete") << LNG_CHINESE_TW << QByteArray("Delete") << U("刪除");
    QTest::newRow("TW lock") << LNG_CHINESE_TW << QByteArray("Cannot lock the record!") << U("無法鎖定記錄!");
    QTest::newRow("TW connection error") << LNG_CHINESE_TW << QByteArray("Database %s:%s Connection Error")
                                         << U("數據庫 %s:%s 連接錯誤");
    QTest::newRow("TW record in use") << LNG_CHINESE_TW
                                      << QByteArray("Someone is using this record, please try later!")
                                      << U("有人在使用此記錄，請稍後再試!");
    QTest::newRow("TW release") << LNG_CHINESE_TW << QByteArray("Cannot release the locked record!")
                                << U("無法釋放鎖定的記錄!");
    QTest::newRow("TW elapsed format") << LNG_CHINESE_TW << QByteArray("%s:%s:%s") << U("%s:%s:%s");
    QTest::newRow("TW English name") << LNG_CHINESE_TW << QByteArray("English (United States)")
                                     << U("English (United States)");
    // An empty text falls back to the key itself.
    QTest::newRow("TW empty Copy is the key") << LNG_CHINESE_TW << QByteArray("Copy") << U("Copy");
    QTest::newRow("TW empty OK is the key") << LNG_CHINESE_TW << QByteArray("OK") << U("OK");
    // English languages get the key back unchanged.
    QTest::newRow("US View") << LNG_ENGLISH_US << QByteArray("View") << U("View");
    QTest::newRow("GB Delete") << LNG_ENGLISH_GB << QByteArray("Delete") << U("Delete");
    // The library table holds only Traditional Chinese texts, so Simplified Chinese takes those.
    QTest::newRow("CN View takes TW") << LNG_CHINESE_CN << QByteArray("View") << U("檢視");
    QTest::newRow("CN lock takes TW") << LNG_CHINESE_CN << QByteArray("Cannot lock the record!")
                                      << U("無法鎖定記錄!");
    QTest::newRow("TW unknown key") << LNG_CHINESE_TW << QByteArray("Not a key") << U("Not a key");
    // With language 0 the key comes back unchanged.
    QTest::newRow("no language yet") << 0 << QByteArray("Delete") << U("Delete");
}

void tst_LibraryTables::lookups()
{
    QFETCH(int, lang);
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    // GetLngString and t_ after SetLanguage must give the same text.
    QCOMPARE(GetLngString(lang, key.constData()), expected);
    SetLanguage(lang);
    QCOMPARE(t_(key.constData()), expected);
}

void tst_LibraryTables::duplicatedAndMisspeltKeysAreDistinct()
{
    // The two keys differ only in the order of two letters, and each has its own text.
    const QString a = GetLngString(LNG_CHINESE_TW, "Duplicated record!");
    const QString b = GetLngString(LNG_CHINESE_TW, "Dulpicated record!");
    QCOMPARE(a, U("記錄重複!"));
    QCOMPARE(b, U("重複的記錄!"));
}

void tst_LibraryTables::libraryTableBeforeLaterTables()
{
    // A table registered later with its own text for a library key does not
    // win in Traditional Chinese, but supplies the texts the library lacks.
    static const LngEntry__ later[] = {
        {1, "Delete"}, {LNG_CHINESE_TW, "删掉"},
        {1, "OK"}, {LNG_CHINESE_CN, "确认"}, {LNG_CHINESE_TW, "確認"},
        {0, nullptr},
    };
    // A table is an entry with 1 and a key, then language and text entries, ended by {0, nullptr};
    // static storage keeps it valid after the test returns.
    AddModule(later);
    QCOMPARE(GetLngString(LNG_CHINESE_TW, "Delete"), U("刪除"));
    // The library's empty OK text lets the later table's text be used.
    QCOMPARE(GetLngString(LNG_CHINESE_TW, "OK"), U("確認"));
    // In Simplified Chinese the later table's own text wins over the Traditional fallback.
    QCOMPARE(GetLngString(LNG_CHINESE_CN, "OK"), U("确认"));
}

void tst_LibraryTables::registeringAgainChangesNothing()
{
    static const LngEntry__ later[] = {
        {1, "View"}, {LNG_CHINESE_TW, "看"},
        {0, nullptr},
    };
    AddModule(later);
    // Registering the library again keeps its texts ahead of the later table.
    RegisterSupportLibrary();
    QCOMPARE(GetLngString(LNG_CHINESE_TW, "View"), U("檢視"));
}

void tst_LibraryTables::registersTheImageList()
{
    // Nothing else in this program registers image lists.
    Iml* list = GetRegisteredIml(QStringLiteral("kelImage"));
    QVERIFY(list != nullptr);
    QCOMPARE(list, &kelImage::Iml());
    // The kelImage list holds 21 images and is the same object that kelImage::Iml returns.
    QCOMPARE(list->GetCount(), 21);
}

QTEST_GUILESS_MAIN(tst_LibraryTables)
#include "tst_LibraryTables.moc"
