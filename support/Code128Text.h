#pragma once

#include <QByteArray>

// The text that a Code 128 barcode font draws as a whole symbol: Start B or
// Start C, the data, the modulo-103 check character and Stop. Digit pairs go
// in code set C where that is shorter; code set A is never used.
//
// UTF-8 text, one character per symbol value: value 0 is U+00CF ("Ï") as
// data and a space as the check character, 1..94 are U+0021..U+007E and
// 95..106 are U+00C3..U+00CE. Draw it (QString::fromUtf8) with a Code 128
// font that follows this mapping.
//
// Data may hold only bytes 32 ("space") to 94 ("^"); anything else gives the
// error symbol "Ì*ERROR**Î" (Start B, "*ERROR**", Stop, no check character).
QByteArray Code128Text(const QByteArray& data);
