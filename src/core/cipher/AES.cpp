/*
 * Enciphers and deciphers with AES under a 128-bit key. The constructor expands the key into round
 * keys, which the block functions then only read. A block is worked on as a State laid out column
 * by column, so byte i lies in row i % 4, and the result is written back in place. The overloads
 * that take a length go through a buffer block by block.
 */
#include "core/cipher/AES.h"

#include <algorithm>
#include <bit>
#include <cstring>

// Shift-and-add multiplication with xor as the sum. A doubling that overflows the byte is brought
// back by 0x1b: 0x80 times 2 gives 0x1b.
constexpr unsigned char AES::FFmul(unsigned char a, unsigned char b) {
    unsigned char product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<unsigned char>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

// An entry is its index's inverse in the field, put through the standard's affine map. The powers of 3 reach every
// byte but 0, while the powers of 3's inverse, 0xf6, walk their inverses.
constexpr std::array<unsigned char, 256> AES::makeSbox() {
    // 0 has no inverse and the loop never reaches it, so its entry is set here.
    std::array<unsigned char, 256> box{0x63};
    unsigned char value = 1;
    unsigned char inverse = 1;
    do {
        box[value] = 0x63;
        // For value 1 the inverse is 1, the five rotations add up to 0x1f, and the entry becomes
        // 0x7c.
        for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(inverse, turn);
        value = FFmul(value, 3);
        inverse = FFmul(inverse, 0xf6);
    } while (value != 1);
    return box;
}

constinit const std::array<unsigned char, 256> AES::kSbox = makeSbox();

constinit const std::array<unsigned char, 256> AES::kInvSbox = [] {
    const auto box = makeSbox();
    std::array<unsigned char, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<unsigned char>(i);
    return inverse;
}();

AES::AES(const unsigned char* key) {
    KeyExpansion(key);
}

unsigned char* AES::Cipher(unsigned char* block) const {
    State state;
    std::copy_n(block, kBlockSize, state.begin());
    AddRoundKey(state, roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        SubBytes(state);
        ShiftRows(state);
        if (round < kRounds) MixColumns(state);
        AddRoundKey(state, roundKeys[round]);
    }
    std::ranges::copy(state, block);
    return block;
}

unsigned char* AES::InvCipher(unsigned char* block) const {
    State state;
    std::copy_n(block, kBlockSize, state.begin());
    // Undoes Cipher's rounds from last to first, with the steps of each in reverse order. The last
    // round had no column mixing, so none is undone for it.
    for (int round = kRounds; round >= 1; --round) {
        AddRoundKey(state, roundKeys[round]);
        if (round < kRounds) InvMixColumns(state);
        InvShiftRows(state);
        InvSubBytes(state);
    }
    AddRoundKey(state, roundKeys[0]);
    std::ranges::copy(state, block);
    return block;
}

// A length of 0 means a C string, whose terminator is enciphered too. Work goes in whole blocks,
// so a length of 17 changes 32 bytes, and the buffer must have room for them.
void* AES::Cipher(void* data, int length) const {
    if (length == 0) length = static_cast<int>(std::strlen(static_cast<const char*>(data))) + 1;
    for (int offset = 0; offset < length; offset += kBlockSize) Cipher(static_cast<unsigned char*>(data) + offset);
    return data;
}

// Unlike in Cipher, a length of 0 does nothing here, because the end of enciphered text cannot be
// found with strlen.
void* AES::InvCipher(void* data, int length) const {
    for (int offset = 0; offset < length; offset += kBlockSize) InvCipher(static_cast<unsigned char*>(data) + offset);
    return data;
}

void AES::KeyExpansion(const unsigned char* key) {
    std::copy_n(key, kBlockSize, roundKeys[0].begin());
    unsigned char roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        const State& last = roundKeys[round - 1];
        State& next = roundKeys[round];
        // The first column takes the last key's final column, turned by one row and substituted:
        // row 0 uses byte 13, row 3 byte 12.
        for (int row = 0; row < 4; ++row) next[row] = last[row] ^ kSbox[last[12 + (row + 1) % 4]];
        next[0] ^= roundConstant;
        // Each byte needs the one four places before it in the same key, so this runs upwards,
        // after the round constant is in.
        for (int i = 4; i < kBlockSize; ++i) next[i] = last[i] ^ next[i - 4];
        roundConstant = FFmul(roundConstant, 2);
    }
}

void AES::SubBytes(State& state) {
    for (auto& byte : state) byte = kSbox[byte];
}

void AES::InvSubBytes(State& state) {
    for (auto& byte : state) byte = kInvSbox[byte];
}

void AES::ShiftRows(State& state) {
    rotateRows(state, 1);
}

void AES::InvShiftRows(State& state) {
    // One step and three more make a full turn of four columns, which undoes ShiftRows.
    rotateRows(state, 3);
}

void AES::MixColumns(State& state) {
    multiplyColumns(state, {2, 3, 1, 1});
}

void AES::InvMixColumns(State& state) {
    multiplyColumns(state, {14, 11, 13, 9});
}

void AES::AddRoundKey(State& state, const State& roundKey) {
    for (int i = 0; i < kBlockSize; ++i) state[i] ^= roundKey[i];
}

void AES::rotateRows(State& state, int stepPerRow) {
    const State old = state;
    // With a step of 1, byte 1 comes from byte 5, and byte 13 wraps round to byte 1; row 0 stays
    // put.
    for (int i = 0; i < kBlockSize; ++i) state[i] = old[(i + 4 * stepPerRow * (i % 4)) % kBlockSize];
}

void AES::multiplyColumns(State& state, const std::array<unsigned char, 4>& factors) {
    // A copy, because each new byte needs all four old bytes of its column.
    const State old = state;
    for (int i = 0; i < kBlockSize; ++i) {
        const int columnStart = i - i % 4;
        state[i] = 0;
        // The factors turn with the row: for byte 1, they apply in order to rows 1, 2, 3 and 0.
        for (int k = 0; k < 4; ++k) state[i] ^= FFmul(old[columnStart + (i + k) % 4], factors[k]);
    }
}
