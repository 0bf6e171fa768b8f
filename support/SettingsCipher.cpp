/*
 * Scrambles bytes with a byte-substitution shift register keyed by the text's own 10-byte digest,
 * which a second register of the same shape computes by absorbing the text. Encrypt writes the
 * digest as a header as it is, then the text and the digest again, both XORed with the keystream.
 * Decrypt rekeys from the header, unscrambles, recomputes the digest and compares it with the
 * check. The hex wrappers convert to and from hex and pass empty input straight through.
 */
#include "SettingsCipher.h"

#include <QtGlobal>

const unsigned char cipherTable[256] = {
    0x26, 0x0c, 0x61, 0x95, 0x54, 0x6f, 0xe0, 0xfa, 0x7e, 0xdc, 0xfc, 0x27, 0x99, 0xce, 0x39, 0x1a,
    0xab, 0x3b, 0x7a, 0xe4, 0x31, 0x48, 0xba, 0xaa, 0x40, 0x38, 0x5e, 0x77, 0x86, 0xeb, 0x4a, 0x16,
    0x00, 0x3f, 0x05, 0xda, 0xe3, 0x4f, 0xf1, 0xed, 0xfd, 0x87, 0x22, 0x0a, 0xa7, 0x6c, 0x7c, 0xc3,
    0xb2, 0xb4, 0x6a, 0x51, 0x64, 0x58, 0x8f, 0x5b, 0x8e, 0x32, 0xd8, 0x3c, 0xd9, 0x25, 0xfe, 0x13,
    0xa1, 0x2d, 0x83, 0x11, 0xe5, 0x7b, 0xd5, 0xad, 0xc5, 0xc2, 0x02, 0x49, 0x3e, 0x7f, 0x04, 0x55,
    0x9b, 0x63, 0x7d, 0x93, 0x52, 0xf2, 0x6b, 0x23, 0xf8, 0x5f, 0x72, 0x81, 0x19, 0xee, 0xec, 0x8b,
    0xde, 0xf6, 0x47, 0xe6, 0x65, 0x6e, 0xae, 0xd1, 0xbd, 0xd3, 0x03, 0x44, 0xc0, 0x18, 0xb5, 0x15,
    0x80, 0xf4, 0x36, 0x21, 0x90, 0xdf, 0xd6, 0x70, 0x75, 0xc9, 0x30, 0xf3, 0xa4, 0x20, 0x78, 0x88,
    0x45, 0x71, 0xb6, 0x74, 0x46, 0x29, 0x28, 0x62, 0x9a, 0xc6, 0x0b, 0x98, 0x6d, 0x76, 0xcf, 0x79,
    0xa8, 0x69, 0xf7, 0x94, 0x41, 0x42, 0x5a, 0xfb, 0xf9, 0x96, 0xc4, 0x3a, 0x66, 0x9f, 0x97, 0xb8,
    0x5d, 0x53, 0xb7, 0x01, 0x2e, 0x17, 0xef, 0xcc, 0xbb, 0xbe, 0x89, 0x34, 0xa3, 0x0e, 0xd7, 0xbf,
    0x59, 0x5c, 0x24, 0x43, 0x8a, 0x1f, 0x67, 0x82, 0xb3, 0xe7, 0xd2, 0xca, 0x2c, 0x9e, 0x56, 0xcb,
    0xb0, 0xdb, 0x35, 0x60, 0x4d, 0x0d, 0x4b, 0xa5, 0xdd, 0xd4, 0xbc, 0x9c, 0xb1, 0x73, 0x50, 0x1c,
    0xa2, 0x91, 0x33, 0xa9, 0x37, 0xc1, 0xf0, 0xa0, 0xcd, 0x85, 0xc8, 0xac, 0x07, 0xe2, 0x1b, 0x2b,
    0x10, 0xc7, 0xff, 0x68, 0x84, 0x08, 0x92, 0xb9, 0xe9, 0x9d, 0x1d, 0x1e, 0xea, 0x06, 0x8c, 0xa6,
    0x0f, 0x8d, 0xd0, 0x4c, 0x14, 0xaf, 0xe8, 0xf5, 0x2a, 0x3d, 0x09, 0xe1, 0x12, 0x57, 0x4e, 0x2f,
};

// Lets DigestCell(0) to DigestCell(9) name ten distinct cells of the 17-cell register.
static_assert(SettingsCipher::R > SettingsCipher::BlockSize);

namespace {

constexpr int R = SettingsCipher::R;

// One step of a register: the newest cell's substitute comes out; the head
// cell's byte, XORed with it, becomes the newest cell and is fed into the taps.
template <std::size_t N>
unsigned char Step(std::array<unsigned char, R>& cells, int& head, const std::array<int, N>& taps,
                   unsigned char& oldHead)
{
    // The cell just behind head is the newest. Once head moves on, the old head slot becomes the
    // newest and receives out ^ x. Then x is XORed into the cell at each tap distance from the new
    // head.
    const unsigned char out = cipherTable[cells[(head + R - 1) % R]];
    const unsigned char x = cells[head];
    head = (head + 1) % R;
    cells[(head + R - 1) % R] = out ^ x;
    for (int d : taps)
        cells[(head + d) % R] ^= x;
    oldHead = x;
    return out;
}

} // namespace

SettingsCipher::SettingsCipher() = default;

void SettingsCipher::SeedKeystream()
{
    // Both registers start from the first 17 table bytes, laid out from the current head, so each
    // starting state is the same on every call.
    for (int k = 0; k < R; ++k)
        keystream[(keystreamHead + k) % R] = cipherTable[k];
}

