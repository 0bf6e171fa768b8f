/*
 * Implements the logger window. The constructor builds the Logger layout and wires Save and Clear.
 * AddLog appends to both a kept copy and the read-only editor. SaveLog writes the kept copy, with
 * line breaks converted, through a save file, and ClearLog empties both copies together.
 */
#include "logDlg.h"

#include "FileChooser.h"
#include "Prompt.h"
#include "Translation.h"

#include <QSaveFile>
#include <QTextCursor>

logDlg::logDlg(appInfo* app)
{
    InitLayout();
    Title(t_("Logger"));
    NoCloseBox();
    MaximizeBox(false);
    this->app = app;
    data.setReadOnly(true);
    // The operator selects and copies the log with the keys as well.
    data.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Passing this as the context object ends both connections when the window is destroyed.
    connect(&pbSave, &QPushButton::clicked, this, [this] { SaveLog(); });
    connect(&pbClear, &QPushButton::clicked, this, [this] { ClearLog(); });
}

logDlg::~logDlg() = default;

void logDlg::AddLog(const QString& text)
{
    // logText keeps the text with its CRs for saving, while the editor gets a copy with every CR
    // removed; for example, "x\n\r" is kept whole and shown as "x\n".
    logText += text;
    QString shown = text;
    shown.remove(QLatin1Char('\r'));
    QTextCursor c(data.document());
    c.movePosition(QTextCursor::End);
    c.insertText(shown);
    data.setTextCursor(c);
}

QString logDlg::GetSaveText() const
{
    QString text = logText;
    // Each LF becomes CR LF; for example, "a\nb" gives "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void logDlg::SaveLog()
{
    // The text as it stands when Save is pressed.
    const QByteArray bytes = GetSaveText().toUtf8();
    const QString path = ChooseSaveFile(this, "Save Log", "Log File", "*.txt");
    if (path.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it on commit; the fallback writes directly
    // when that is not possible.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // Short-circuit order means commit runs only after an open and a complete write.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        Exclamation(t_("Error writing log file!"));
}

void logDlg::ClearLog()
{
    // Both copies are cleared only after the operator confirms.
    if (!PromptYesNo(t_("Are you sure you want to clear the log?")))
        return;
    data.clear();
    logText.clear();
}
