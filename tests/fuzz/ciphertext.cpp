// Hexadecimal ciphertext.
#include "Fuzz.h"
#include "core/AesEncryptor.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    const AesEncryptor cipher;
    // The result is dropped: the call only has to survive text that is not hexadecimal or has an
    // odd number of digits.
    AesEncryptor::Hex2Byte(text);
    expect(cipher.DecryptString(text).size() <= size / 2, "two digits make at most one byte");
    expect(cipher.DecryptString(cipher.EncryptString(std::string(text))) == text.substr(0, text.find('\0')),
           "text comes back, up to its first zero byte");
    return 0;
}
