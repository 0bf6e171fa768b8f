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

QTEST_MAIN(tst_DropList)
#include "tst_DropList.moc"
