#include <QCheckBox>
#include <QFontInfo>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBlock>
#include <climits>

#include "AppTranslations.h"
#include "PanelFixture.h"
#include "SupportLibrary.h"
#include "Translation.h"

// The control panel as the operator sees it, at the zoom that the
// application font gives (not a fixed one): every caption fits its item in
// each language, and the information box keeps its two-line heading.
class tst_myAppCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void captionsFit_data();
    void captionsFit();
    void aboutHeadingOnTwoLines_data();
    void aboutHeadingOnTwoLines();

private:
    void fontAndLanguage_data();
    std::unique_ptr<myApp> OpenPanel(PanelFixture& fx);

    QFont defaultFont;
};

void tst_myAppCaptions::initTestCase()
{
    ResetTranslationsForTest();
    RegisterSupportLibrary();
    RegisterAppTranslations();
    defaultFont = QApplication::font();
}

void tst_myAppCaptions::cleanup()
{
    SetLanguage(0);
    QApplication::setFont(defaultFont);
}

void tst_myAppCaptions::fontAndLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("pixels"); // 0: the application font as it comes
    const struct {
        const char* name;
        int code;
    } languages[] = {{"English", LNG_ENGLISH_GB}, {"Traditional", LNG_CHINESE_TW}, {"Simplified", LNG_CHINESE_CN}};
    for (int pixels : {0, 13, 16, 20})
        for (const auto& l : languages) {
            const QByteArray font = pixels ? QByteArray::number(pixels) + " px" : QByteArray("default font");
            QTest::newRow(l.name + QByteArray(", ") + font) << l.code << pixels;
        }
}

// A panel opened and set up in the row's language and font, zoomed by the font.
std::unique_ptr<myApp> tst_myAppCaptions::OpenPanel(PanelFixture& fx)
{
    QFETCH(int, language);
    QFETCH(int, pixels);
    if (pixels > 0) {
        QFont f = defaultFont;
        f.setPixelSize(pixels);
        QApplication::setFont(f);
    }
    SetLayoutZoomForTest(0);
    SetLanguage(language);
    auto app = fx.Open();
    app->activateWindow();
    return app;
}

void tst_myAppCaptions::captionsFit_data()
{
    fontAndLanguage_data();
}

void tst_myAppCaptions::captionsFit()
{
    PanelFixture fx;
    auto app = OpenPanel(fx);
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    qInfo("font %s, %d px", qPrintable(QFontInfo(QApplication::font()).family()),
          QFontInfo(QApplication::font()).pixelSize());

    QStringList clipped;
    QString tightest;
    int leastRoom = INT_MAX;
    auto check = [&](QWidget* w, const QString& text, int needed, int room) {
        const QString what = QStringLiteral("%1 \"%2\": needs %3, has %4").arg(w->objectName(), text).arg(needed).arg(room);
        if (needed > room)
            clipped << what;
        if (room - needed < leastRoom) {
            leastRoom = room - needed;
            tightest = what;
        }
    };
    int checked = 0;
    for (QObject* o : app->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // The preview labels show the displayed values and the colour
        // choosers a swatch: neither has a caption.
        if (!w || w->isHidden() || qobject_cast<ColorLabel*>(w) || qobject_cast<ColorPusher*>(w))
            continue;
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                check(l, line, fm.horizontalAdvance(line), l->contentsRect().width());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(c);
            const int box = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, c)
                            + c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, c);
            check(c, c->text(), box + fm.horizontalAdvance(c->text()), c->width());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The style draws the caption inside the button's frame.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            check(b, b->text(), fm.horizontalAdvance(b->text()), inside.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            check(g, g->title(), title.right() + 1, g->width());
        } else {
            continue;
        }
        ++checked;
    }
    // 18 labels (one is the "V S" between the score buttons), 2 options,
    // 16 buttons and 3 boxes.
    QCOMPARE(checked, 39);
    qInfo("tightest: %s", qPrintable(tightest));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void tst_myAppCaptions::aboutHeadingOnTwoLines_data()
{
    fontAndLanguage_data();
}

void tst_myAppCaptions::aboutHeadingOnTwoLines()
{
    PanelFixture fx;
    auto app = OpenPanel(fx);
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    QTextDocument* doc = app->about.document();
    // Product line, operator line, then the lock message.
    QVERIFY(doc->blockCount() >= 3);
    QCOMPARE(doc->firstBlock().text(), t_("Tallix V2.1 - Scoreboard and Match Clock%sOperator control panel%s")
                                           .section(QStringLiteral("%s"), 0, 0));
    for (int i = 0; i < 2; ++i) {
        const QTextBlock block = doc->findBlockByNumber(i);
        // Lays the block out at the editor's width.
        doc->documentLayout()->blockBoundingRect(block);
        QVERIFY2(block.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("\"%1\" takes %2 lines").arg(block.text()).arg(block.layout()->lineCount())));
    }
}

QTEST_MAIN(tst_myAppCaptions)
#include "tst_myAppCaptions.moc"
