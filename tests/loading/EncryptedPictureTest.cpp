/*
 * Checks that an encrypted picture is turned back into a PNG, that malformed ones read as empty,
 * and that the checksum is PNG's own. The helpers build such a file by hand: payloads, a spare
 * offset, an encrypted index of records, and the payloads' size as trailer. Each broken case
 * changes one part of that layout.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "loading/EncryptedPicture.h"

using engine::Bytes;

namespace {

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Most significant byte first, as in PNG: 13 becomes 0, 0, 0, 13.
std::string number(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string record(const std::string& type, std::uint32_t position, std::uint32_t length) {
    return type + number(position) + number(length);
}

Bytes file(const std::string& payloads, const std::string& records, std::uint32_t spareOffset = 0) {
    Bytes index = bytesOf(records);
    // Encryption needs whole blocks of 16 bytes, so the index is filled up with zeros: 41 bytes
    // become 48.
    index.resize((index.size() + 15) / 16 * 16);
    EncryptData(index, settings().assetKey);
    return bytesOf(payloads + number(spareOffset) + std::string(index.begin(), index.end()) + number(payloads.size()));
}

// The header's 13 bytes and checksum follow its record inside the index, so its position of 999
// points nowhere and must be ignored.
const std::string kHeader = record("IHDR", 999, 13) + "thirteen byteCRC0";
const std::string kEnd = record("IEND", 999, 0);
const std::string kPayloads = "secondCRC2firstCRC1";
// "first" starts at 10, after the six bytes of "second" and their four of checksum. The index
// lists it first, so it must come first in the PNG. What follows IEND is ignored.
const Bytes kGood = file(kPayloads, kHeader + record("tEXt", 10, 5) + record("IDAT", 0, 6) + kEnd + "junk");

TEST(EncryptedPicture, IsRebuiltInTheOrderOfItsIndexWhenItsNameIsMarked) {
    const Bytes png = bytesOf("\x89PNG\r\n\x1A\n" + number(13) + "IHDRthirteen byteCRC0" + number(5) + "tEXtfirstCRC1" +
                              number(6) + "IDATsecondCRC2" + number(0) + "IEND\xAE\x42\x60\x82");
    for (const char* name : {"a.epng", "maps/a.epng.png", "a.pnge", "a.atlase", "a.jsone"}) {
        EXPECT_EQ(decryptIfMarked(name, kGood), png) << name;
    }
    // The mark counts only in the file's own name and in lower case; other files come back
    // unchanged.
    for (const char* name : {"a.png", "a.EPNG", "maps.epng/a.png"})
        EXPECT_EQ(decryptIfMarked(name, kGood), kGood) << name;
}

TEST(EncryptedPicture, AMalformedOneReadsAsEmpty) {
    std::string repeats;
    for (int i = 0; i < 100; ++i) repeats += record("IDAT", 0, 996);
    // Lengths leave out the four bytes of checksum: 10 + 6 + 4 = 20 is one more than the 19 there
    // are. 8 + 0xFFFFFFFC + 4 would wrap to 8 in 32 bits and look valid. Each repeated record fits
    // its 1000 bytes, but a hundred of them would swell a small file to 100000.
    const std::pair<const char*, Bytes> cases[] = {
        {"no end", file(kPayloads, kHeader)},
        {"half a header", file(kPayloads, record("IHDR", 0, 13))},
        {"a payload one byte too long", file(kPayloads, kHeader + record("IDAT", 10, 6) + kEnd)},
        {"a length that wraps round", file(kPayloads, kHeader + record("IDAT", 8, 0xFFFFFFFC) + kEnd)},
        {"a spare field outside the index", file(kPayloads, kHeader + kEnd, 45)},
        {"one payload over and over", file(std::string(1000, 'x'), kHeader + repeats + kEnd)},
        {"a trailer that points outside", bytesOf("12345678" + number(0xFFFFFFFC))},
    };
    for (const auto& [what, bytes] : cases) EXPECT_EQ(DecryptImage(bytes), Bytes{}) << what;
    for (std::size_t size = 0; size < kGood.size(); ++size) {
        EXPECT_EQ(DecryptImage(Bytes(kGood.begin(), kGood.begin() + size)), Bytes{}) << size;
    }
}

TEST(EncryptedPicture, TheChecksumIsThatOfPng) {
    CRC32 crc;
    crc.add("something else");
    crc.clear();
    // Text and bytes, added piece by piece, must give the same sum as "IEND" in one go; clear()
    // has to wipe out what came before.
    crc.add("IE");
    crc.add(bytesOf("ND"));
    EXPECT_EQ(crc.checksum(), 0xAE426082);
}

}  // namespace
