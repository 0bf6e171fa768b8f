#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The file chooser of the library, on QFileDialog. Tests script it: while
// scripted, no dialog opens and each call takes the next queued path (an
// empty path, or an empty queue, is a cancel).

struct FileChooserRecord {
    bool save;
    QString title;
    QString typeName;  // e.g. "Log File"
    QString pattern;   // e.g. "*.txt"
};

// A path to write, or the empty text when the operator cancels.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& typeName, const QString& pattern);
// A path to read, or the empty text when the operator cancels.
QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& typeName, const QString& pattern);

namespace FileChooserScript {
void Begin();
void End();
void QueueAnswer(const QString& path);
QList<FileChooserRecord> Taken();
// Runs the action once, while the next dialog is open (before its answer is
// taken): what the event loop may do while the operator picks a file.
void WhileChoosing(std::function<void()> action);
}
