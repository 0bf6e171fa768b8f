#pragma once

#include <QByteArray>
#include <array>

// Scramble routine for stored login texts. No key: the scrambled form depends
// only on the text and on cipherTable. Encrypt gives a 10-byte header (the
// text's digest), the text and a 10-byte check, each XORed with a keystream
// keyed by the header. The void text is a null QByteArray.

// Any fixed 256 bytes serve; scrambled texts are readable only by a build
// with the same table and parameters.
extern const unsigned char cipherTable[256];

// Working state of one Encrypt or Decrypt call; never shared or kept.
class SettingsCipher {
public:
    static constexpr int R = 17;        // register length (both registers)
    static constexpr int W = 32;        // warm-up steps after keying and absorbing
    static constexpr int BlockSize = 10; // digest, key, header and check length
    static constexpr std::array<int, 3> keystreamTaps = {3, 8, R - 2};
    static constexpr std::array<int, 3> digestTaps = {2, 6, 11};

    SettingsCipher();

    void SeedKeystream();
    unsigned char StepKeystream(); // the next keystream byte
    void KeyKeystream();
    void ResetKeystream();

    void SeedDigest();
    unsigned char StepDigest(); // the old head byte
    void DigestBytes(const QByteArray& bytes);
    void FinishDigest();

    // The newest digest cell (i = 0) and the cells behind it.
    unsigned char& DigestCell(int i) { return digestCells[(digestHead + R - 1 - i) % R]; }
    unsigned char& NewestKeystreamCell() { return keystream[(keystreamHead + R - 1) % R]; }

    std::array<unsigned char, R> keystream {};
    int keystreamHead = 0;
    std::array<unsigned char, R> digestCells {};
    int digestHead = 0;
    std::array<unsigned char, BlockSize> digest {};
    std::array<unsigned char, BlockSize> key {};
};

// text + 20 bytes.
QByteArray Encrypt(const QByteArray& text);
// The text, or the void text when data has 20 bytes or fewer or its check fails.
QByteArray Decrypt(const QByteArray& data);
// Empty for an empty text, else Encrypt's bytes as lower-case hex.
QByteArray EncryptToHex(const QByteArray& text);
// Empty for an empty text, else Decrypt of the bytes read two hex digits at a
// time (a piece without a hex digit reads as 0, a last odd digit alone).
QByteArray DecryptFromHex(const QByteArray& hex);
