/*
 * Tests the process-wide picture list registered as "kelImage": its registration, its 21 named
 * pictures, lookup by name, and reading and replacing pictures. QtTest runs the private slots in
 * declaration order, and every slot uses the same list, so registration sees it before any other
 * slot. The data slots feed rows to the test slots of the same name.
 */
#include <QTest>

#include "Iml.h"
#include "kelImage.h"

class tst_kelImage : public QObject {
    Q_OBJECT
private slots:
    void registration();
    void pictures_data();
    void pictures();
    void find_data();
    void find();
    void outsideTheList();
    void setThenGet();
};

// Runs first: nothing registers the list before the library's start-up call.
void tst_kelImage::registration()
{
    QCOMPARE(GetRegisteredIml(QStringLiteral("kelImage")), nullptr);
    RegisterKelImage();
    Iml* registered = GetRegisteredIml(QStringLiteral("kelImage"));
    QCOMPARE(registered, &kelImage::Iml());
    // Registry lookup is case-sensitive, so the lower-case spelling finds nothing.
    QCOMPARE(GetRegisteredIml(QStringLiteral("kelimage")), nullptr);
    // A second start-up registration changes nothing.
    RegisterKelImage();
    QCOMPARE(GetRegisteredIml(QStringLiteral("kelImage")), registered);
    // The count of 21 matches the name table and the loop bounds used in the other slots.
    QCOMPARE(registered->GetCount(), 21);
}

void tst_kelImage::pictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const char* names[] = {"addbox",   "addfield", "disk",      "addimage",   "addlabel",
                           "data",     "fileproperty", "noimage", "filenew",  "fileopen",
                           "filesave", "fileexit", "editcut",   "editcopy",   "editpaste",
                           "editdelete", "box",    "property",  "cancel",     "bullet_wrench",
                           "cross"};
    for (int i = 0; i < 21; ++i) {
        // Index 7, "noimage", is the only picture larger than 16x16, at 264x191.
        const QSize size = i == 7 ? QSize(264, 191) : QSize(16, 16);
        // Rows are named by index and name, e.g. "7 noimage", so a failure shows which picture
        // broke.
        QTest::addRow("%d %s", i, names[i]) << i << QString::fromLatin1(names[i]) << size;
    }
}

void tst_kelImage::pictures()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(kelImage::Iml().GetName(index), name);
    // The QString and const char* overloads of Find must give the same index.
    QCOMPARE(kelImage::Find(name), index);
    QCOMPARE(kelImage::Find(name.toUtf8().constData()), index);

    const QImage image = kelImage::Get(index);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(kelImage::Get(name), image);
    QCOMPARE(kelImage::Get(name.toUtf8().constData()), image);

    // A real picture: some pixels drawn, not a blank or fully transparent square.
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            opaque += qAlpha(p) == 255;
            colours.insert(p);
        }
    // At least an eighth of the pixels must be fully opaque: a 16x16 picture needs 32 of its 256.
    // On failure the message shows the count found.
    QVERIFY2(opaque >= image.width() * image.height() / 8, qPrintable(QString::number(opaque)));
    // Three or more distinct ARGB values rule out a one- or two-colour square.
    QVERIFY(colours.size() >= 3);
}

void tst_kelImage::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("noimage") << "noimage" << 7;
    QTest::newRow("cross") << "cross" << 20;
    QTest::newRow("first") << "addbox" << 0;
    // Matching is exact, so a change of case, a trailing space, a prefix or an empty name all give
    // -1.
    QTest::newRow("case differs") << "Cross" << -1;
    QTest::newRow("upper case") << "NOIMAGE" << -1;
    QTest::newRow("trailing blank") << "cross " << -1;
    QTest::newRow("part of a name") << "bullet" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_kelImage::find()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(kelImage::Find(name), index);
    QCOMPARE(kelImage::Find(name.toUtf8().constData()), index);
}

void tst_kelImage::outsideTheList()
{
    // The cast picks the const char* overload, so a null pointer gives -1.
    QCOMPARE(kelImage::Find(static_cast<const char*>(nullptr)), -1);
    QVERIFY(kelImage::Get(-1).isNull());
    // 21 is one past the last index.
    QVERIFY(kelImage::Get(21).isNull());
    QVERIFY(kelImage::Get("Cross").isNull());
    QVERIFY(kelImage::Get(QString()).isNull());

    const QImage before20 = kelImage::Get(20);
    const QImage before0 = kelImage::Get(0);
    QImage red(16, 16, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    // Set with a bad index or an unknown or null name must do nothing. The loop checks that no
    // picture became red, and that both ends of the list are unchanged.
    kelImage::Set(21, red);
    kelImage::Set(-1, red);
    kelImage::Set("nosuch", red);
    kelImage::Set(static_cast<const char*>(nullptr), red);
    for (int i = 0; i < 21; ++i)
        QVERIFY2(kelImage::Get(i) != red, qPrintable(QString::number(i)));
    QCOMPARE(kelImage::Get(20), before20);
    QCOMPARE(kelImage::Get(0), before0);
}

void tst_kelImage::setThenGet()
{
    // The original is kept so that the final Set can put it back.
    const QImage original = kelImage::Get(3);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    kelImage::Set(3, image);
    QCOMPARE(kelImage::Get("addimage"), image);
    QCOMPARE(kelImage::Get(3).size(), QSize(20, 10));
    // The registry returns the replaced picture, so Set changes the registered list itself.
    QCOMPARE(GetRegisteredIml(QStringLiteral("kelImage"))->Get(3), image);

    QImage other(4, 4, QImage::Format_ARGB32);
    other.fill(Qt::blue);
    // Set by name replaces the same entry a second time, with a different size and format.
    kelImage::Set("addimage", other);
    QCOMPARE(kelImage::Get(3), other);
    // The neighbours keep their pictures.
    QCOMPARE(kelImage::Get(2).size(), QSize(16, 16));
    QCOMPARE(kelImage::Get(4).size(), QSize(16, 16));

    kelImage::Set(3, original); // leaves the shared list as it found it
}

// Runs the slots under an application object with no GUI.
QTEST_GUILESS_MAIN(tst_kelImage)
#include "tst_kelImage.moc"
