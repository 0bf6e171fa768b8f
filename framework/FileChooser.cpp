/*
 * Routes both file choosers through Choose, which either opens a QFileDialog or, while
 * FileChooserScript is active, records the call and hands back the next queued path. Begin clears
 * the queue, the record and any pending action and turns scripting on. End only turns it off, so
 * Taken still reads what was recorded.
 */
#include "FileChooser.h"

#include <QFileDialog>
#include <QQueue>

#include <utility>

namespace {

struct ChooserScript {
    bool active = false;
    QQueue<QString> answers;
    QList<FileChooserRecord> taken;
    std::function<void()> whileChoosing;
};

ChooserScript& Script()
{
    static ChooserScript script;
    return script;
}

QString Choose(bool save, QWidget* parent, const QString& title, const QString& typeName, const QString& pattern)
{
    ChooserScript& s = Script();
    if (s.active) {
        // Taken off before it runs: it may open a chooser again.
        if (const std::function<void()> action = std::exchange(s.whileChoosing, nullptr))
            action();
        s.taken.append({save, title, typeName, pattern});
        // An empty queue answers with an empty path, the same answer a cancelled dialog gives.
        return s.answers.isEmpty() ? QString() : s.answers.dequeue();
    }
    // The filter reads as the type name with its pattern in brackets, e.g. "Log File (*.txt)".
    const QString filter = QStringLiteral("%1 (%2)").arg(typeName, pattern);
    return save ? QFileDialog::getSaveFileName(parent, title, QString(), filter)
                : QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

} // namespace

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& typeName, const QString& pattern)
{
    return Choose(true, parent, title, typeName, pattern);
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& typeName, const QString& pattern)
{
    return Choose(false, parent, title, typeName, pattern);
}

namespace FileChooserScript {

void Begin()
{
    Script().active = true;
    Script().answers.clear();
    Script().taken.clear();
    Script().whileChoosing = nullptr;
}

void End()
{
    Script().active = false;
}

void QueueAnswer(const QString& path)
{
    Script().answers.enqueue(path);
}

QList<FileChooserRecord> Taken()
{
    return Script().taken;
}

void WhileChoosing(std::function<void()> action)
{
    Script().whileChoosing = std::move(action);
}

} // namespace FileChooserScript
