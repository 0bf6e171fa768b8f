#pragma once

#include <QString>
#include <QtGlobal>

// Finds a top-level window by its caption in the list of top-level windows
// (topmost first). A search that finds nothing leaves foundId as it was.
class WindowLocator {
public:
    WindowLocator();
    // Runs LocateInProcess with the same values.
    WindowLocator(qint32 hwnd, qint64 processId, const QString& title, bool exact);

    // Searches the windows of every process.
    bool Locate(qint32 hwnd, const QString& title, bool exact);
    // Searches the windows of one process.
    bool LocateInProcess(qint32 hwnd, qint64 processId, const QString& title, bool exact);

    QString title = QStringLiteral("?"); // caption searched for
    qint64 processId = 0;                // process of the window found
    qint64 foundId = 0;                  // handle of the window found
    qint32 hwnd = 0;                     // handle given by the caller of the last search

private:
    static bool Matches(const QString& caption, const QString& title, bool exact);
};
