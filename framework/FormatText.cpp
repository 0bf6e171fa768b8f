#include "FormatText.h"

#include <QByteArray>

#include <cstdio>
#include <locale.h>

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

QString FormatF(const char* format, double value)
{
    // QString::asprintf rounds ties away from zero and drops the sign of
    // -0.0; the C library does what printf does. Its decimal point follows
    // LC_NUMERIC, which QCoreApplication takes from the environment: format
    // in the "C" locale so that the point stays ".".
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(cLocale);
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, value);
    QString out;
    if (n >= 0 && size_t(n) < sizeof small) {
        out = QString::fromLatin1(small, n);
    } else if (n >= 0) {
        QByteArray big(n + 1, '\0');
        std::snprintf(big.data(), big.size(), format, value);
        out = QString::fromLatin1(big.constData(), n);
    }
    uselocale(previous);
    return out;
}
