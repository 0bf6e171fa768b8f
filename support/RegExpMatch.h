#pragma once

#include <QString>

// Whether pattern (a Perl-compatible regular expression over Unicode text,
// compiled anew on every call) matches somewhere in text; false for a pattern
// that does not compile.
bool RegExpMatch(const QString& pattern, const QString& text);
