/*
 * Qt Test cases for logDlg, the log window with a read-only text view and Save and Clear buttons.
 * AddLog appends entries, SaveLog asks for a path through the file chooser and writes the log, and
 * ClearLog asks a yes/no prompt before emptying it. Each case runs between Begin and End of
 * PromptScript and FileChooserScript; it queues answers with QueueAnswer and reads back the
 * requests made with Taken(), so no real dialog opens. saveOpensSaveDialog alone ends the file
 * chooser script early and drives the real QFileDialog from a polling timer. Written files go to a
 * QTemporaryDir owned by the test object, named after the data tag so that rows do not overwrite
 * one another.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "FileChooser.h"
#include "LayoutZoom.h"
#include "Prompt.h"
#include "appInfo.h"
#include "logDlg.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// The file dialog on screen, if one is open.
QFileDialog* OpenFileDialog()
{
    // The modal widget is tried first; otherwise any visible top-level QFileDialog counts, in case
    // the dialog is not reported as the active modal.
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        return d;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class tst_logDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layout();
    void layoutStretches();
    void addLogAppendsAtEnd();
    void keyboardSelectsAndCopies();
    void saveWritesExactBytes_data();
    void saveWritesExactBytes();
    void saveReplacesOldContent();
    void saveCancelledWritesNothing();
    void saveOpensSaveDialog();
    void saveFailingWarnsAndKeepsLog_data();
    void saveFailingWarnsAndKeepsLog();
    void clearAsks_data();
    void clearAsks();
    void buttonsRunTheirActions();

private:
    QTemporaryDir dir;
};

void tst_logDlg::initTestCase()
{
    SetLayoutZoomForTest(1);
    QVERIFY(dir.isValid());
}

void tst_logDlg::init()
{
    PromptScript::Begin();
    FileChooserScript::Begin();
}

void tst_logDlg::cleanup()
{
    PromptScript::End();
    FileChooserScript::End();
}

void tst_logDlg::layout()
{
    logDlg w(nullptr);
    QCOMPARE(w.GetTitle(), QString("Logger"));
    QCOMPARE(w.size(), QSize(300, 200));
    QCOMPARE(w.minimumSize(), QSize(300, 200));
    QVERIFY(!w.HasCloseBox());
    QVERIFY(!w.HasMaximizeBox());
    // The text area fills the window less a 4-unit margin and a 32-unit band at the bottom (300 -
    // 8 = 292, 200 - 32 = 168); the buttons sit in that band at y 176 = 200 - 24.
    QCOMPARE(w.data.geometry(), QRect(4, 4, 292, 168));
    QCOMPARE(w.pbSave.geometry(), QRect(8, 176, 56, 20));
    QCOMPARE(w.pbClear.geometry(), QRect(240, 176, 56, 20));
    QCOMPARE(w.pbSave.text(), QString("Save"));
    QCOMPARE(w.pbClear.text(), QString("Clear"));
    QVERIFY(w.data.isReadOnly());
    QVERIFY(w.data.toPlainText().isEmpty());

    // The window keeps its context in a field of its own; the base's stays unset.
    appInfo context;
    logDlg kept(&context);
    QCOMPARE(kept.app, &context);
    // The base c_ChildWindow part's app is expected to stay nullptr even when a context is passed.
    QCOMPARE(static_cast<c_ChildWindow&>(kept).app, nullptr);
}

void tst_logDlg::layoutStretches()
{
    logDlg w(nullptr);
    w.Sizeable();
    w.resize(500, 321);
    w.grab(); // delivers the pending resize of a window not shown
    // At 500 x 321 the text area grows to 492 x 289, the buttons move down to 297 = 321 - 24, and
    // Clear stays 60 units from the right (500 - 60 = 440) while Save stays at x 8.
    QCOMPARE(w.data.geometry(), QRect(4, 4, 492, 289));
    QCOMPARE(w.pbSave.geometry(), QRect(8, 297, 56, 20));
    QCOMPARE(w.pbClear.geometry(), QRect(440, 297, 56, 20));
}

void tst_logDlg::addLogAppendsAtEnd()
{
    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    // The operator selects something at the start.
    QTextCursor c = w.data.textCursor();
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    w.data.setTextCursor(c);
    // The append must land after all earlier text even though the selection covers the first
    // character.
    w.AddLog(QString::fromUtf8("E2 繁體\n\r"));
    QCOMPARE(w.GetLog(), QString::fromUtf8("E1\n\rE2 繁體\n\r"));
    // GetLog keeps each entry's "\n\r" as given, while the view shows only the line breaks.
    QCOMPARE(w.data.toPlainText(), QString::fromUtf8("E1\nE2 繁體\n"));
    const QTextCursor caret = w.data.textCursor();
    QVERIFY(!caret.hasSelection());
    // After the append the selection is dropped and the caret moved to the end, which
    // keyboardSelectsAndCopies relies on.
    QVERIFY(caret.atEnd());
}

void tst_logDlg::keyboardSelectsAndCopies()
{
    logDlg w(nullptr);
    w.AddLog("E1\n\rE2\n\r");
    // The caret stands at the end; Shift+Up takes the last entry, Shift+Left
    // one character more.
    QTest::keyClick(&w.data, Qt::Key_Up, Qt::ShiftModifier);
    // QTextCursor::selectedText reports each paragraph break as U+2029; the copy below turns them
    // back into "\n".
    QCOMPARE(w.data.textCursor().selectedText(), QStringLiteral("E2\u2029"));
    QTest::keyClick(&w.data, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(w.data.textCursor().selectedText(), QStringLiteral("\u2029E2\u2029"));
    QTest::keyClick(&w.data, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\nE2\n"));
    // Still read-only: typing changes nothing.
    QTest::keyClicks(&w.data, "x");
    // Because the view is read-only, both the typed character and the Backspace are ignored, and
    // the stored log is not touched either.
    QTest::keyClick(&w.data, Qt::Key_Backspace);
    QCOMPARE(w.data.toPlainText(), QStringLiteral("E1\nE2\n"));
    QCOMPARE(w.GetLog(), QStringLiteral("E1\n\rE2\n\r"));
}

void tst_logDlg::saveWritesExactBytes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("addedWhileChoosing");
    QTest::addColumn<QByteArray>("bytes");
    const QStringList none;
    QTest::newRow("empty log") << QStringList() << none << QByteArray();
    // On save each "\n" becomes "\r\n" and the "\r" that follows it is kept, so "Start\n\r" is
    // written as "Start\r\n\r".
    QTest::newRow("one entry") << QStringList{"2024-05-01 10:00:00 Start\n\r"} << none
                               << QByteArray("2024-05-01 10:00:00 Start\r\n\r");
    QTest::newRow("two entries") << QStringList{"E1\n\r", "E2\n\r"} << none << QByteArray("E1\r\n\rE2\r\n\r");
    QTest::newRow("entry of two lines") << QStringList{"A\n\rB\n\r"} << none << QByteArray("A\r\n\rB\r\n\r");
    // The bytes are the UTF-8 encoding of the entry's text with no byte-order mark before it.
    QTest::newRow("UTF-8 without BOM") << QStringList{QString::fromUtf8("紅隊 1:0\n\r")} << none
                                       << QByteArray("\xe7\xb4\x85\xe9\x9a\x8a 1:0\r\n\r");
    // The file holds the log as it stood when Save was pressed.
    QTest::newRow("entry added while choosing") << QStringList{"E1\n\r"} << QStringList{"E2\n\r"}
                                                << QByteArray("E1\r\n\r");
    QTest::newRow("empty, entry added while choosing") << QStringList() << QStringList{"E1\n\r"}
                                                       << QByteArray();
}

void tst_logDlg::saveWritesExactBytes()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, addedWhileChoosing);
    QFETCH(QByteArray, bytes);
    logDlg w(nullptr);
    for (const QString& e : entries)
        w.AddLog(e);
    // The callback runs while the chooser is asked for a path, simulating entries that arrive
    // while the user picks a file.
    FileChooserScript::WhileChoosing([&] {
        for (const QString& e : addedWhileChoosing)
            w.AddLog(e);
    });
    const QString path = dir.filePath(QString("log-%1.txt").arg(QTest::currentDataTag()));
    FileChooserScript::QueueAnswer(path);
    w.SaveLog();
    QCOMPARE(ReadAll(path), bytes);
    // Entries added during the choice are kept in the log, even though they are not in the file.
    QCOMPARE(w.GetLog(), (entries + addedWhileChoosing).join(QString()));
    const QList<FileChooserRecord> taken = FileChooserScript::Taken();
    QCOMPARE(taken.size(), 1);
    QVERIFY(taken[0].save);
    QCOMPARE(taken[0].title, QString("Save Log"));
    QCOMPARE(taken[0].typeName, QString("Log File"));
    QCOMPARE(taken[0].pattern, QString("*.txt"));
    QVERIFY(PromptScript::Taken().isEmpty());
}

void tst_logDlg::saveReplacesOldContent()
{
    const QString path = dir.filePath("old.txt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a much longer text that was there before\n");
    }
    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    FileChooserScript::QueueAnswer(path);
    w.SaveLog();
    // The old content was longer than the new log, so any leftover bytes would show that the file
    // was not truncated.
    QCOMPARE(ReadAll(path), QByteArray("E1\r\n\r"));
}

void tst_logDlg::saveCancelledWritesNothing()
{
    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    // An empty path is the answer for cancel: nothing is written and no warning is raised.
    FileChooserScript::QueueAnswer(QString());
    w.SaveLog();
    QCOMPARE(FileChooserScript::Taken().size(), 1);
    QVERIFY(PromptScript::Taken().isEmpty());
    QCOMPARE(w.GetLog(), QString("E1\n\r"));
}

// The real dialog, not the script: a save dialog over the log window that
// takes a new name and offers log files. Offscreen it is Qt's own dialog.
void tst_logDlg::saveOpensSaveDialog()
{
    // Ending the script early makes SaveLog open the real dialog; cleanup's second End then finds
    // the script already ended.
    FileChooserScript::End();
    // The new name goes in a folder of its own, where nothing may be written.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The dialog keeps its last folder in Qt's settings: the test's own.
    QStandardPaths::setTestModeEnabled(true);
    const auto restore = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });

    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    bool found = false;
    QWidget* parent = nullptr;
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::ExistingFiles;
    QStringList nameFilters;
    QTimer poll;
    poll.setInterval(20);
    int attempts = 0;
    // SaveLog blocks inside the dialog's own event loop, so the timer is what inspects the dialog
    // and closes it from inside that loop.
    connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* d = OpenFileDialog();
        if (!d) {
            // After 1000 ticks of 20 ms, about 20 seconds, the poll gives up and closes whatever
            // modal is open, so SaveLog returns and the test fails instead of hanging.
            if (++attempts < 1000)
                return;
            // Something else is open (a native dialog?): close it.
            poll.stop();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        poll.stop();
        found = true;
        parent = d->parentWidget();
        title = d->windowTitle();
        acceptMode = d->acceptMode();
        fileMode = d->fileMode();
        nameFilters = d->nameFilters();
        // A new name typed, then Cancel.
        d->selectFile(folder.filePath("new.txt"));
        // Rejecting after a name has been typed must write nothing, which the empty folder listing
        // below confirms.
        d->reject();
    });
    poll.start();
    w.SaveLog();
    poll.stop();

    QVERIFY2(found, "no file dialog opened");
    QCOMPARE(parent, &w);
    QCOMPARE(title, QString("Save Log"));
    QCOMPARE(acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(fileMode, QFileDialog::AnyFile);
    QCOMPARE(nameFilters, QStringList{"Log File (*.txt)"});
    QVERIFY(OpenFileDialog() == nullptr);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(PromptScript::Taken().isEmpty());
    QCOMPARE(w.GetLog(), QString("E1\n\r"));
}

void tst_logDlg::saveFailingWarnsAndKeepsLog_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << dir.filePath("no/such/folder/log.txt");
    // Writing to the directory path itself must fail just like writing into a folder that does not
    // exist.
    QTest::newRow("a folder") << dir.path();
}

void tst_logDlg::saveFailingWarnsAndKeepsLog()
{
    QFETCH(QString, path);
    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    FileChooserScript::QueueAnswer(path);
    w.SaveLog();
    const QList<PromptRecord> prompts = PromptScript::Taken();
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts[0].kind, PromptKind::Warning);
    QCOMPARE(prompts[0].text, QString("Error writing log file!"));
    QCOMPARE(w.GetLog(), QString("E1\n\r"));
    // It can be saved again.
    const QString good = dir.filePath(QString("retry-%1.txt").arg(QTest::currentDataTag()));
    FileChooserScript::QueueAnswer(good);
    w.SaveLog();
    QCOMPARE(ReadAll(good), QByteArray("E1\r\n\r"));
    QCOMPARE(PromptScript::Taken().size(), 1);
}

void tst_logDlg::clearAsks_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << "E1\n\rE2\n\r" << true;
    QTest::newRow("no") << "E1\n\rE2\n\r" << false;
    // The prompt is shown even when the log is already empty.
    QTest::newRow("empty log, no") << "" << false;
    QTest::newRow("empty log, yes") << "" << true;
}

void tst_logDlg::clearAsks()
{
    QFETCH(QString, log);
    QFETCH(bool, yes);
    logDlg w(nullptr);
    w.AddLog(log);
    PromptScript::QueueAnswer(yes);
    w.ClearLog();
    const QList<PromptRecord> prompts = PromptScript::Taken();
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts[0].kind, PromptKind::YesNo);
    QCOMPARE(prompts[0].text, QString("Are you sure you want to clear the log?"));
    QCOMPARE(w.GetLog(), yes ? QString() : log);
    // The view is empty when the log was cleared, or when it never held anything.
    QCOMPARE(w.data.toPlainText().isEmpty(), yes || log.isEmpty());
    // A cleared log saves as an empty file.
    const QString path = dir.filePath(QString("clear-%1.txt").arg(QTest::currentDataTag()));
    FileChooserScript::QueueAnswer(path);
    w.SaveLog();
    // The save after a confirmed clear writes an empty file; ReadAll's missing-file marker keeps a
    // file that was never created from passing.
    QCOMPARE(ReadAll(path).isEmpty(), yes || log.isEmpty());
}

void tst_logDlg::buttonsRunTheirActions()
{
    logDlg w(nullptr);
    w.AddLog("E1\n\r");
    // No answer is queued before the click; the case only counts the one chooser request the Save
    // button makes.
    w.pbSave.click();
    QCOMPARE(FileChooserScript::Taken().size(), 1);
    PromptScript::QueueAnswer(true);
    // The queued yes answers the Clear button's prompt, so the log ends empty.
    w.pbClear.click();
    QCOMPARE(PromptScript::Taken().size(), 1);
    QVERIFY(w.GetLog().isEmpty());
}

QTEST_MAIN(tst_logDlg)
#include "tst_logDlg.moc"
