/*
 * Tests three image helpers on small made-up images: ImageByName, which gives the stored noimage
 * placeholder for that exact name and a null image otherwise; TransformImage, which turns or
 * mirrors by a code and leaves other codes alone; and FitImage, which scales to fit a box while
 * keeping the aspect ratio. Sample and Numbers carry each pixel's position in its red channel, so
 * a moved pixel can be read back as a grid of numbers.
 */
#include <QTest>

#include "ImageHelpers.h"
#include "kelImage.h"

namespace {

// 3 x 2 pixels, each its own colour: row 0 is 1 2 3, row 1 is 4 5 6.
QImage Sample()
{
    // Pixel n, from 1 to 6, gets red 10 * n, and Numbers recovers n by dividing by 10; for example
    // x 2, y 1 gives n 6 and red 60.
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(10 * (y * 3 + x + 1), 0, 0));
    return image;
}

// The pixels as their numbers, row by row.
QList<QList<int>> Numbers(const QImage& image)
{
    QList<QList<int>> rows;
    for (int y = 0; y < image.height(); ++y) {
        QList<int> row;
        for (int x = 0; x < image.width(); ++x)
            row << qRed(image.pixel(x, y)) / 10;
        rows << row;
    }
    return rows;
}

} // namespace

using Grid = QList<QList<int>>;

class tst_ImageHelpers : public QObject {
    Q_OBJECT
private slots:
    void imageByName_data();
    void imageByName();
    void transformImage_data();
    void transformImage();
    void fitImage_data();
    void fitImage();
};

void tst_ImageHelpers::imageByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("noimage") << "noimage" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("case differs") << "NoImage" << false;
    QTest::newRow("another picture of the list") << "cross" << false;
    QTest::newRow("unknown") << "photo.png" << false;
}

void tst_ImageHelpers::imageByName()
{
    QFETCH(QString, name);
    QFETCH(bool, placeholder);
    const QImage image = ImageByName(name);
    if (placeholder) {
        // The placeholder is the noimage entry of kelImage, 264 by 191 pixels.
        QCOMPARE(image.size(), QSize(264, 191));
        QCOMPARE(image, kelImage::Get("noimage"));
    } else {
        QVERIFY(image.isNull());
    }
}

void tst_ImageHelpers::transformImage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Grid>("pixels");
    const Grid same{{1, 2, 3}, {4, 5, 6}};
    QTest::newRow("0 unchanged") << 0 << same;
    QTest::newRow("5 unchanged") << 5 << same;
    QTest::newRow("-1 unchanged") << -1 << same;
    // The 3 by 2 image becomes 2 by 3, and its first row is the old left column read from bottom
    // to top.
    QTest::newRow("1 turned +90 (clockwise on screen)") << 1 << Grid{{4, 1}, {5, 2}, {6, 3}};
    QTest::newRow("2 turned -90") << 2 << Grid{{3, 6}, {2, 5}, {1, 4}};
    QTest::newRow("3 mirrored left to right") << 3 << Grid{{3, 2, 1}, {6, 5, 4}};
    QTest::newRow("4 mirrored top to bottom") << 4 << Grid{{4, 5, 6}, {1, 2, 3}};
}

void tst_ImageHelpers::transformImage()
{
    QFETCH(int, code);
    QFETCH(Grid, pixels);
    const QImage source = Sample();
    QCOMPARE(Numbers(TransformImage(source, code)), pixels);
    // The source image must be left unchanged by the call.
    QCOMPARE(Numbers(source), (Grid{{1, 2, 3}, {4, 5, 6}}));
    QVERIFY(TransformImage(QImage(), code).isNull());
}

void tst_ImageHelpers::fitImage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("wide into a smaller square") << QSize(200, 100) << QSize(50, 50) << QSize(50, 25);
    QTest::newRow("wide into a larger square") << QSize(200, 100) << QSize(300, 300) << QSize(300, 150);
    QTest::newRow("tall into a square") << QSize(100, 200) << QSize(50, 50) << QSize(25, 50);
    QTest::newRow("same ratio") << QSize(200, 100) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("same size") << QSize(16, 16) << QSize(16, 16) << QSize(16, 16);
    QTest::newRow("wider box") << QSize(100, 100) << QSize(300, 40) << QSize(40, 40);
    // Height limits the scale to 10 / 7, so the width 3 * 10 / 7 = 4.28 truncates to 4.
    QTest::newRow("truncated") << QSize(3, 7) << QSize(10, 10) << QSize(4, 10);
    // Scaling 1000 by 1 by 10 / 1000 gives a height of 0.01, which truncates to 0; a size with
    // zero height counts as empty, so this row only checks for a null result.
    QTest::newRow("truncated to nothing") << QSize(1000, 1) << QSize(10, 10) << QSize(10, 0);
    QTest::newRow("empty box") << QSize(20, 10) << QSize(0, 0) << QSize();
    QTest::newRow("box without height") << QSize(20, 10) << QSize(50, 0) << QSize();
    QTest::newRow("negative box") << QSize(20, 10) << QSize(-5, 10) << QSize();
}

void tst_ImageHelpers::fitImage()
{
    QFETCH(QSize, image);
    QFETCH(QSize, box);
    QFETCH(QSize, fitted);
    QImage source(image, QImage::Format_ARGB32);
    source.fill(Qt::green);
    const QImage result = FitImage(source, box);
    // QSize::isEmpty is true when either side is zero or less, which includes the invalid QSize()
    // rows.
    if (fitted.isEmpty()) {
        QVERIFY(result.isNull());
    } else {
        QCOMPARE(result.size(), fitted);
        // The centre pixel must still be the fill colour, so the content was scaled rather than
        // replaced.
        QCOMPARE(QColor(result.pixel(result.width() / 2, result.height() / 2)), QColor(Qt::green));
    }
}

QTEST_GUILESS_MAIN(tst_ImageHelpers)
#include "tst_ImageHelpers.moc"
