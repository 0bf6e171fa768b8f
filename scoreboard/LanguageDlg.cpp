#include "LanguageDlg.h"

#include "DateSettings.h"
#include "Translation.h"

LanguageDlg::LanguageDlg(appInfo&)
{
    const QString title = t_("Select Language");
    CtrlLayout();
    Title(title);
    NoCloseBox();
    MaximizeBox(false);

    // Each language under its own name, never translated.
    lang.Add(LNG_ENGLISH_GB, QStringLiteral("English"));
    lang.Add(LNG_CHINESE_TW, QString::fromUtf8("繁體中文"));
    lang.Add(LNG_CHINESE_CN, QString::fromUtf8("简体中文"));
    if (lang.count() > 0)
        lang.SetData(lang.itemData(0));

    QObject::connect(&pbok, &QPushButton::clicked, this, [this] { OnOK(); });
}

LanguageDlg::~LanguageDlg() = default;

void LanguageDlg::OnOK()
{
    const int chosen = lang.GetData().toInt();
    SetLanguage(chosen);
    // Qt's file and colour choosers then speak the chosen language too.
    LoadFrameworkTranslations(chosen);
    // Dates stay year-month-day in every language.
    SetDateScan(QStringLiteral("ymd"));
    SetDateFormat(QStringLiteral("%1:4d-%2:02d-%3:02d"));
    Close();
}
