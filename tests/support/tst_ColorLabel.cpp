/*
 * Checks ColorLabel by drawing it as the only child of a parent filled with pure blue and reading
 * pixels from a grab of the parent, so a transparent label shows blue and an opaque one shows its
 * own fill. Data-driven rows cover the background for each opacity, the text kept by SetText
 * against the text QLabel shows, ink in the enabled and disabled looks, and how alignment flags
 * merge. Scene gives each test a fresh parent and label, and HasPixel searches a whole image for
 * one exact colour.
 */
#include <QImage>
#include <QTest>

#include "ColorLabel.h"
#include "PaintRecorder.h"

namespace {

// A label on a parent of a known colour, so that a transparent label shows
// the parent through it.
struct Scene {
    QWidget parent;
    // Owned by the parent, which deletes it when the Scene goes out of scope.
    ColorLabel* label;
    Scene()
    {
        parent.resize(80, 40);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(0, 0, 255));
        parent.setPalette(p);
        // Without auto-fill the parent would not paint its Window colour, and a transparent label
        // would not show the blue behind it.
        parent.setAutoFillBackground(true);
        label = new ColorLabel(&parent);
        // The label covers the whole parent, so every sampled pixel lies inside the label.
        label->setGeometry(0, 0, 80, 40);
    }
    // Grabbing the parent rather than the label renders the label over what lies beneath it, which
    // is what the transparent rows need.
    QColor Pixel(int x = 2, int y = 2) { return parent.grab().toImage().pixelColor(x, y); }
};

// Matches exact colour only, so blended pixels at glyph edges do not count; an empty image gives
// false.
bool HasPixel(const QImage& img, const QColor& c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                return true;
    return false;
}

} // namespace

class tst_ColorLabel : public QObject {
    Q_OBJECT
private slots:
    void newLabelIsTransparentWithEmptyText();
    void background_data();
    void background();
    void setBackgroundRepaints_data();
    void setBackgroundRepaints();
    void keptText_data();
    void keptText();
    void frameworkSetterLeavesKeptText();
    void inkInEnabledAndDisabledLook();
    void invalidInkReturnsToDefault();
    void alignKeepsOtherDirection();
};

void tst_ColorLabel::newLabelIsTransparentWithEmptyText()
{
    ColorLabel l;
    QVERIFY(l.IsTransparent());
    QCOMPARE(l.GetText(), QString());
    QVERIFY(l.text().isEmpty());
    QCOMPARE(l.textFormat(), Qt::PlainText);
}

void tst_ColorLabel::background_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("set");
    QTest::addColumn<QColor>("expected");
    // An invalid colour means SetBackground is never called, so the row checks the default fill,
    // which the test expects to be grey 128, 128, 128.
    const QColor none;
    QTest::newRow("opaque, default grey") << true << none << QColor(128, 128, 128);
    QTest::newRow("opaque, set colour") << true << QColor(10, 200, 30) << QColor(10, 200, 30);
    QTest::newRow("transparent ignores grey") << false << none << QColor(0, 0, 255);
    QTest::newRow("transparent ignores set colour") << false << QColor(10, 200, 30) << QColor(0, 0, 255);
}

void tst_ColorLabel::background()
{
    QFETCH(bool, opaque);
    QFETCH(QColor, set);
    QFETCH(QColor, expected);
    Scene s;
    s.label->Transparent(!opaque);
    if (set.isValid())
        s.label->SetBackground(set);
    QCOMPARE(s.Pixel(), expected);
    // The far corner (79, 39) shows that the fill covers the label's whole rectangle and not just
    // its text area.
    QCOMPARE(s.Pixel(79, 39), expected);
}

void tst_ColorLabel::setBackgroundRepaints_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::newRow("opaque") << true;
    QTest::newRow("transparent") << false;
}

void tst_ColorLabel::setBackgroundRepaints()
{
    QFETCH(bool, opaque);
    Scene s;
    s.label->Transparent(!opaque);
    s.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.parent));
    // The wait lets the paints from the first show finish before the recorder is installed, so
    // only paints after SetBackground are seen.
    QTest::qWait(50);
    PaintRecorder recorder;
    s.label->installEventFilter(&recorder);
    s.label->SetBackground(QColor(10, 200, 30));
    // The transparent row also expects a repaint, even though its new colour is never shown.
    QTRY_VERIFY(recorder.paints > 0);
}

