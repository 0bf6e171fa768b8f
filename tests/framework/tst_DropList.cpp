#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "DropList.h"

// The keyed drop-down list: a value set by the program raises nothing; the
// operator's choice does.
class tst_DropList : public QObject {
    Q_OBJECT
private slots:
    void valueWithoutEntryIsKept();
    void addKeepsShowingTheValue();
    void operatorChoiceTakesTheKey();
    void closedShowsChosenEntryInItsFont_data();
    void closedShowsChosenEntryInItsFont();
};

void tst_DropList::valueWithoutEntryIsKept()
{
    DropList l;
    l.Add(QByteArray("A"), "08:08 A");
    l.Add(QByteArray("B"), "08:08 B");
    QSignalSpy activated(&l, &QComboBox::activated);
    QSignalSpy changed(&l, &QComboBox::currentIndexChanged);
    l.SetData(QByteArray("B"));
    QCOMPARE(l.currentIndex(), 1);
    l.SetData(QByteArray("Missing"));
    QCOMPARE(l.currentIndex(), -1);
    QCOMPARE(l.GetData().toByteArray(), QByteArray("Missing"));
    QCOMPARE(activated.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void tst_DropList::addKeepsShowingTheValue()
{
    DropList l;
    // A plain combo box would select its first entry by itself.
    l.Add(QByteArray("A"), "A", QFont("Monospace"));
    QCOMPARE(l.currentIndex(), -1);
    QVERIFY(!l.GetData().isValid());
    QCOMPARE(l.itemData(0, Qt::FontRole).value<QFont>().family(), QFont("Monospace").family());
    l.SetData(QByteArray("C"));
    l.Add(QByteArray("B"), "B");
    QCOMPARE(l.currentIndex(), -1);
    // An entry added later under the value's key is shown.
    l.Add(QByteArray("C"), "C");
    QCOMPARE(l.currentIndex(), 2);
}

void tst_DropList::operatorChoiceTakesTheKey()
{
    DropList l;
    l.Add(QByteArray("A"), "A");
    l.Add(QByteArray("B"), "B");
    l.SetData(QByteArray("A"));
    QByteArray seen;
    connect(&l, &QComboBox::activated, &l, [&l, &seen] { seen = l.GetData().toByteArray(); });
    l.show();
    l.setFocus();
    QTest::keyClick(&l, Qt::Key_Down);
    QCOMPARE(l.currentIndex(), 1);
    // The value is taken before any other receiver runs.
    QCOMPARE(seen, QByteArray("B"));
    QCOMPARE(l.GetData().toByteArray(), QByteArray("B"));
}

// A face list's entries: the standard font, and a face of its own.
static QFont Face()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("DejaVu Serif")});
    f.setBold(true);
    return f;
}

void tst_DropList::closedShowsChosenEntryInItsFont_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::newRow("entry in a face") << QByteArray("Serif") << QStringLiteral("08:08 DejaVu Serif") << Face();
    QTest::newRow("entry without a font") << QByteArray("Plain") << QStringLiteral("08:08 Plain")
                                          << QApplication::font();
    QTest::newRow("value without an entry") << QByteArray("Missing") << QString() << QApplication::font();
}

void tst_DropList::closedShowsChosenEntryInItsFont()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    DropList l;
    l.Add(QByteArray("Plain"), QStringLiteral("08:08 Plain"));
    l.Add(QByteArray("Serif"), QStringLiteral("08:08 DejaVu Serif"), Face());
    l.SetData(key);
    l.resize(200, 24);
    QCOMPARE(l.currentText(), text);

    // What a plain combo box in the entry's font shows.
    QComboBox shown;
    if (!text.isEmpty())
        shown.addItem(text);
    shown.setFont(font);
    shown.resize(l.size());
    QCOMPARE(l.grab().toImage(), shown.grab().toImage());

    // The face is told apart from the standard font on screen.
    if (font != QApplication::font()) {
        QComboBox standard;
        standard.addItem(text);
        standard.resize(l.size());
        QVERIFY(l.grab().toImage() != standard.grab().toImage());
    }
}

QTEST_MAIN(tst_DropList)
#include "tst_DropList.moc"
