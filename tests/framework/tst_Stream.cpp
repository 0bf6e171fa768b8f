/*
 * Checks the byte format that Stream writes and reads, the container and envelope helpers built on
 * it, and storing to and loading from files. The % operator and Pack both write and read, so each
 * test streams values out, compares the exact bytes, and then streams them back in over a Stream
 * made from those bytes. StoreAsBytes and LoadFromBytes wrap a callback's output in an envelope,
 * and a load that fails any check returns false. StoreToFile either replaces the file or, where
 * the folder takes no new file, writes into the existing one.
 */
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "AsUnprivileged.h"
#include "Stream.h"

class tst_Stream : public QObject {
    Q_OBJECT
private slots:
    void textLengthForms_data();
    void textLengthForms();
    void packedCounts_data();
    void packedCounts();
    void containerRoundTrip();
    void envelopeBytes();
    void rejectedLoadKeepsState_data();
    void rejectedLoadKeepsState();
    void fileStoreAndLoad();
    void storeReplacesOrWritesInPlace_data();
    void storeReplacesOrWritesInPlace();
    void defaultConfigFile();
};

void tst_Stream::textLengthForms_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("empty") << 0 << QByteArray("\x00", 1);
    // A length up to 126 takes one byte. From 127 on it is 0xff followed by a four-byte
    // little-endian length, so 300 (0x12C) is written as 2c 01 00 00.
    QTest::newRow("126 one byte") << 126 << QByteArray("\x7e", 1);
    QTest::newRow("127 long form") << 127 << QByteArray("\xff\x7f\x00\x00\x00", 5);
    QTest::newRow("300 long form") << 300 << QByteArray("\xff\x2c\x01\x00\x00", 5);
}

void tst_Stream::textLengthForms()
{
    QFETCH(int, length);
    QFETCH(QByteArray, header);
    QByteArray text(length, 'x');
    Stream out;
    out % text;
    QCOMPARE(out.GetResult(), header + text);

    Stream in(out.GetResult());
    QByteArray back;
    in % back;
    QVERIFY(!in.IsError());
    QCOMPARE(back, text);
    QVERIFY(in.IsEof());
}

void tst_Stream::packedCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0") << 0 << QByteArray("\x00", 1);
    // Pack keeps a single byte up to 254, and 255 is the escape byte itself, so it takes the long
    // form.
    QTest::newRow("254") << 254 << QByteArray("\xfe", 1);
    QTest::newRow("255") << 255 << QByteArray("\xff\xff\x00\x00\x00", 5);
}

void tst_Stream::packedCounts()
{
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    Stream out;
    qint32 c = count;
    out.Pack(c);
    QCOMPARE(out.GetResult(), bytes);
    Stream in(bytes);
    // Starting from -7 shows that Pack overwrites the variable when reading.
    qint32 back = -7;
    in.Pack(back);
    QCOMPARE(back, count);
}

void tst_Stream::containerRoundTrip()
{
    QList<qint32> ints{0, -1, 250, 1 << 30};
    QList<QByteArray> texts{"", "STDFONT", QByteArray(200, 'f')};
    Stream out;
    // Four ints give a first count byte of 5, and the 200-byte text needs the long length form.
    StreamContainer(out, ints);
    StreamContainer(out, texts);
    // Count + 1, then the elements.
    QCOMPARE(out.GetResult().left(1), QByteArray("\x05"));

    // ints2 starts with one element, so equality afterwards shows that a load replaces the list
    // rather than appending to it.
    QList<qint32> ints2{9};
    QList<QByteArray> texts2;
    Stream in(out.GetResult());
    StreamContainer(in, ints2);
    StreamContainer(in, texts2);
    QVERIFY(!in.IsError());
    QCOMPARE(ints2, ints);
    QCOMPARE(texts2, texts);
}

void tst_Stream::envelopeBytes()
{
    QList<qint32> v{7};
    const QByteArray bytes = StoreAsBytes([&v](Stream& s) { StreamContainer(s, v); });
    // "data", count 2, one int, "end\0", length word 13.
    const QByteArray expected("data\x02\x07\x00\x00\x00" "end\x00\x0d\x00\x00\x00", 17);
    // The length word counts the bytes before it: 4 for "data", 1 for the count, 4 for the int and
    // 4 for "end\0" make 13, and the word itself brings the total to 17.
    QCOMPARE(bytes, expected);
}

