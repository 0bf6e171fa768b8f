#pragma once

#include <QEvent>
#include <QList>
#include <QString>
#include <QtGlobal>

class QWidget;

// Native window handles and window messages for this process's top-level
// windows, which the support library addresses by number.
//
// A handle is a non-zero 32-bit number handed out once per top-level window
// (a widget without a parent window) whose native window exists; it is never
// reused. A handle whose window is gone, and handle 0, address nothing: every
// call with one does nothing.

// The private window messages of the library.
constexpr quint32 WM_USER = 0x0400;

// The window's handle, handed out on first request; 0 for null, for a widget
// inside another window and for a window whose native window does not exist yet.
qint32 GetNativeHandle(QWidget* w);
// The window of a handle; null for 0, for a stale handle and for a value that
// no 32-bit handle sign-extends to.
QWidget* GetWindowFromHandle(qint64 handle);

struct WindowListEntry {
    qint64 hwnd = 0;      // the handle, sign-extended
    qint64 processId = 0;
    QString processName;  // the executable's name
    QString fileName;     // the executable's full path
    QString caption;      // the title while the window is visible, else empty
};

// The window's native window is closed (as a closed top-level window's is):
// its handle addresses nothing from now on, and the window has no handle and
// is not listed until it is shown again, when it gets a new handle.
void CloseNativeWindow(QWidget* w);

// Every top-level window of this process with a native window, topmost first.
// Without a window manager the order is our own: the window most recently
// shown, raised or activated comes first; windows never shown come last.
QList<WindowListEntry> GetWindowsList();

// The event that carries a window message. The receiver stores its answer in
// result and accepts the event.
class WindowMessageEvent : public QEvent {
public:
    WindowMessageEvent(quint32 message, quint32 wParam, qint32 lParam);
    static QEvent::Type EventType();

    quint32 message;
    quint32 wParam;
    qint32 lParam;
    qint32 result = 0;
};

// Delivers the message synchronously (QCoreApplication::sendEvent) to the
// window of the handle and returns the receiver's result; 0 when the handle
// addresses nothing or the window does not handle the message.
qint32 SendWindowMessage(qint64 handle, quint32 message, quint32 wParam, qint32 lParam);

// Shows, raises and activates the window of the handle, leaving its size and
// position as they are; the window becomes the topmost of the list.
void Window_Top(qint64 handle);
