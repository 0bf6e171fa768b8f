#pragma once

#include "Withlang.h"
#include "c_ChildWindow.h"

class appInfo;

// Asks for the user-interface language at start, before any other window:
// English, Traditional or Simplified Chinese, each under its own name, English
// preselected. OK makes the choice the current language; nothing is stored.
// It is built before any language is set, so it always shows English.
class LanguageDlg : public Withlang<c_ChildWindow> {
public:
    // The application context is accepted for the caller's convenience and
    // neither kept nor used.
    explicit LanguageDlg(appInfo& context);
    ~LanguageDlg() override;

    // Sets the chosen language (with Qt's own translations of its standard
    // dialogs) and the date settings, then closes (which ends the dialog's
    // Run loop).
    void OnOK();
};