void tst_ColorLabel::keptText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("shown");
    QTest::newRow("null pointer") << QByteArray() << true << QString("") << QString("");
    QTest::newRow("empty") << QByteArray("") << false << QString("") << QString("");
    QTest::newRow("clock") << QByteArray("12:00") << false << QString("12:00") << QString("12:00");
    // The kept text holds LF CR as given, while the shown text has the CR removed.
    QTest::newRow("LF CR line break") << QByteArray("V\n\rS") << false << QString("V\n\rS") << QString("V\nS");
    QTest::newRow("two names") << QByteArray("Red\n\rBlue\n\r") << false << QString("Red\n\rBlue\n\r")
                               << QString("Red\nBlue\n");
    QTest::newRow("UTF-8") << QByteArray("\xe7\xb9\x81\xe9\xab\x94") << false << QString::fromUtf8("繁體")
                           << QString::fromUtf8("繁體");
    // The markup is shown as written, since the label's format is plain text.
    QTest::newRow("markup stays text") << QByteArray("<b>A&B</b>") << false << QString("<b>A&B</b>")
                                       << QString("<b>A&B</b>");
}

void tst_ColorLabel::keptText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, null);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    ColorLabel l;
    // Setting other text first shows that a null or empty second call replaces it.
    l.SetText("something before");
    l.SetText(null ? static_cast<const char*>(nullptr) : text.constData());
    QCOMPARE(l.GetText(), kept);
    QCOMPARE(l.text(), shown);
    // The QString form keeps the same text.
    ColorLabel q;
    q.SetText(QString::fromUtf8(text));
    QCOMPARE(q.GetText(), kept);
}

void tst_ColorLabel::frameworkSetterLeavesKeptText()
{
    ColorLabel l;
    l.SetText("12:00");
    // Calling QLabel's setter through the base class changes only the shown text, leaving GetText
    // on the last SetText value.
    static_cast<QLabel&>(l).setText("11:59");
    QCOMPARE(l.text(), QString("11:59"));
    QCOMPARE(l.GetText(), QString("12:00"));
}

void tst_ColorLabel::inkInEnabledAndDisabledLook()
{
    Scene s;
    s.label->Transparent(false);
    // A black fill and a large bold "MW" give many glyph pixels, so at least one pixel is expected
    // in pure ink red.
    s.label->SetBackground(Qt::black);
    QFont f;
    f.setPixelSize(32);
    f.setBold(true);
    s.label->SetFont(f);
    s.label->SetText("MW");
    const QColor ink(255, 0, 0);
    s.label->SetInk(ink);
    QVERIFY(HasPixel(s.parent.grab().toImage(), ink));
    s.label->setEnabled(false);
    // The disabled palette takes the ink too, so disabling does not grey the text.
    QCOMPARE(s.label->palette().color(QPalette::Disabled, QPalette::WindowText), ink);
    QVERIFY(HasPixel(s.parent.grab().toImage(), ink));
}

void tst_ColorLabel::invalidInkReturnsToDefault()
{
    ColorLabel l;
    const QColor standard = l.palette().color(QPalette::Active, QPalette::WindowText);
    const QColor standardDisabled = l.palette().color(QPalette::Disabled, QPalette::WindowText);
    l.SetInk(QColor(1, 2, 3));
    QCOMPARE(l.palette().color(QPalette::Active, QPalette::WindowText), QColor(1, 2, 3));
    QCOMPARE(l.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(1, 2, 3));
    // An invalid colour is expected to restore the palette saved above, for both the active and
    // the disabled group.
    l.SetInk(QColor());
    QCOMPARE(l.palette().color(QPalette::Active, QPalette::WindowText), standard);
    QCOMPARE(l.palette().color(QPalette::Disabled, QPalette::WindowText), standardDisabled);
}

void tst_ColorLabel::alignKeepsOtherDirection()
{
    ColorLabel l;
    // By default the label centres vertically; each SetAlign below replaces only the direction it
    // names and keeps the other.
    QCOMPARE(l.alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    l.SetAlign(Qt::AlignHCenter);
    QCOMPARE(l.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    l.SetAlign(Qt::AlignTop);
    QCOMPARE(l.alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

QTEST_MAIN(tst_ColorLabel)
#include "tst_ColorLabel.moc"
