#include "DebugPrompts.h"

#include "FormatText.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

bool IsDebugMode()
{
    // A fresh QFileInfo each time: the marker may come and go while we run.
    const QFileInfo marker(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("debug.kel")));
    return marker.isFile();
}

bool DebugMsg(const QString& text)
{
    if (!IsDebugMode())
        return true;
    return PromptYesNo(QStringLiteral("Debug:&") + text);
}

bool DebugInfo(const QString& text, bool ask)
{
    if (!IsDebugMode())
        return true;
    const QString message = QStringLiteral("Debug Info:&") + text;
    if (ask)
        return PromptYesNo(message);
    Exclamation(message);
    return true;
}

void DebugCounter(bool restart)
{
    // The number last shown; unsigned so that it wraps like the 32-bit
    // counter it is, without signed overflow.
    static quint32 shown = 0;
    shown = restart ? 1u : shown + 1u;
    PromptOK(QString::asprintf("Debug: %d", qint32(shown)));
}

namespace {

// The default decimal text of a double: up to 15 significant digits, no
// trailing zeros; "inf", "-inf" and "nan" for the special values.
QString DefaultDoubleText(double x)
{
    return QString::number(x, 'g', 15);
}

} // namespace

bool DebugRatio(double divisor, double dividend, double expected)
{
    const double quotient = dividend / divisor;
    if (DefaultDoubleText(quotient) == DefaultDoubleText(expected))
        return true;
    PromptOK(QStringLiteral("Debug: ") + FormatF("%f", quotient) + QStringLiteral(" => ") + FormatF("%f", expected));
    return false;
}

QString SqlErrorText(const QSqlQuery& statement)
{
    const QSqlError error = statement.lastError();
    const QString codeText = error.nativeErrorCode();
    return QStringLiteral("ErrCode:%1&Error:%2&Queue:%3")
        .arg(codeText.toInt())
        .arg(codeText, DeQtfLf(statement.lastQuery()));
}
