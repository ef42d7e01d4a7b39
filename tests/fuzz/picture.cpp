// An encrypted picture, from its bytes to its pixels.
#include <algorithm>

#include "Fuzz.h"
#include "bake/pictures/Epng.h"
#include "core/AesEncryptor.h"
#include "core/Settings.h"
#include "engine/graphics/Image.h"
#include "loading/EncryptedPicture.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

constexpr std::size_t kLongestFile = 400;  // a longer index only keeps the cipher busy

/// Two by two pixels, since the game's own pictures take too long to decode.
const std::string kSmallPicture =
    bake::encryptPng(AesEncryptor::Hex2Byte("89504E470D0A1A0A0000000D494844520000000200000002080600000072B60D240000000F"
                                            "49444154789C63F8CFC0D0C0800C001801018072E012EC0000000049454E44AE426082"),
                     settings().assetKey);

std::span<std::uint8_t> indexOf(std::span<std::uint8_t> file) {
    if (file.size() < 8) return {};
    std::size_t payloads = 0;
    for (const std::uint8_t byte : file.last(4)) payloads = payloads << 8 | byte;
    return payloads + 8 > file.size() ? file.first(0) : file.subspan(payloads + 4, file.size() - payloads - 8);
}

}  // namespace

// Any change to ciphertext garbles a whole block, so the index is changed in the clear.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    capacity = std::min(capacity, kLongestFile);
    size = std::min(size, capacity);
    if (seed % 100 == 0) size = kSmallPicture.copy(reinterpret_cast<char*>(data), capacity);
    DecryptData(indexOf({data, size}), settings().assetKey);
    size = LLVMFuzzerMutate(data, size, capacity);
    EncryptData(indexOf({data, size}), settings().assetKey);
    return size;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Bytes png = DecryptImage({data, size});
    expect(png.size() <= 4 * size + 64, "a small file cannot fill the memory");
    const auto measured = engine::measurePng(png);
    const auto picture = engine::decodePng(png);
    expect(!picture || (measured && measured->width == picture->size.width && measured->height == picture->size.height),
           "a picture is as large as it measures");
    return 0;
}
