#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

class QEventLoop;

// A top-level window on a QWidget with Qt::Window.
// OpenMain shows it without a parent; Run runs a local event loop (modal to
// the application when asked) that Close ends, leaving the window open;
// Close of a window that runs no loop closes (hides) it. A close request from
// the window system runs the virtual Close.
class TopWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopWindow(QWidget* parent = nullptr);
    ~TopWindow() override;

    void Title(const QString& title) { setWindowTitle(title); }
    QString GetTitle() const { return windowTitle(); }

    // Window buttons and resizing; by default a fixed-size window with a
    // close box only.
    void Sizeable(bool b = true);
    void CloseBox(bool b = true);
    void NoCloseBox() { CloseBox(false); }
    void MaximizeBox(bool b = true);
    void MinimizeBox(bool b = true);
    bool IsSizeable() const { return sizeable; }
    bool HasCloseBox() const { return closeBox; }
    bool HasMaximizeBox() const { return maximizeBox; }
    bool HasMinimizeBox() const { return minimizeBox; }

    // Client size from a layout: the window's size and its minimum size.
    void SetLayoutSize(QSize client);
    QSize GetLayoutSize() const { return layoutSize; }

    void Open();
    void OpenMain();
    bool IsOpen() const { return isVisible(); }
    // Runs a local event loop until Close; returns 0.
    int Run(bool appModal = false);
    bool IsInLoop() const { return loop != nullptr; }

    virtual void Close();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ApplyFlags();
    void RestoreModality();

    bool sizeable = false;
    bool closeBox = true;
    bool maximizeBox = false;
    bool minimizeBox = false;
    QSize layoutSize;
    QEventLoop* loop = nullptr;
    // Modality that a modal Run set on a hidden window; put back once the
    // window is hidden again.
    Qt::WindowModality modalityAfterRun = Qt::NonModal;
    bool restoreModality = false;
};
