#include "GuiMainFn.h"

#include "DateSettings.h"
#include "LanguageDlg.h"
#include "appInfo.h"
#include "myApp.h"

void GuiMainFn_()
{
    SetDateScan(QStringLiteral("ymd"));
    SetDateFormat(QStringLiteral("%1:4d-%2:02d-%3:02d"));

    appInfo app;
    // Built before any language is chosen, so it always speaks English.
    LanguageDlg langDlg(app);
    langDlg.Open();
    langDlg.Run(true);
    // The first Close only ended the modal loop; this one closes the window.
    langDlg.Close();

    // Every text of the panel is looked up now, in the chosen language.
    myApp mainApp;
    mainApp.OpenMain();
    mainApp.Setup();
    mainApp.Run();
}
