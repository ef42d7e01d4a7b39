// The ".epng" format: a PNG taken apart, so that no viewer opens it. All numbers are 32 bits, big-endian.
//
//   payloads   the data and checksum of every chunk but IHDR and IEND, in the clear
//   spare      the offset of an unused field inside the index
//   index      AES-128 in ECB mode: type, position and length of each chunk; IHDR's data and checksum follow its record
//   trailer    the size of the payloads
//
// Nothing here keeps state, so any thread may read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/Files.h"

/// The hook for the engine's file access: it rebuilds the files whose name marks them, and leaves the rest alone.
engine::Bytes decryptIfMarked(std::string_view path, engine::Bytes content);

bool isFileEncrypt(std::string_view path);
std::string_view getFileNameFromFullPath(std::string_view path);
/// The path up to its last dot, and from that dot on.
std::pair<std::string, std::string> splitext(std::string_view path);

/// The PNG; empty if the file is malformed.
engine::Bytes DecryptImage(std::span<const std::uint8_t> file);
inline engine::Bytes decryptPng(std::span<const std::uint8_t> file) {
    return DecryptImage(file);
}

/// Fills the block up with zeros to whole cipher blocks, and decrypts it.
void DecryptBlock(engine::Bytes& block, std::string_view key);
/// In place. Bytes beyond the last whole cipher block stay as they are.
void DecryptData(std::span<std::uint8_t> data, std::string_view key);
void EncryptData(std::span<std::uint8_t> data, std::string_view key);

/// The checksum of a PNG chunk, a piece at a time.
class CRC32 {
public:
    void add(std::uint8_t byte);
    void add(std::string_view text);
    void add(std::span<const std::uint8_t> bytes);
    std::uint32_t checksum() const { return ~remainder; }
    void clear() { *this = {}; }

private:
    std::uint32_t remainder = 0xFFFFFFFF;
};
