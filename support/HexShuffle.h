#pragma once

#include <QByteArray>

// A keyless, deterministic transform of any bytes into lowercase hex text
// whose digit pairs are pulled apart, and back.
//
// encode true: the bytes' hex form (two lowercase digits a byte, high nibble
// first), regrouped twice: the characters at even positions followed by
// those at odd positions. The result is twice as long as text.
//
// encode false: the text interleaved twice (first half and second half taken
// in turn; an odd length drops its middle character), then read two digits
// at a time. A piece that is not a lowercase hex pair (capitals, other
// characters, a lone last digit) is skipped. Never fails; malformed text only
// gives fewer bytes.
QByteArray HexShuffle(const QByteArray& text, bool encode);