void tst_Stream::rejectedLoadKeepsState_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray good("data\x02\x07\x00\x00\x00" "end\x00\x0d\x00\x00\x00", 17);
    QByteArray badStart = good;
    badStart[0] = 'D';
    QByteArray badEnd = good;
    // Index 9 is the first byte of "end". Index 13 is the low byte of the length word, and 12 no
    // longer matches the 13 bytes before it.
    badEnd[9] = 'E';
    QByteArray badLength = good;
    badLength[13] = 12;
    QTest::newRow("start marker") << badStart;
    QTest::newRow("end marker") << badEnd;
    QTest::newRow("length word") << badLength;
    // Eleven bytes stop inside the "end" marker.
    QTest::newRow("early end") << good.left(11);
    // A count byte of 0 stands for -1 elements under the count-plus-one rule, while the length
    // word 9 does match, so only the count can reject this file.
    QTest::newRow("negative count") << QByteArray("data\x00" "end\x00\x09\x00\x00\x00", 13);
    // The long-form count 0x7fffffff is followed by no elements at all, and the file ends before
    // any end marker.
    QTest::newRow("huge count") << QByteArray("data\xff\xff\xff\xff\x7f", 9);
    // INT_MIN: taking one off would overflow.
    QTest::newRow("count INT_MIN") << QByteArray("data\xff\x00\x00\x00\x80", 9);
    QTest::newRow("empty") << QByteArray();
}

void tst_Stream::rejectedLoadKeepsState()
{
    QFETCH(QByteArray, file);
    // Whichever check fails, v must keep its three values.
    QList<qint32> v{1, 2, 3};
    QVERIFY(!LoadFromBytes([&v](Stream& s) { StreamContainer(s, v); }, file));
    QCOMPARE(v, (QList<qint32>{1, 2, 3}));
}

void tst_Stream::fileStoreAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.cfg");
    QList<QByteArray> texts{"a", "b"};
    QVERIFY(StoreToFile([&texts](Stream& s) { StreamContainer(s, texts); }, path));
    QList<QByteArray> back;
    QVERIFY(LoadFromFile([&back](Stream& s) { StreamContainer(s, back); }, path));
    QCOMPARE(back, texts);
    // For a missing file LoadFromFile returns false, and back keeps what the earlier load gave it.
    QVERIFY(!LoadFromFile([&back](Stream& s) { StreamContainer(s, back); }, dir.filePath("missing.cfg")));
    QCOMPARE(back, texts);
}

void tst_Stream::storeReplacesOrWritesInPlace_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("writable folder: replaced") << true;
    QTest::newRow("read-only folder, writable file: in place") << false;
}

void tst_Stream::storeReplacesOrWritesInPlace()
{
    QFETCH(bool, folderWritable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("tallix.cfg");
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(dir.path());
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old settings");
    }
    // Mode 0666 lets the file be written by whatever user runs the body below. The inode taken
    // here later shows whether the file was replaced.
    QCOMPARE(::chmod(file.constData(), 0666), 0);
    struct stat before {};
    QCOMPARE(::stat(file.constData(), &before), 0);
    // Mode 0555 leaves the folder readable but takes away the right to create a file in it.
    QCOMPARE(::chmod(folder.constData(), folderWritable ? 0777 : 0555), 0);
    // The guard gives the owner write access back so the temporary folder can be deleted, also
    // when a check returns early.
    const auto restore = qScopeGuard([&folder] { ::chmod(folder.constData(), 0700); });

    QList<qint32> v{1, 2, 3};
    bool stored = false;
    {
        AsUnprivileged user;
        // When Refused() gives a reason, the test is skipped with that text.
        if (!user.Refused().isEmpty())
            QSKIP(user.Refused().constData());
        // The situation itself: the folder refuses a new file (or takes
        // one), the file takes writes.
        QFile probe(dir.filePath("probe"));
        QCOMPARE(probe.open(QIODevice::WriteOnly), folderWritable);
        probe.remove();
        QVERIFY(QFile(path).open(QIODevice::ReadWrite));
        stored = StoreToFile([&v](Stream& s) { StreamContainer(s, v); }, path);
    }

    QVERIFY(stored);
    QList<qint32> back;
    QVERIFY(LoadFromFile([&back](Stream& s) { StreamContainer(s, back); }, path));
    QCOMPARE(back, v);
    // Only the settings file remains, hidden files included, so the store leaves no extra file
    // behind in either case.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tallix.cfg"});
    // The atomic replace puts a new file in place of the old one; writing
    // in place keeps the file.
    struct stat after {};
    QCOMPARE(::stat(file.constData(), &after), 0);
    QCOMPARE(after.st_ino == before.st_ino, !folderWritable);
}

void tst_Stream::defaultConfigFile()
{
    // Beside the executable, under its name with ".cfg".
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/tst_Stream.cfg");
    QCOMPARE(ConfigFile(), expected);
    // A path set for tests takes the place of the default.
    SetConfigFileForTest(QStringLiteral("/tmp/elsewhere.cfg"));
    QCOMPARE(ConfigFile(), QStringLiteral("/tmp/elsewhere.cfg"));
    // An empty path brings back the default location.
    SetConfigFileForTest(QString());
    QCOMPARE(ConfigFile(), expected);
}

QTEST_GUILESS_MAIN(tst_Stream)
#include "tst_Stream.moc"
