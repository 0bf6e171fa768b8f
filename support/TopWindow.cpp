/*
 * Builds a top-level widget whose frame buttons, resizability and size limits follow its own
 * flags, re-applied after every setter. Run shows the window and spins a local event loop,
 * optionally application-modal, until Close quits that loop. Outside Run, Close just hides the
 * window, and the window system's close request is routed through the virtual Close.
 */
#include "TopWindow.h"

#include <QCloseEvent>
#include <QEventLoop>

TopWindow::TopWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    ApplyFlags();
}

TopWindow::~TopWindow()
{
    // Ends a Run still waiting on this window.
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
        // Changing flags hides a shown window; show it again where it was.
        const bool shown = isVisible();
        setWindowFlags(f);
        if (shown)
            show();
    }
    // An invalid layout size, which is the default, leaves size limits as they are. A fixed window
    // is frozen at its current size, and a sizeable one may not shrink below the layout size.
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
    // Earlier limits are lifted first so the resize is not clamped by a fixed size set before.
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
    // Detaches the window from its parent, keeping its flags, so it becomes an independent window.
    if (parentWidget())
        setParent(nullptr, windowFlags());
    show();
}

int TopWindow::Run(bool appModal)
{
    const Qt::WindowModality before = windowModality();
    // Modality is changed only while the window is hidden, which is why it is hidden and shown
    // again; the old modality is restored the same way after the loop ends.
    if (appModal && before != Qt::ApplicationModal) {
        const bool shown = isVisible();
        if (shown)
            hide();
        setWindowModality(Qt::ApplicationModal);
    }
    if (!isVisible())
        show();
    QEventLoop local;
    loop = &local;
    local.exec();
    loop = nullptr;
    if (appModal && before != Qt::ApplicationModal) {
        const bool shown = isVisible();
        if (shown)
            hide();
        setWindowModality(before);
        if (shown)
            show();
    }
    // The result is always 0.
    return 0;
}

void TopWindow::Close()
{
    // Inside Run, quitting the loop only makes Run return and the window stays visible; outside
    // Run, the window is hidden.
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
