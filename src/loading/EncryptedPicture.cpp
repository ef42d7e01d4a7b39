#include "loading/EncryptedPicture.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/AesEncryptor.h"
#include "core/Settings.h"

using engine::Bytes;

namespace {

using ByteView = std::span<const std::uint8_t>;

constexpr std::array<std::string_view, 4> kMarkers{".pnge", ".atlase", ".jsone", ".epng"};
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kEndChecksum{0xAE, 0x42, 0x60, 0x82};
constexpr std::size_t kField = 4;
constexpr std::size_t kRecordSize = 3 * kField;
constexpr std::size_t kHeaderSize = 13 + kField;

/// Nothing unless all of it lies inside.
std::optional<ByteView> slice(ByteView bytes, std::uint64_t offset, std::uint64_t length) {
    if (offset + length > bytes.size()) return std::nullopt;
    return bytes.subspan(offset, length);
}

std::uint64_t numberAt(ByteView bytes, std::size_t offset) {
    std::uint64_t number = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, kField)) number = number << 8 | byte;
    return number;
}

void append(Bytes& png, ByteView bytes) {
    png.insert(png.end(), bytes.begin(), bytes.end());
}

Bytes assemble(ByteView index, ByteView payloads) {
    // An index that names the same payload over and over could otherwise fill the memory.
    const std::size_t sizeLimit = 2 * (payloads.size() + index.size());
    Bytes png;
    png.reserve(kSignature.size() + payloads.size() + index.size());
    append(png, kSignature);

    while (index.size() >= kRecordSize && png.size() <= sizeLimit) {
        const ByteView record = index.first(kRecordSize);
        index = index.subspan(kRecordSize);
        append(png, record.last(kField));
        append(png, record.first(kField));

        const std::string type(record.begin(), record.begin() + kField);
        if (type == "IEND") {
            append(png, kEndChecksum);
            return png;
        }
        const auto body = type == "IHDR"
                              ? slice(index, 0, kHeaderSize)
                              : slice(payloads, numberAt(record, kField), numberAt(record, 2 * kField) + kField);
        if (!body) break;
        append(png, *body);
        if (type == "IHDR") index = index.subspan(kHeaderSize);
    }
    return {};
}

int wholeBlocksOf(std::span<std::uint8_t> data) {
    return static_cast<int>(data.size() - data.size() % AES::kBlockSize);
}

}  // namespace

Bytes decryptIfMarked(std::string_view path, Bytes content) {
    return isFileEncrypt(path) ? decryptPng(content) : std::move(content);
}

bool isFileEncrypt(std::string_view path) {
    const std::string_view name = getFileNameFromFullPath(path);
    return std::ranges::any_of(kMarkers, [name](auto marker) { return name.find(marker) != std::string_view::npos; });
}

std::string_view getFileNameFromFullPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::pair<std::string, std::string> splitext(std::string_view path) {
    const std::size_t dot = std::min(path.rfind('.'), path.size());
    return {std::string(path.substr(0, dot)), std::string(path.substr(dot))};
}

Bytes DecryptImage(std::span<const std::uint8_t> file) {
    if (file.size() < 2 * kField) return {};
    const std::uint64_t payloadSize = numberAt(file, file.size() - kField);
    if (payloadSize + 2 * kField > file.size()) return {};

    const ByteView encrypted = file.subspan(payloadSize + kField, file.size() - payloadSize - 2 * kField);
    Bytes index(encrypted.begin(), encrypted.end());
    DecryptBlock(index, settings().assetKey);
    if (!slice(index, numberAt(file, payloadSize), kField)) return {};
    return assemble(index, file.first(payloadSize));
}

void DecryptBlock(Bytes& block, std::string_view key) {
    block.resize((block.size() + AES::kBlockSize - 1) / AES::kBlockSize * AES::kBlockSize);
    DecryptData(block, key);
}

void DecryptData(std::span<std::uint8_t> data, std::string_view key) {
    cipherWithKey(key).InvCipher(data.data(), wholeBlocksOf(data));
}

void EncryptData(std::span<std::uint8_t> data, std::string_view key) {
    // To the cipher, a length of 0 would mean a zero-terminated string.
    if (const int length = wholeBlocksOf(data); length > 0) cipherWithKey(key).Cipher(data.data(), length);
}

void CRC32::add(std::uint8_t byte) {
    remainder ^= byte;
    for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ (remainder & 1 ? 0xEDB88320 : 0);
}

void CRC32::add(std::string_view text) {
    for (const char byte : text) add(static_cast<std::uint8_t>(byte));
}

void CRC32::add(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) add(byte);
}
