/*
 * Emulates native window handles for the program's own top-level widgets. Each widget with a
 * native window gets a positive integer handle on first request, kept in a process-wide table that
 * maps handles back to widgets. An application event filter stamps windows as they are shown or
 * activated, and GetWindowsList sorts by those stamps as a z-order. Closing a native window drops
 * its handle and hides the widget from lookup until it is shown again. Messages to a handle are
 * delivered as a synchronous custom event whose result the receiver sets.
 */
#include "NativeWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

struct HandleEntry {
    qint32 handle = 0;
    QPointer<QWidget> window;
    // A higher stamp means the window came to the front more recently.
    quint64 zStamp = 0; // 0 = never shown, raised or activated
};

struct HandleTable {
    QList<HandleEntry> entries;
    QList<QPointer<QWidget>> closed; // native window closed, not shown since
    // Starts at 1 because handle 0 means no window.
    qint32 nextHandle = 1;
    quint64 nextStamp = 1;
};

HandleTable& Table()
{
    static HandleTable table;
    return table;
}

void DropStale()
{
    auto& e = Table().entries;
    // A QPointer turns null once its widget is deleted.
    e.removeIf([](const HandleEntry& x) { return x.window.isNull(); });
    Table().closed.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

// A window whose native window was closed has none until it is shown again.
bool IsClosed(QWidget* w)
{
    QList<QPointer<QWidget>>& closed = Table().closed;
    const qsizetype i = closed.indexOf(w);
    if (i < 0)
        return false;
    if (!w->isVisible())
        return true;
    // Its entry was removed at close, so the next EntryOf gives this window a new handle.
    closed.removeAt(i); // shown again: a new native window
    return false;
}

bool HasNativeWindow(QWidget* w)
{
    // Requires a top-level, non-desktop widget that has a QWindow and is not in the closed state.
    return w && w->isWindow() && w->windowType() != Qt::Desktop && w->windowHandle() && !IsClosed(w);
}

// The entry of a window, created (with a fresh handle) on first request.
HandleEntry* EntryOf(QWidget* w)
{
    if (!HasNativeWindow(w))
        return nullptr;
    HandleTable& t = Table();
    for (HandleEntry& e : t.entries)
        if (e.window == w)
            return &e;
    // Stale entries are cleared only here, when a new entry is about to be added.
    DropStale();
    HandleEntry e;
    e.handle = t.nextHandle++;
    if (t.nextHandle <= 0) // never hand out 0 or a negative number
        t.nextHandle = 1;
    e.window = w;
    t.entries.append(e);
    // The pointer stays valid only until the entry list changes next.
    return &t.entries.last();
}

void BringToFront(QWidget* w)
{
    if (HandleEntry* e = EntryOf(w))
        e->zStamp = Table().nextStamp++;
}

// Keeps our own z-order: a window shown or activated goes to the top.
class ZOrderTracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::WindowActivate) && o->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(o);
            if (w->isWindow())
                BringToFront(w);
        }
        // The filter only observes and never consumes an event.
        return false;
    }
};

void InstallTracker()
{
    static QPointer<ZOrderTracker> tracker;
    // Installs at most once, and only once an application object exists.
    if (tracker || !QCoreApplication::instance())
        return;
    tracker = new ZOrderTracker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
}

} // namespace

// Track from the start, so windows shown before the first call keep their order.
Q_COREAPP_STARTUP_FUNCTION(InstallTracker)

qint32 GetNativeHandle(QWidget* w)
{
    InstallTracker();
    const HandleEntry* e = EntryOf(w);
    return e ? e->handle : 0;
}

QWidget* GetWindowFromHandle(qint64 handle)
{
    // Rejects 0 and any value outside 32 bits, so 0x100000001 cannot alias handle 1.
    if (handle == 0 || handle != qint64(qint32(handle)))
        return nullptr;
    for (const HandleEntry& e : Table().entries)
        if (e.handle == qint32(handle))
            return e.window.data();
    return nullptr;
}

void CloseNativeWindow(QWidget* w)
{
    if (!w)
        return;
    HandleTable& t = Table();
    t.entries.removeIf([w](const HandleEntry& x) { return x.window == w; });
    // The window is marked closed even if it never had a handle.
    if (!t.closed.contains(w))
        t.closed.append(w);
}

QList<WindowListEntry> GetWindowsList()
{
    InstallTracker();
    struct Item {
        WindowListEntry entry;
        quint64 stamp;
    };
    QList<Item> items;
    const qint64 pid = QCoreApplication::applicationPid();
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).fileName();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const HandleEntry* e = EntryOf(w);
        if (!e)
            continue;
        Item it;
        it.entry.hwnd = e->handle;
        it.entry.processId = pid;
        it.entry.processName = name;
        it.entry.fileName = path;
        // Hidden windows are listed with an empty caption.
        it.entry.caption = w->isVisible() ? w->windowTitle() : QString();
        it.stamp = e->zStamp;
        items.append(it);
    }
    // Newest stamp first; windows never brought to the front (stamp 0) come last, in
    // topLevelWidgets order thanks to the stable sort.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.stamp > b.stamp; });
    QList<WindowListEntry> list;
    list.reserve(items.size());
    for (const Item& it : items)
        list.append(it.entry);
    return list;
}

WindowMessageEvent::WindowMessageEvent(quint32 message, quint32 wParam, qint32 lParam)
    : QEvent(EventType())
    , message(message)
    , wParam(wParam)
    , lParam(lParam)
{
}

QEvent::Type WindowMessageEvent::EventType()
{
    // The type is registered once and the same value is returned on every call.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

qint32 SendWindowMessage(qint64 handle, quint32 message, quint32 wParam, qint32 lParam)
{
    QWidget* w = GetWindowFromHandle(handle);
    if (!w)
        return 0;
    WindowMessageEvent ev(message, wParam, lParam);
    QCoreApplication::sendEvent(w, &ev);
    // sendEvent is synchronous, so result holds whatever the receiver set; an unknown handle gives
    // 0.
    return ev.result;
}

void Window_Top(qint64 handle)
{
    // A QPointer, since code run by show could delete the window, which the check after show
    // catches.
    QPointer<QWidget> w = GetWindowFromHandle(handle);
    if (!w)
        return;
    w->show();
    if (!w)
        return;
    w->raise();
    w->activateWindow();
    // Stamps directly, so the window moves to the top of the list even if no Show or activation
    // event reaches the filter at this point.
    BringToFront(w);
}
