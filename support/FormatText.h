#pragma once

#include <QString>
#include <QStringList>

// Fills the "%s" placeholders of a (translated) format in order, as the
// printf-style formatter does for texts; placeholders beyond the arguments
// are dropped.
QString FormatS(const QString& format, const QStringList& args);
