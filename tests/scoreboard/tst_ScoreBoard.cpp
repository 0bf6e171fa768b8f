/*
 * Qt Test cases for ScoreBoard, the window of five ColorLabel cells (two names, two scores and a
 * "VS" sign) drawn over a solid background. Each case builds its own board with no parent at
 * layout zoom 1, then checks it in one of three ways: reading its fields, resizing and grabbing it
 * to an image so a paint lays the cells out, or calling SetColor. The paint tests rely on the
 * cells being placed during painting, so geometry is only checked after grab(). The image checks
 * sample single pixels against black, white or the colour just set.
 */
#include <QImage>
#include <QTest>

#include "AppTypes.h"
#include "LayoutZoom.h"
#include "ScoreBoard.h"
#include "WindowFixture.h"

class tst_ScoreBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void labelsInOrderWithSignOnTop();
    void paintPlacesCells_data();
    void paintPlacesCells();
    void freshBoardWhiteOnBlack();
    void setColor_data();
    void setColor();
    void backgroundRepaintsWholeWindow();
};

void tst_ScoreBoard::initTestCase()
{
    // Zoom 1 makes the 252 x 120 design units equal to pixels, so every expected size and pixel
    // coordinate below can be written as a literal.
    SetLayoutZoomForTest(1);
}

void tst_ScoreBoard::construction()
{
    ScoreBoard sb(nullptr);
    QCOMPARE(sb.size(), QSize(252, 120));
    QCOMPARE(sb.minimumSize(), QSize(252, 120));
    QCOMPARE(sb.GetTitle(), QString("Scoreboard"));
    QVERIFY(!sb.HasCloseBox());
    QVERIFY(!sb.HasMaximizeBox());
    QCOMPARE(sb.lblNameL.GetText(), QString("Team A"));
    QCOMPARE(sb.lblNameR.GetText(), QString("Team B"));
    QCOMPARE(sb.lblVS.GetText(), QString("VS"));
    QCOMPARE(sb.lblScoreL.GetText(), QString("0"));
    QCOMPARE(sb.lblScoreR.GetText(), QString("0"));
    // All five labels start with white ink for both states, centred text and a transparent
    // background, so the black window shows through them.
    for (ColorLabel* l : {&sb.lblNameL, &sb.lblNameR, &sb.lblVS, &sb.lblScoreL, &sb.lblScoreR}) {
        QCOMPARE(Ink(*l), QColor(Qt::white));
        QCOMPARE(DisabledInk(*l), QColor(Qt::white));
        QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(l->IsTransparent());
    }
    QCOMPARE(sb.colorBackground, QColor(Qt::black));
    // The three state colours start as invalid QColor values; only the background has a real
    // default.
    QVERIFY(!sb.colorIdle.isValid() && !sb.colorRunning.isValid() && !sb.colorPause.isValid());
}

void tst_ScoreBoard::labelsInOrderWithSignOnTop()
{
    ScoreBoard sb(nullptr);
    QList<QWidget*> children;
    for (QObject* o : sb.children())
        if (auto* w = qobject_cast<QWidget*>(o))
            children.append(w);
    // Creation order is also stacking order, so lblVS, created last, sits on top of the four
    // cells.
    const QList<QWidget*> expected{&sb.lblNameL, &sb.lblNameR, &sb.lblScoreL, &sb.lblScoreR, &sb.lblVS};
    QCOMPARE(children, expected);
    QCOMPARE(sb.childAt(126, 60), &sb.lblVS);
    // (10, 10) lies inside lblNameL's area, yet the sign is returned because it spans the whole
    // window and is stacked above.
    QCOMPARE(sb.childAt(10, 10), &sb.lblVS);
}

void tst_ScoreBoard::paintPlacesCells_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("half");
    // The expected cell width is 40% of the view width, rounded: 252 * 0.4 = 100.8 gives 101, 1000
    // gives 400 and 259 * 0.4 = 103.6 gives 104. The cell height is half the view height, rounded
    // down: 121 gives 60, 131 gives 65.
    QTest::newRow("design size") << QSize(252, 120) << 101 << 60;
    QTest::newRow("1000 x 121") << QSize(1000, 121) << 400 << 60;
    QTest::newRow("odd width") << QSize(259, 131) << 104 << 65;
}

