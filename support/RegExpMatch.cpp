/*
 * Compiles the pattern on each call; a pattern that does not compile never matches.
 */
#include "RegExpMatch.h"

#include <QRegularExpression>

bool RegExpMatch(const QString& pattern, const QString& text)
{
    const QRegularExpression re(pattern);
    return re.isValid() && re.match(text).hasMatch();
}
