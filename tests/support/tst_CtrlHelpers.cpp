/*
 * Tests AlignCtrl, which the test expects to move the control onto the reference's position along
 * the chosen axes without resizing either widget, and IsOptionChecked, which is true only for a
 * fully checked box, including in three-state mode.
 */
#include <QCheckBox>
#include <QTest>
#include <QWidget>

#include "CtrlHelpers.h"

class tst_CtrlHelpers : public QObject {
    Q_OBJECT
private slots:
    void alignCtrl_data();
    void alignCtrl();
    void isOptionChecked_data();
    void isOptionChecked();
};

void tst_CtrlHelpers::alignCtrl_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QRect>("expected");
    // reference at (40, 25) 100 x 30; control at (200, 90) 60 x 20
    QTest::newRow("neither") << false << false << QRect(200, 90, 60, 20);
    // The vertical flag copies the reference's top edge (y 25) and keeps x at 200; the horizontal
    // flag copies its left edge (x 40) and keeps y at 90.
    QTest::newRow("vertical") << true << false << QRect(200, 25, 60, 20);
    QTest::newRow("horizontal") << false << true << QRect(40, 90, 60, 20);
    QTest::newRow("both") << true << true << QRect(40, 25, 60, 20);
}

void tst_CtrlHelpers::alignCtrl()
{
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QFETCH(QRect, expected);
    QWidget parent;
    QWidget reference(&parent);
    QWidget control(&parent);
    reference.setGeometry(40, 25, 100, 30);
    control.setGeometry(200, 90, 60, 20);
    AlignCtrl(reference, control, vertical, horizontal);
    QCOMPARE(control.geometry(), expected);
    // The reference must not move or change size.
    QCOMPARE(reference.geometry(), QRect(40, 25, 100, 30));
}

void tst_CtrlHelpers::isOptionChecked_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::addColumn<bool>("checked");
    QTest::newRow("unchecked") << false << Qt::Unchecked << false;
    QTest::newRow("checked") << false << Qt::Checked << true;
    QTest::newRow("three-state, unchecked") << true << Qt::Unchecked << false;
    QTest::newRow("three-state, checked") << true << Qt::Checked << true;
    // A partly checked three-state box counts as not checked.
    QTest::newRow("three-state, null") << true << Qt::PartiallyChecked << false;
}

void tst_CtrlHelpers::isOptionChecked()
{
    QFETCH(bool, tristate);
    QFETCH(Qt::CheckState, state);
    QFETCH(bool, checked);
    QCheckBox option;
    option.setTristate(tristate);
    option.setCheckState(state);
    QCOMPARE(IsOptionChecked(option), checked);
}

QTEST_MAIN(tst_CtrlHelpers)
#include "tst_CtrlHelpers.moc"
