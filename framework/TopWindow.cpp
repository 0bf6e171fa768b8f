#include "TopWindow.h"

#include <QCloseEvent>
#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QWindow>

#include <memory>

TopWindow::TopWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    ApplyFlags();
}

TopWindow::~TopWindow()
{
    if (loop)
        loop->quit();
}

void TopWindow::ApplyFlags()
{
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeBox)
        f |= Qt::WindowCloseButtonHint;
    if (maximizeBox)
        f |= Qt::WindowMaximizeButtonHint;
    if (minimizeBox)
        f |= Qt::WindowMinimizeButtonHint;
    if (f != windowFlags()) {
        if (windowHandle() && isVisible()) {
            // setWindowFlags would unmap a shown window and map it again,
            // which races with the window manager; tell the native window
            // instead, which only updates its hints.
            overrideWindowFlags(f);
            windowHandle()->setFlags(f);
        } else {
            setWindowFlags(f);
        }
    }
    if (layoutSize.isValid()) {
        if (sizeable) {
            setMinimumSize(layoutSize);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            setFixedSize(size());
        }
    }
}

void TopWindow::Sizeable(bool b)
{
    sizeable = b;
    ApplyFlags();
}

void TopWindow::CloseBox(bool b)
{
    closeBox = b;
    ApplyFlags();
}

void TopWindow::MaximizeBox(bool b)
{
    maximizeBox = b;
    ApplyFlags();
}

void TopWindow::MinimizeBox(bool b)
{
    minimizeBox = b;
    ApplyFlags();
}

void TopWindow::SetLayoutSize(QSize client)
{
    layoutSize = client;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(client);
    ApplyFlags();
}

void TopWindow::Open()
{
    show();
}

void TopWindow::OpenMain()
{
    if (parentWidget())
        setParent(nullptr, windowFlags());
    show();
}

namespace {
// Whether w is top or lies inside it, across window boundaries (unlike
// QWidget::isAncestorOf, which stops at a window).
bool IsWithin(const QWidget* w, const QWidget* top)
{
    for (; w; w = w->parentWidget())
        if (w == top)
            return true;
    return false;
}

bool IsUserInput(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        return e->spontaneous(); // the window system's close box
    default:
        return false;
    }
}

// Keeps the user's input away from every window but the modal one for its
// loop. The windows that hold the modal window cannot be disabled without
// disabling it, so their own widgets are filtered here; the other windows
// are disabled, which leaves them only the window system's close request.
class ModalInputFilter : public QObject {
public:
    ModalInputFilter(const QWidget* modal, const QList<QPointer<QWidget>>& disabled)
        : modal(modal)
        , disabled(disabled)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType() || !IsUserInput(e))
            return false;
        const QWidget* w = static_cast<const QWidget*>(o);
        if (!Blocks(w))
            return false;
        e->ignore(); // an accepted close would still hide the window
        return true;
    }

private:
    bool Blocks(const QWidget* w) const
    {
        if (IsWithin(w, modal))
            return false;
        if (IsWithin(modal, w->window()))
            return true;
        for (const QPointer<QWidget>& d : disabled)
            if (IsWithin(w, d))
                return true;
        return false;
    }

    const QWidget* modal;
    const QList<QPointer<QWidget>> disabled;
};
} // namespace

int TopWindow::Run(bool appModal)
{
    // Modality is set only while the window is hidden: hiding a shown window
    // to change it races with the window manager and can leave the window
    // unmapped for good. A window already shown runs modal by disabling every
    // other open window of the program for the loop, except its own windows
    // (popups, child windows) and the windows that hold it, which a filter
    // keeps from input instead.
    QList<QPointer<QWidget>> disabled;
    std::unique_ptr<ModalInputFilter> filter;
    if (appModal && windowModality() != Qt::ApplicationModal) {
        if (isVisible()) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isEnabled() && !IsWithin(w, this) && !IsWithin(this, w)) {
                    w->setEnabled(false);
                    disabled.append(w);
                }
            filter = std::make_unique<ModalInputFilter>(this, disabled);
            qApp->installEventFilter(filter.get());
        } else {
            modalityAfterRun = windowModality();
            restoreModality = true;
            setWindowModality(Qt::ApplicationModal);
        }
    }
    if (!isVisible())
        show();
    QEventLoop local;
    loop = &local;
    local.exec();
    loop = nullptr;
    filter.reset();
    for (const QPointer<QWidget>& w : disabled)
        if (w)
            w->setEnabled(true);
    // A window left open stays modal until it is hidden (hideEvent), so that
    // it is never unmapped here.
    if (restoreModality && !isVisible())
        RestoreModality();
    return 0;
}

void TopWindow::RestoreModality()
{
    restoreModality = false;
    setWindowModality(modalityAfterRun);
}

void TopWindow::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (restoreModality && !loop && !e->spontaneous())
        RestoreModality();
}

void TopWindow::Close()
{
    if (loop) {
        loop->quit();
        return;
    }
    hide();
}

void TopWindow::closeEvent(QCloseEvent* e)
{
    // The window system's close request goes through the virtual Close,
    // which decides whether and how the window closes.
    e->ignore();
    Close();
}
