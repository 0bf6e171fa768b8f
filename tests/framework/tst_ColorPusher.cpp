#include <QSignalSpy>
#include <QTest>

#include "ColorPusher.h"

// The colour chooser: a colour set by the program raises nothing; the
// operator's pick does.
class tst_ColorPusher : public QObject {
    Q_OBJECT
private slots:
    void setAndPick();
};

void tst_ColorPusher::setAndPick()
{
    ColorPusher c;
    QSignalSpy picked(&c, &ColorPusher::colorPicked);
    QVERIFY(!c.GetData().isValid());
    c.SetData(QColor(1, 2, 3));
    QCOMPARE(c.GetData(), QColor(1, 2, 3));
    QCOMPARE(picked.count(), 0);
    c.Pick(QColor(4, 5, 6));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(4, 5, 6));
    QCOMPARE(c.GetData(), QColor(4, 5, 6));
    // The swatch shows the colour.
    c.resize(76, 19);
    const QImage img = c.grab().toImage();
    QCOMPARE(img.pixelColor(38, 9), QColor(4, 5, 6));
}

QTEST_MAIN(tst_ColorPusher)
#include "tst_ColorPusher.moc"
