/*
 * Keeps the date scan order and output format in one function-local static made on first use, so
 * every setter and getter shares a single value for the whole process.
 */
#include "DateSettings.h"

namespace {
struct DateSettingsState {
    QString scan = QStringLiteral("ymd");
    QString format = QStringLiteral("%1:4d-%2:02d-%3:02d");
};

DateSettingsState& State()
{
    static DateSettingsState state;
    return state;
}
} // namespace

void SetDateScan(const QString& scan)
{
    State().scan = scan;
}

void SetDateFormat(const QString& format)
{
    State().format = format;
}

QString GetDateScan()
{
    return State().scan;
}

QString GetDateFormat()
{
    return State().format;
}
