/*
 * Walks the chunks of a PNG once and sorts them into two strings: data with checksums go to the
 * payloads, while type, offset and length go to the index. IHDR is kept whole in the index, and
 * IEND leaves only its record. The result is the payloads, the spare field's offset, the encrypted
 * index and the size of the payloads, which locates the rest from the end.
 */
#include "bake/pictures/Epng.h"

#include <array>
#include <cstddef>

#include "core/cipher/AES.h"

namespace bake {
namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kFieldSize = 4;  // a chunk's length, type and checksum alike

std::string toBigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::size_t fromBigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

void encrypt(std::string& bytes, std::string_view key) {
    // A longer key is cut to one block and a shorter one is filled up with zeros.
    std::array<unsigned char, AES::kBlockSize> paddedKey{};
    key.copy(reinterpret_cast<char*>(paddedKey.data()), paddedKey.size());
    // The cipher works on whole blocks, so 20 bytes grow to 32.
    bytes.resize((bytes.size() + AES::kBlockSize - 1) / AES::kBlockSize * AES::kBlockSize);
    AES(paddedKey.data()).Cipher(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::string encryptPng(std::string_view png, std::string_view key) {
    std::string payloads;
    std::string index;
    for (png.remove_prefix(kSignatureSize); !png.empty();) {
        const std::size_t length = fromBigEndian(png.substr(0, kFieldSize));
        const std::string_view type = png.substr(kFieldSize, kFieldSize);
        const std::string_view dataAndChecksum = png.substr(2 * kFieldSize, length + kFieldSize);
        // The offset must be taken before the payload is appended.
        index.append(type).append(toBigEndian(payloads.size())).append(toBigEndian(length));
        if (type != "IEND") (type == "IHDR" ? index : payloads).append(dataAndChecksum);
        png.remove_prefix(2 * kFieldSize + dataAndChecksum.size());
    }
    // The index ends with a spare field, which readers expect to be able to find.
    const std::size_t spareOffset = index.size();
    index += toBigEndian(0);
    encrypt(index, key);
    return payloads + toBigEndian(spareOffset) + index + toBigEndian(payloads.size());
}

}  // namespace bake
