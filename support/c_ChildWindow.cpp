#include "c_ChildWindow.h"

#include "NativeWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>

namespace {

// Routes the keys of every c_ChildWindow through its HotKey. Qt asks the
// focus widget with ShortcutOverride before it tries any shortcut (QAction
// shortcuts, button and label mnemonics); accepting it there keeps every
// shortcut from firing, and running HotKey there runs it once per key press.
// A key HotKey took is then kept from the focus widget.
class HotKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress)
            return false;
        if (!o->isWidgetType())
            return false;
        auto* win = qobject_cast<c_ChildWindow*>(static_cast<QWidget*>(o)->window());
        if (!win)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (t == QEvent::KeyPress) {
            const bool swallow = pendingWindow == win && pendingKey == key->keyCombination();
            pendingWindow = nullptr;
            if (swallow) {
                key->accept();
                return true;
            }
            return false;
        }
        key->accept();
        pendingWindow = nullptr;
        QPointer<c_ChildWindow> guard(win);
        if (win->HotKey(key->keyCombination()) && guard) {
            pendingWindow = win;
            pendingKey = key->keyCombination();
        }
        return true;
    }

private:
    QPointer<c_ChildWindow> pendingWindow;
    QKeyCombination pendingKey;
};

void InstallHotKeyFilter()
{
    static QPointer<HotKeyFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new HotKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

c_ChildWindow::c_ChildWindow(QWidget* parent)
    : TopWindow(parent)
{
    InstallHotKeyFilter();
    WhenClose = [this](qint64 id) { OnCloseDefault(id); };
    WhenOpen = [this] { OnOpenDefault(); };
    WhenData = [this](int a, int b, QByteArray text, QVariant v) { OnDataDefault(a, b, text, v); };
}

// Destruction closes nothing and reports nothing: a registered window leaves
// the registry only through Close.
c_ChildWindow::~c_ChildWindow() = default;

void c_ChildWindow::Close()
{
    if (db.IsOpen())
        db.CloseSession();
    if (WhenClose) {
        QPointer<c_ChildWindow> guard(this);
        const auto handler = WhenClose; // the handler may rebind WhenClose
        handler(qint64(windowId));
        if (!guard)
            return;
    }
    TopWindow::Close();
    // Closed rather than out of its Run loop: its handle is gone with the
    // native window, so no later message or raise reaches it.
    if (!IsOpen())
        CloseNativeWindow(this);
}

qint32 c_ChildWindow::WindowProc(quint32 message, quint32 wParam, qint32 lParam)
{
    Q_UNUSED(wParam);
    Q_UNUSED(lParam);
    if (message == WM_CLOSE_CHILD)
        Close();
    return 0;
}

QString c_ChildWindow::KeyDesc(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

bool c_ChildWindow::HotKey(QKeyCombination key)
{
    const QString desc = KeyDesc(key);
    for (const auto& entry : keyMap) {
        if (entry.first != desc)
            continue;
        const KeyAction action = entry.second; // kept alive while it runs
        if (action)
            action();
        return true;
    }
    return false;
}

bool c_ChildWindow::event(QEvent* e)
{
    if (e->type() == WindowMessageEvent::EventType()) {
        auto* m = static_cast<WindowMessageEvent*>(e);
        m->result = WindowProc(m->message, m->wParam, m->lParam);
        m->accept();
        return true;
    }
    return TopWindow::event(e);
}
