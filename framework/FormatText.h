#pragma once

#include <QString>
#include <QStringList>

// Fills the "%s" placeholders of a (translated) format in order, as the
// printf-style formatter does for texts; placeholders beyond the arguments
// are dropped.
QString FormatS(const QString& format, const QStringList& args);

// One double through a printf format ("%.2f", "%f", ...) by the C library's
// own formatter: exact binary ties round to even (0.125 gives "0.12") and
// -0.0 keeps its sign, as printf has it. The format takes exactly one double.
QString FormatF(const char* format, double value);
