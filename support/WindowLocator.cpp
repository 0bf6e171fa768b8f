/*
 * Searches the platform window list for a caption, either among all windows or only those of one
 * process. It remembers the caller's handle, the title and the first match.
 */
#include "WindowLocator.h"

#include "NativeWindow.h"

WindowLocator::WindowLocator() = default;

WindowLocator::WindowLocator(qint32 hwnd, qint64 processId, const QString& title, bool exact)
{
    LocateInProcess(hwnd, processId, title, exact);
}

bool WindowLocator::Matches(const QString& caption, const QString& title, bool exact)
{
    // An empty title is contained in every caption.
    return exact ? caption == title : caption.contains(title, Qt::CaseSensitive);
}

bool WindowLocator::Locate(qint32 hwnd, const QString& title, bool exact)
{
    // The caller's handle and title are stored even when nothing matches.
    this->hwnd = hwnd;
    this->title = title;
    for (const WindowListEntry& w : GetWindowsList()) {
        // The first matching entry wins, and its process becomes processId.
        if (Matches(w.caption, title, exact)) {
            processId = w.processId;
            foundId = w.hwnd;
            return true;
        }
    }
    return false;
}

bool WindowLocator::LocateInProcess(qint32 hwnd, qint64 processId, const QString& title, bool exact)
{
    this->hwnd = hwnd;
    this->title = title;
    this->processId = processId;
    for (const WindowListEntry& w : GetWindowsList()) {
        if (w.processId == processId && Matches(w.caption, title, exact)) {
            foundId = w.hwnd;
            return true;
        }
    }
    return false;
}
