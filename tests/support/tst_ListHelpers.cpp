/*
 * Tests the helpers that fill a combo box. FillLanguageList appends three language entries keyed
 * en_US, zh_TW and zh_CN, with names translated at the moment of filling. FillAlphabetList
 * replaces the contents with letter codes, each one its own key. cleanup resets translations after
 * each test, so a language set by one test does not reach the next. The last test checks that
 * filling a DropList keeps the value it holds and chooses nothing new.
 */
#include <QComboBox>
#include <QTest>

#include "DropList.h"
#include "LibraryTables.h"
#include "ListHelpers.h"
#include "Translation.h"

namespace {

QStringList Texts(const QComboBox& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemText(i);
    return out;
}

QStringList Keys(const QComboBox& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemData(i).toString();
    return out;
}

} // namespace

class tst_ListHelpers : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fillLanguageList_data();
    void fillLanguageList();
    void languageNamesLookedUpWhenFilled();
    void fillAlphabetList_data();
    void fillAlphabetList();
    void dropListKeepsItsValue();
};

void tst_ListHelpers::cleanup()
{
    ResetTranslationsForTest();
}

void tst_ListHelpers::fillLanguageList_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    const QStringList english{"English (United States)", "Chinese (Traditional, Taiwan)",
                              "Chinese (Simplified, China)"};
    const QStringList chinese{"English (United States)", "中文(繁體，台灣)", "中文(简体中文)"};
    QTest::newRow("no language set") << 0 << english;
    QTest::newRow("EN-GB") << LNG_ENGLISH_GB << english;
    QTest::newRow("ZH-TW") << LNG_CHINESE_TW << chinese;
    QTest::newRow("ZH-CN takes the ZH-TW texts") << LNG_CHINESE_CN << chinese;
}

void tst_ListHelpers::fillLanguageList()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    AddModule(LibraryLngTable);
    if (language)
        SetLanguage(language);

    QComboBox list;
    list.addItem(QStringLiteral("kept"), QStringLiteral("xx"));
    // Filling appends after the existing entry rather than clearing the list.
    FillLanguageList(list);
    QCOMPARE(Texts(list), QStringList{"kept"} + names);
    QCOMPARE(Keys(list), (QStringList{"xx", "en_US", "zh_TW", "zh_CN"}));
    // Each entry must be selectable.
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(list.model()->flags(list.model()->index(i, 0)) & Qt::ItemIsEnabled);

    // Filling again appends the three once more.
    FillLanguageList(list);
    // One kept entry plus three plus three makes seven.
    QCOMPARE(list.count(), 7);
    QCOMPARE(list.itemData(6).toString(), QStringLiteral("zh_CN"));
}

void tst_ListHelpers::languageNamesLookedUpWhenFilled()
{
    AddModule(LibraryLngTable);
    SetLanguage(LNG_ENGLISH_GB);
    QComboBox list;
    FillLanguageList(list);
    SetLanguage(LNG_CHINESE_TW);
    // Names are fixed when the list is filled, and a later language change does not alter them.
    QCOMPARE(list.itemText(1), QStringLiteral("Chinese (Traditional, Taiwan)"));
    list.clear();
    FillLanguageList(list);
    QCOMPARE(list.itemText(1), QStringLiteral("中文(繁體，台灣)"));
}

void tst_ListHelpers::fillAlphabetList_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("withEmpty");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("probes"); // "index=text"
    // The count is 26 per group plus 1 for the empty entry, and a group count below 1 gives one
    // group.
    QTest::newRow("1 with empty") << 1 << true << 27 << QStringList{"0=", "1=A", "26=Z"};
    QTest::newRow("1") << 1 << false << 26 << QStringList{"0=A", "25=Z"};
    QTest::newRow("0") << 0 << false << 26 << QStringList{"25=Z"};
    QTest::newRow("negative") << -5 << true << 27 << QStringList{"26=Z"};
    QTest::newRow("2") << 2 << false << 52 << QStringList{"26=AA", "51=AZ"};
    // Index 53 comes after the empty entry at 0, A to Z at 1 to 26 and AA to AZ at 27 to 52, so it
    // is BA.
    QTest::newRow("3 with empty") << 3 << true << 79 << QStringList{"27=AA", "52=AZ", "53=BA", "78=BZ"};
    QTest::newRow("27") << 27 << false << 702 << QStringList{"26=AA", "676=ZA", "701=ZZ"};
    // Each group after the first uses the prefix 'A' + (g - 2), so group 28 uses 'A' + 26, the
    // character after Z.
    QTest::newRow("28 goes past Z") << 28 << false << 728 << QStringList{"701=ZZ", "702=[A", "727=[Z"};
}

void tst_ListHelpers::fillAlphabetList()
{
    QFETCH(int, groups);
    QFETCH(bool, withEmpty);
    QFETCH(int, count);
    QFETCH(QStringList, probes);
    QComboBox list;
    list.addItem(QStringLiteral("old"), QStringLiteral("old"));
    FillAlphabetList(list, groups, withEmpty);
    QCOMPARE(list.count(), count);
    for (const QString& probe : probes) {
        const int index = probe.section(QLatin1Char('='), 0, 0).toInt();
        QCOMPARE(list.itemText(index), probe.section(QLatin1Char('='), 1));
    }
    // Every entry is its own key, and no code comes twice.
    const QStringList texts = Texts(list);
    QCOMPARE(Keys(list), texts);
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), count);
    // The old entry is gone because FillAlphabetList clears the list first.
    QCOMPARE(list.findText(QStringLiteral("old")), -1);
}

// Filling adds entries and chooses none: the library's drop list keeps its
// value and shows that entry, or none when no entry has it.
void tst_ListHelpers::dropListKeepsItsValue()
{
    DropList list;
    int changes = 0;
    connect(&list, &QComboBox::currentIndexChanged, this, [&changes] { ++changes; });

    FillLanguageList(list);
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.currentIndex(), -1);
    // GetData is invalid while no entry is chosen.
    QVERIFY(!list.GetData().isValid());

    list.SetData(QStringLiteral("zh_CN"));
    FillLanguageList(list);
    QCOMPARE(list.GetData(), QVariant(QStringLiteral("zh_CN")));
    // The list now holds zh_CN at index 2 and at index 5, and the first match is shown.
    QCOMPARE(list.currentIndex(), 2);

    list.SetData(QStringLiteral("B"));
    FillAlphabetList(list, 2, true);
    QCOMPARE(list.count(), 53);
    QCOMPARE(list.GetData(), QVariant(QStringLiteral("B")));
    // After the refill, "B" is at index 2 and is the entry shown.
    QCOMPARE(list.currentText(), QStringLiteral("B"));

    DropList empty;
    FillAlphabetList(empty, 1, false);
    QCOMPARE(empty.count(), 26);
    // Nothing is chosen when the list had no value.
    QCOMPARE(empty.currentIndex(), -1);
    QVERIFY(!empty.GetData().isValid());
    // None of the fills or SetData calls emitted currentIndexChanged.
    QCOMPARE(changes, 0);
}

QTEST_MAIN(tst_ListHelpers)
#include "tst_ListHelpers.moc"
