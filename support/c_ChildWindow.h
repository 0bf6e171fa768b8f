#pragma once

#include "NativeWindow.h"
#include "TopWindow.h"
#include "myInnoConnect.h"

#include <QByteArray>
#include <QImage>
#include <QKeyCombination>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

class appInfo;

// Base of every secondary top-level window. Closing it closes its own
// database connection and reports its id through WhenClose; the private window
// message WM_USER+1 closes it synchronously; its hot keys are the keyMap
// entries only (Qt shortcuts and mnemonics never fire inside it).
class c_ChildWindow : public TopWindow {
    Q_OBJECT
public:
    // The message with which the application context closes a registered window.
    static constexpr quint32 WM_CLOSE_CHILD = WM_USER + 1;

    using KeyAction = std::function<void()>;

    explicit c_ChildWindow(QWidget* parent = nullptr);
    ~c_ChildWindow() override;

    // Closes the connection when open, fires WhenClose with windowId
    // sign-extended, then closes the window (or ends its Run loop). A closed
    // window's handle addresses nothing; reopened, it gets a new one.
    void Close() override;
    // Window messages: WM_USER+1 runs Close; every message then gets the
    // default answer 0.
    virtual qint32 WindowProc(quint32 message, quint32 wParam, qint32 lParam);
    // Runs the keyMap action for the key (description from QKeySequence,
    // PortableText, e.g. "Ctrl+S"); true when the key is in the map, also
    // when its action is empty.
    virtual bool HotKey(QKeyCombination key);
    // The text HotKey looks up for a key.
    static QString KeyDesc(QKeyCombination key);

    void OnCloseDefault(qint64) {}
    void OnOpenDefault() {}
    void OnDataDefault(int, int, QByteArray, QVariant) {}

    QList<QImage> images;
    qint32 windowId = 0;   // low 32 bits of the id the window is registered under
    QString windowKey;     // the registered id as decimal text
    myInnoConnect db;
    std::function<void(qint64)> WhenClose;
    std::function<void()> WhenOpen;
    std::function<void(int, int, QByteArray, QVariant)> WhenData;
    qint32 spareValue = 0;
    // Key description -> action; lookups find the earliest entry.
    QList<QPair<QString, KeyAction>> keyMap;
    appInfo* app = nullptr; // not owned

protected:
    bool event(QEvent* e) override;
};
