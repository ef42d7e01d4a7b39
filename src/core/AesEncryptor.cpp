/*
 * Turns text into AES ciphertext spelled as hexadecimal digits, and back. Text is filled up with
 * zero bytes, enciphered in place and written out as digits; the way back reverses this and cuts
 * at the first zero byte. The file functions wrap the same two conversions and reach files only
 * through savePath, which keeps names inside the writable folder. When they succeed, they also
 * destroy the shared encryptor.
 */
#include "core/AesEncryptor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/Settings.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<AesEncryptor> sharedEncryptor;

std::string upToZeroByte(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// A part of a block would be deciphered past the end of the bytes. A character that is no hexadecimal digit is not
// refused: it counts as -1.
bool isWholeBlocks(std::string_view digits) {
    return digits.size() % (2 * AES::kBlockSize) == 0;
}

std::optional<fs::path> savePath(std::string_view name) {
    const fs::path& folder = engine::files().writablePath();
    // Cut before the check, so that the name tested is the name used. Normalising turns
    // "a/../../b" into "../b", whose first part then gives it away.
    const fs::path relative = fs::path(upToZeroByte(std::string(name))).lexically_normal();
    if (folder.empty() || relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

std::optional<std::string> readSaveFile(std::string_view name) {
    if (!isSaveFile(name)) return std::nullopt;
    std::ifstream file(*savePath(name), std::ios::binary);
    std::string text;
    std::getline(file, text, '\0');
    // Tests bad and not fail, because an empty file sets the fail bit and still counts as read.
    if (!file.is_open() || file.bad()) return std::nullopt;
    return text;
}

/// By way of a second file, so that a full disk does not cost the old content.
bool writeSaveFile(std::string_view name, const std::string& text) {
    const auto path = savePath(name);
    if (!path) return false;
    const fs::path draft = path->string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    std::error_code error;
    if (file) fs::rename(draft, *path, error);
    // Settled after close, which flushes, and before the clean-up, which overwrites error.
    const bool isWritten = file && !error;
    if (!isWritten) fs::remove(draft, error);
    return isWritten;
}

}  // namespace

AES cipherWithKey(std::string_view key) {
    std::array<unsigned char, AES::kBlockSize> padded{};
    std::ranges::copy(key.substr(0, padded.size()), padded.begin());
    return AES(padded.data());
}

AesEncryptor::AesEncryptor() : AesEncryptor(settings().cipherKey) {}

AesEncryptor* AesEncryptor::getInstance() {
    if (!sharedEncryptor) sharedEncryptor = std::make_unique<AesEncryptor>(settings().sharedCipherKey);
    return sharedEncryptor.get();
}

int AesEncryptor::dellocInstance() {
    sharedEncryptor.reset();
    return 0;
}

std::string AesEncryptor::EncryptString(std::string text) const {
    // Adds 1 to 16 zero bytes: 5 bytes grow to 16, and 16 to 32, so even full blocks end in a zero
    // byte. A zero byte inside the text would cut it short on the way back.
    text.append(AES::kBlockSize - text.size() % AES::kBlockSize, '\0');
    cipher.Cipher(text.data(), static_cast<int>(text.size()));
    return Byte2Hex(text);
}

std::string AesEncryptor::DecryptString(std::string_view digits) const {
    if (!isWholeBlocks(digits)) return {};
    std::string bytes = Hex2Byte(digits);
    cipher.InvCipher(bytes.data(), static_cast<int>(bytes.size()));
    return upToZeroByte(bytes);
}

void AesEncryptor::EncryptTxtFile(std::string_view source, std::string_view target) const {
    const auto text = readSaveFile(source);
    // The destruction comes last, because it ends this very object when called on the shared
    // encryptor; a pointer from getInstance is dead afterwards.
    if (text && writeSaveFile(target, EncryptString(*text))) dellocInstance();
}

void AesEncryptor::DecryptTxtFile(std::string_view source, std::string_view target) const {
    const auto digits = readSaveFile(source);
    // The digits are tested here too, since the empty answer of DecryptString to a partial block
    // would otherwise replace the target.
    if (digits && isWholeBlocks(*digits) && writeSaveFile(target, DecryptString(*digits))) dellocInstance();
}

std::string AesEncryptor::Byte2Hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02X}", byte);
    return digits;
}

std::string AesEncryptor::Hex2Byte(std::string_view digits) {
    std::string bytes;
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        // "4A" gives 16 * 4 + 10 = 74. A single digit left at the end is dropped.
        bytes += static_cast<char>(16 * Char2Int(digits[0]) + Char2Int(digits[1]));
    }
    return bytes;
}

int AesEncryptor::Char2Int(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

bool isSaveFile(std::string_view name) {
    const auto path = savePath(name);
    std::error_code error;
    // A folder or a failed lookup counts as no save file.
    return path && fs::is_regular_file(*path, error);
}

void removeSaveFile(std::string_view name) {
    std::error_code ignored;
    if (isSaveFile(name)) fs::remove(*savePath(name), ignored);
}
