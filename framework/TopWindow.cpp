#include "TopWindow.h"

#include <QCloseEvent>
#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QWindow>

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

int TopWindow::Run(bool appModal)
{
    // Modality is set only while the window is hidden: hiding a shown window
    // to change it races with the window manager and can leave the window
    // unmapped for good. A window already shown runs modal as the framework
    // does it, with every other window of the program disabled.
    QList<QPointer<QWidget>> disabled;
    if (appModal && windowModality() != Qt::ApplicationModal) {
        if (isVisible()) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != this && w->isWindow() && w->isEnabled()) {
                    w->setEnabled(false);
                    disabled.append(w);
                }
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
