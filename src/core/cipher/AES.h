#pragma once

#include <array>

/// The AES-128 block cipher of FIPS-197, with helpers that run it over a buffer in ECB mode.
class AES {
public:
    static constexpr int kBlockSize = 16;

    /// Reads the first 16 bytes at `key`.
    explicit AES(const unsigned char* key);
    virtual ~AES() = default;

    /// Each works on one block in place and returns it.
    unsigned char* Cipher(unsigned char* block) const;
    unsigned char* InvCipher(unsigned char* block) const;

    /// Each works in place on a buffer that extends to `length` rounded up to whole blocks, and returns it.
    /// For `Cipher`, length 0 means a zero-terminated string with its terminator.
    void* Cipher(void* data, int length) const;
    void* InvCipher(void* data, int length) const;

private:
    /// Row r and column c are at r + 4c, which is the order of a block's bytes.
    using State = std::array<unsigned char, kBlockSize>;
    static constexpr int kRounds = 10;

    void KeyExpansion(const unsigned char* key);
    static void SubBytes(State& state);
    static void ShiftRows(State& state);
    static void MixColumns(State& state);
    static void AddRoundKey(State& state, const State& roundKey);
    static void InvSubBytes(State& state);
    static void InvShiftRows(State& state);
    static void InvMixColumns(State& state);
    static constexpr unsigned char FFmul(unsigned char a, unsigned char b);

    static constexpr std::array<unsigned char, 256> makeSbox();
    static void rotateRows(State& state, int stepPerRow);
    static void multiplyColumns(State& state, const std::array<unsigned char, 4>& factors);

    static const std::array<unsigned char, 256> kSbox;
    static const std::array<unsigned char, 256> kInvSbox;

    std::array<State, kRounds + 1> roundKeys{};
};
