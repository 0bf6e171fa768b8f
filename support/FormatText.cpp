/*
 * FormatS copies the format, replacing each "%s" with the next argument. A lone "%" stays, and
 * unmatched placeholders vanish: "%s:%s" with {"1"} gives "1:".
 */
#include "FormatText.h"

QString FormatS(const QString& format, const QStringList& args)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('s')) {
            if (next < args.size())
                out += args.at(next);
            ++next;
            ++i;
        } else {
            out += format.at(i);
        }
    }
    return out;
}
