#pragma once

#include <QString>

// Process-wide date settings: the scan order of typed dates ("ymd") and the
// output format ("%1:4d-%2:02d-%3:02d").
void SetDateScan(const QString& scan);
void SetDateFormat(const QString& format);
QString GetDateScan();
QString GetDateFormat();
