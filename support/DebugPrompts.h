#pragma once

#include <QString>

class QSqlQuery;

// Prompts for field diagnosis. DebugMsg and DebugInfo show only while the
// marker file "debug.kel" stands beside the executable; DebugCounter and a
// failing DebugRatio always show. Texts are rich text ("&" is a line break)
// and go into the message as they are.

// Whether a file (not a folder) named "debug.kel" stands in the executable's
// folder; the disk is looked at on every call.
bool IsDebugMode();
// Yes/no question "Debug:&<text>" with the marker; true for Yes, and true
// without the marker.
bool DebugMsg(const QString& text);
// "Debug Info:&<text>" with the marker: a yes/no question when ask is true
// (true for Yes), else a warning box (true). True without the marker.
bool DebugInfo(const QString& text, bool ask);
// Shows "Debug: <n>" in an information box; n counts 1, 2, 3 ... from the
// start of the process, and a restart shows 1 again.
void DebugCounter(bool restart);
// Compares dividend / divisor with expected through their default decimal
// texts; on a mismatch shows "Debug: <quotient> => <expected>" (six decimals)
// in an information box and answers false.
bool DebugRatio(double divisor, double dividend, double expected);
// "ErrCode:<code>&Error:<code text>&Queue:<statement>" for the last error of a
// statement; only the statement text is escaped.
QString SqlErrorText(const QSqlQuery& statement);