unsigned char SettingsCipher::StepKeystream()
{
    unsigned char unused;
    return Step(keystream, keystreamHead, keystreamTaps, unused);
}

void SettingsCipher::KeyKeystream()
{
    // Each of the 17 steps mixes one key byte into the newest cell: key bytes 0 to 9 go in, then 0
    // to 6 again. The 32 steps after that are discarded, so no output byte comes straight out of
    // keying.
    for (int i = 0; i < R; ++i) {
        StepKeystream();
        NewestKeystreamCell() ^= key[i % BlockSize];
    }
    for (int i = 0; i < W; ++i)
        StepKeystream();
}

void SettingsCipher::ResetKeystream()
{
    SeedKeystream();
    KeyKeystream();
}

void SettingsCipher::SeedDigest()
{
    for (int k = 0; k < R; ++k)
        digestCells[(digestHead + k) % R] = cipherTable[k];
}

unsigned char SettingsCipher::StepDigest()
{
    // The digest register yields the head byte it pushed out, not the substitute the step
    // produced.
    unsigned char oldHead;
    Step(digestCells, digestHead, digestTaps, oldHead);
    return oldHead;
}

void SettingsCipher::FinishDigest()
{
    for (int i = 0; i < W; ++i)
        StepDigest();
}

void SettingsCipher::DigestBytes(const QByteArray& bytes)
{
    // Resetting head and cells makes every call start alike, so equal texts always give equal
    // digests. An empty text gives a digest set by the table alone.
    digestHead = 0;
    SeedDigest();
    for (char b : bytes) {
        StepDigest();
        DigestCell(0) ^= static_cast<unsigned char>(b);
    }
    FinishDigest();
    // Digest byte 0 is the newest cell, byte 1 the one behind it, and so on.
    for (int i = 0; i < BlockSize; ++i)
        digest[i] = DigestCell(i);
}

QByteArray Encrypt(const QByteArray& text)
{
    SettingsCipher c;
    c.DigestBytes(text);
    // The key is the digest of this very text, which lets Decrypt rebuild the keystream from the
    // header alone.
    c.key = c.digest;
    c.ResetKeystream();

    QByteArray out;
    // Header, text, check: a 5-byte text gives 25 bytes and an empty one gives 20.
    out.reserve(text.size() + 2 * SettingsCipher::BlockSize);
    for (unsigned char d : c.digest)
        out.append(char(d));
    for (char p : text)
        out.append(char(static_cast<unsigned char>(p) ^ c.StepKeystream()));
    for (unsigned char d : c.digest)
        out.append(char(d ^ c.StepKeystream()));
    return out;
}

QByteArray Decrypt(const QByteArray& data)
{
    constexpr int B = SettingsCipher::BlockSize;
    const qsizetype n = data.size();
    // Twenty bytes or fewer leave no text between header and check. Encrypt's output for an empty
    // text is exactly 20 bytes, so it reads back as the void text.
    if (n <= 2 * B)
        return QByteArray();

    SettingsCipher c;
    for (int i = 0; i < B; ++i)
        c.key[i] = static_cast<unsigned char>(data[i]);
    c.ResetKeystream();

    QByteArray result;
    result.reserve(n - 2 * B);
    // Keystream bytes are used in the same order as in Encrypt: first for the text, then for the
    // check.
    for (qsizetype i = B; i < n - B; ++i)
        result.append(char(static_cast<unsigned char>(data[i]) ^ c.StepKeystream()));
    // The check is the digest of the plain text, as Encrypt wrote it.
    c.DigestBytes(result);
    // Each check byte must equal the next keystream byte XOR the recomputed digest byte. The first
    // mismatch rejects the whole text, and the digest register is separate, so recomputing it
    // leaves the keystream position intact.
    for (int i = 0; i < B; ++i) {
        if (static_cast<unsigned char>(data[n - B + i]) != (c.StepKeystream() ^ c.digest[i]))
            return QByteArray();
    }
    return result;
}

QByteArray EncryptToHex(const QByteArray& text)
{
    // Skips Encrypt, which would otherwise turn an empty text into 20 bytes, that is 40 hex
    // characters.
    if (text.isEmpty())
        return QByteArray("");
    return Encrypt(text).toHex();
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A piece of up to two characters read as a hex number: leading blanks and a
// sign are allowed, reading stops at the first non-digit; no digit reads as 0
// (the low byte of the integer Null).
char ReadHexPiece(const char* s, qsizetype len)
{
    qsizetype i = 0;
    while (i < len && static_cast<unsigned char>(s[i]) <= ' ' && s[i] != '\0')
        ++i;
    bool minus = false;
    if (i < len && (s[i] == '+' || s[i] == '-'))
        minus = s[i++] == '-';
    // Examples: "7f" reads 127, "-1" reads -1 and so byte 0xff, " 5" reads 5, and "zz" reads 0.
    if (i >= len || HexDigit(s[i]) < 0)
        return 0;
    int v = 0;
    while (i < len && HexDigit(s[i]) >= 0)
        v = v * 16 + HexDigit(s[i++]);
    return char(minus ? -v : v);
}

} // namespace

QByteArray DecryptFromHex(const QByteArray& hex)
{
    if (hex.isEmpty())
        return QByteArray("");
    QByteArray bytes;
    bytes.reserve(hex.size() / 2 + 1);
    // Steps two characters at a time. With 51 characters the last piece is a single digit, giving
    // 26 bytes.
    for (qsizetype i = 0; i < hex.size(); i += 2)
        bytes.append(ReadHexPiece(hex.constData() + i, qMin<qsizetype>(2, hex.size() - i)));
    return Decrypt(bytes);
}
