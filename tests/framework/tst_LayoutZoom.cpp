#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include "LayoutZoom.h"

// The layout zoom: across from the width of text, down from its height.
class tst_LayoutZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void factorsFromTheFont_data();
    void factorsFromTheFont();
    void eachAxisZoomsItsOwnValues();
    void testHookFixesBothFactors();

private:
    QFont defaultFont;
};

void tst_LayoutZoom::initTestCase()
{
    defaultFont = QApplication::font();
    SetLayoutZoomForTest(0);
}

void tst_LayoutZoom::cleanup()
{
    QApplication::setFont(defaultFont);
    SetLayoutZoomForTest(0);
}

void tst_LayoutZoom::factorsFromTheFont_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("down");
    // Small fonts keep the design size: neither factor drops below 1.
    QTest::newRow("9 px") << 9 << 1.0;
    QTest::newRow("13 px") << 13 << 1.0;
    QTest::newRow("16 px") << 16 << 16 / 13.0;
    QTest::newRow("26 px") << 26 << 2.0;
}

void tst_LayoutZoom::factorsFromTheFont()
{
    QFETCH(int, pixels);
    QFETCH(double, down);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    QApplication::setFont(f);
    const int sample = QFontMetrics(f).horizontalAdvance(QStringLiteral("OK Cancel Exit Retry"));
    QCOMPARE(LayoutZoomY(), down);
    QCOMPARE(LayoutZoomX(), std::max(1.0, sample / 99.0));
    // DejaVu Sans is wider per pixel of height than the design font: from
    // 13 px on, the zoom across exceeds the zoom down by about a third.
    if (pixels >= 13)
        QVERIFY2(LayoutZoomX() > 1.3 * LayoutZoomY(), qPrintable(QString::number(LayoutZoomX())));
}

void tst_LayoutZoom::eachAxisZoomsItsOwnValues()
{
    SetLayoutZoomForTest(1.25, 1.5);
    QCOMPARE(ZoomX(56), 70);
    QCOMPARE(ZoomY(56), 84);
    // Rounded, not cut: 19 * 1.25 = 23.75.
    QCOMPARE(ZoomX(19), 24);
    QCOMPARE(Zoom(QSize(232, 64)), QSize(290, 96));
    QCOMPARE(Zoom(QRect(168, 36, 56, 20)), QRect(210, 54, 70, 30));
}

void tst_LayoutZoom::testHookFixesBothFactors()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    QApplication::setFont(f);
    SetLayoutZoomForTest(1);
    QCOMPARE(LayoutZoomX(), 1.0);
    QCOMPARE(LayoutZoomY(), 1.0);
    QCOMPARE(Zoom(QRect(4, 4, 84, 19)), QRect(4, 4, 84, 19));
    SetLayoutZoomForTest(1.25, 1);
    QCOMPARE(LayoutZoomX(), 1.25);
    QCOMPARE(LayoutZoomY(), 1.0);
    // 0 returns to the font's factors.
    SetLayoutZoomForTest(0);
    QCOMPARE(LayoutZoomY(), 20 / 13.0);
    QVERIFY(LayoutZoomX() > LayoutZoomY());
}

QTEST_MAIN(tst_LayoutZoom)
#include "tst_LayoutZoom.moc"
