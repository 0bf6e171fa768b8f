#pragma once

#include "WithLogger.h"
#include "c_ChildWindow.h"

#include <QString>

class appInfo;

// The match log: a read-only text that the control panel appends entries to,
// with buttons to save it to a file and to clear it.
//
// The entries end in the program's LF CR line break. The editor would turn a
// CR into a paragraph of its own, so the window keeps the text exactly as it
// was appended and lets the editor only show it (without the CRs).
class logDlg : public WithLogger<c_ChildWindow> {
    Q_OBJECT
public:
    explicit logDlg(appInfo* app);
    ~logDlg() override;

    // Appends at the very end, whatever the operator selected, and leaves the
    // caret there.
    void AddLog(const QString& text);
    void SaveLog();
    void ClearLog();

    // The log as appended.
    QString GetLog() const { return logText; }
    // The text that SaveLog writes: the log's lines (broken at LF) joined by
    // CR LF.
    QString GetSaveText() const;

    // The application context the window was built with; kept, never read.
    // The window base's own app stays unset.
    appInfo* app = nullptr;

private:
    QString logText;
};
