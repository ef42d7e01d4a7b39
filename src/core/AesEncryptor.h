#pragma once

#include <string>
#include <string_view>

#include "core/cipher/AES.h"

/// The cipher for a key given as text: its first 16 bytes, filled up with zeros.
AES cipherWithKey(std::string_view key);

/// Turns text into hexadecimal ciphertext and back, in memory or from file to file in the writable folder.
class AesEncryptor {
public:
    AesEncryptor();
    explicit AesEncryptor(std::string_view key) : cipher(cipherWithKey(key)) {}

    static AesEncryptor* getInstance();
    /// Destroys the shared encryptor; the next `getInstance` makes a new one. Returns 0.
    static int dellocInstance();

    std::string EncryptString(std::string text) const;
    /// Empty unless the digits make whole blocks. A character that is no hexadecimal digit counts as -1.
    std::string DecryptString(std::string_view digits) const;

    /// Each leaves the target as it was if anything is wrong, and otherwise ends with `dellocInstance`.
    void EncryptTxtFile(std::string_view source, std::string_view target) const;
    void DecryptTxtFile(std::string_view source, std::string_view target) const;

    static std::string Byte2Hex(std::string_view bytes);
    static std::string Hex2Byte(std::string_view digits);
    /// -1 for a character that is no hexadecimal digit.
    static int Char2Int(char digit);

private:
    AES cipher;
};

// Files in the writable folder. A name that would lead out of it names no file.
bool isSaveFile(std::string_view name);
void removeSaveFile(std::string_view name);