void tst_ScoreBoard::paintPlacesCells()
{
    QFETCH(QSize, view);
    QFETCH(int, b);
    QFETCH(int, half);
    ScoreBoard sb(nullptr);
    // Without Sizeable the resize would be held at the minimum size, and the rows that are larger
    // than the design size would not test anything.
    sb.Sizeable();
    sb.resize(view);
    sb.lblScoreR.setGeometry(3, 3, 3, 3); // moved away: the next paint places it again
    // grab() paints offscreen, which runs the placement code and also delivers the moved lblScoreR
    // back to its cell.
    const QImage img = sb.grab().toImage();
    const int cx = view.width();
    QCOMPARE(sb.lblNameL.geometry(), QRect(0, 0, b, half));
    QCOMPARE(sb.lblScoreL.geometry(), QRect(0, half, b, half));
    QCOMPARE(sb.lblNameR.geometry(), QRect(cx - b, 0, b, half));
    QCOMPARE(sb.lblScoreR.geometry(), QRect(cx - b, half, b, half));
    QCOMPARE(sb.lblVS.geometry(), QRect(QPoint(0, 0), view));
    // The strip's top edge and the odd bottom row show the background.
    QCOMPARE(img.pixelColor(b, 0), QColor(Qt::black));
    QCOMPARE(img.pixelColor(cx - b - 1, 0), QColor(Qt::black));
    // With a height of 131 the cells cover rows 0 to 129, so row 130 is not covered by any cell.
    QCOMPARE(img.pixelColor(cx - 1, view.height() - 1), QColor(Qt::black));
}

void tst_ScoreBoard::freshBoardWhiteOnBlack()
{
    ScoreBoard sb(nullptr);
    QFont f;
    f.setPixelSize(40);
    f.setBold(true);
    // A large bold font makes the "0" cover enough pixels that the scan below is sure to hit fully
    // white ink.
    sb.lblScoreL.SetFont(f);
    const QImage img = sb.grab().toImage();
    QCOMPARE(img.pixelColor(0, 0), QColor(Qt::black));
    // White ink in the left score cell.
    bool white = false;
    // The scan covers the left score cell at the design size (x 0..100, y 60..119) and stops at
    // the first white pixel.
    for (int y = 60; y < 120 && !white; ++y)
        for (int x = 0; x < 101 && !white; ++x)
            white = img.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
}

void tst_ScoreBoard::setColor_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("cellsInk");
    QTest::addColumn<bool>("signInk");
    QTest::newRow("idle") << int(CS_IDLE) << true << false;
    QTest::newRow("running") << int(CS_RUNNING) << false << true;
    QTest::newRow("pause") << int(CS_PAUSE) << false << false;
    // Only the idle slot recolours the four cells and only the running slot recolours the sign;
    // pause and background just store the colour.
    QTest::newRow("background") << int(CS_BACKGROUND) << false << false;
    // The plain numbered rows expect that SetColor changes no ink and no stored colour.
    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("2") << 2 << false << false;
    QTest::newRow("11") << 11 << false << false;
}

void tst_ScoreBoard::setColor()
{
    QFETCH(int, slot);
    QFETCH(bool, cellsInk);
    QFETCH(bool, signInk);
    ScoreBoard sb(nullptr);
    const QColor c(10, 20, 30);
    sb.SetColor(slot, c);
    for (ColorLabel* l : {&sb.lblNameL, &sb.lblNameR, &sb.lblScoreL, &sb.lblScoreR}) {
        QCOMPARE(Ink(*l), cellsInk ? c : QColor(Qt::white));
        QCOMPARE(DisabledInk(*l), cellsInk ? c : QColor(Qt::white));
    }
    QCOMPARE(Ink(sb.lblVS), signInk ? c : QColor(Qt::white));
    // Exactly one stored colour may change, and only for its own slot; the others keep their
    // constructed values.
    QCOMPARE(sb.colorIdle, slot == CS_IDLE ? c : QColor());
    QCOMPARE(sb.colorRunning, slot == CS_RUNNING ? c : QColor());
    QCOMPARE(sb.colorPause, slot == CS_PAUSE ? c : QColor());
    QCOMPARE(sb.colorBackground, slot == CS_BACKGROUND ? c : QColor(Qt::black));
}

void tst_ScoreBoard::backgroundRepaintsWholeWindow()
{
    ScoreBoard sb(nullptr);
    const QColor c(0, 120, 40);
    // The window asks for a paint of itself as a whole.
    QVERIFY(NewBackgroundRepaintsWholeWindow(sb, c));
    const QImage img = sb.grab().toImage();
    // The sampled points cover the corners, the middle strip and the inside of a cell, so the new
    // colour must show through every transparent label.
    for (QPoint p : {QPoint(0, 0), QPoint(120, 2), QPoint(251, 119), QPoint(2, 100)})
        QCOMPARE(img.pixelColor(p), c);
}

QTEST_MAIN(tst_ScoreBoard)
#include "tst_ScoreBoard.moc"
