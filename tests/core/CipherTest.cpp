/*
 * Checks the cipher at three levels: single blocks, strings written as hexadecimal digits, and
 * files in the writable folder. Most tests go there and back and compare with the start, while the
 * first also compares with published results. Bad input must give an empty string or leave the
 * target file as it was. The last test holds the file functions to the writable folder.
 */
#include "core/AesEncryptor.h"
#include "support/CoreRig.h"

namespace {

using Cipher = CoreRig;

TEST_F(Cipher, AgreesWithTheVectorsOfFips197) {
    const std::array<std::string, 3> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841D02DC09FBDC118597196A0B32"},
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69C4E0D86A7B0430D8CDB78070B4C55A"},
    };
    for (const auto& [key, plain, secret] : vectors) {
        const AES aes = cipherWithKey(AesEncryptor::Hex2Byte(key));
        std::string block = AesEncryptor::Hex2Byte(plain);
        // Works in place, so the same block is deciphered again below.
        aes.Cipher(block.data(), 16);
        EXPECT_EQ(AesEncryptor::Byte2Hex(block), secret);
        aes.InvCipher(block.data(), 16);
        EXPECT_EQ(block, AesEncryptor::Hex2Byte(plain));
    }
}

TEST_F(Cipher, TextComesBackButOnlyFromWholeBlocks) {
    const AesEncryptor encryptor;
    // Padding adds at least one byte: 15 characters fill one block of 32 digits, while 16 need a
    // second block and so 64.
    for (const auto& [length, digits] : {std::pair{0, 32}, {15, 32}, {16, 64}, {17, 64}}) {
        const std::string secret = encryptor.EncryptString(std::string(length, 'x'));
        EXPECT_EQ(secret.size(), digits);
        EXPECT_EQ(encryptor.DecryptString(secret), std::string(length, 'x'));
        // One digit too many, then one byte too few; neither makes whole blocks.
        for (const auto& broken : {secret + "0", secret.substr(2)}) {
            EXPECT_EQ(encryptor.DecryptString(broken), "") << broken;
        }
    }
}

TEST_F(Cipher, ACharacterThatIsNoHexadecimalDigitCountsAsMinusOne) {
    // A pair is worth 16 times the first digit plus the second. GG is -16 - 1 = -17, the byte EF;
    // 0G is -1, or FF; z1 is -16 + 1 = -15, or F1.
    EXPECT_EQ(AesEncryptor::Hex2Byte("GG0Gz1"), "\xEF\xFF\xF1");
    const AesEncryptor encryptor;
    const std::string text(16, 'x');
    const std::string secret = encryptor.EncryptString(text);
    // Only the second block is spoilt, so the first still comes back whole.
    const std::string spoilt = encryptor.DecryptString(secret.substr(0, 32) + "EF" + secret.substr(34));
    // GG reads as the byte EF, so both strings hold the same cipher bytes and must decrypt alike.
    EXPECT_EQ(encryptor.DecryptString(secret.substr(0, 32) + "GG" + secret.substr(34)), spoilt);
    EXPECT_EQ(spoilt.substr(0, 16), text);
}

TEST_F(Cipher, FilesComeBackAndABadSourceLeavesTheTargetAlone) {
    folder.write("data/plain", "two\nlines");
    AesEncryptor::getInstance()->EncryptTxtFile("plain", "secret");
    AesEncryptor::getInstance()->DecryptTxtFile("secret", "back");
    // Nine bytes are padded to one block of 16, hence 32 digits.
    EXPECT_EQ(folder.read("data/secret").size(), 32);
    EXPECT_EQ(folder.read("data/back"), "two\nlines");

    // The plain file is not whole blocks of digits, and the next source does not exist; in both
    // cases the target must keep its old text.
    AesEncryptor::getInstance()->DecryptTxtFile("plain", "back");
    AesEncryptor::getInstance()->EncryptTxtFile("absent", "back");
    EXPECT_EQ(folder.read("data/back"), "two\nlines");

    removeSaveFile("back");
    EXPECT_FALSE(isSaveFile("back"));
    EXPECT_TRUE(isSaveFile("plain"));
}

TEST_F(Cipher, NoNameLeadsOutOfTheWritableFolder) {
    folder.write("data/plain", "text");
    folder.write("outside", "precious");
    // The third name holds a zero byte, hence the explicit length of 21. Read whole, it ends
    // inside data, but a C function would stop at the zero and open "../outside".
    for (const std::string& name : {std::string("../outside"), std::string("a/../../outside"),
                                    std::string("../outside\0/../data/x", 21), (folder.path() / "outside").string()}) {
        EXPECT_FALSE(isSaveFile(name));
        removeSaveFile(name);
        AesEncryptor().EncryptTxtFile("plain", name);
        AesEncryptor().EncryptTxtFile(name, "stolen");
    }
    // Shows that the outer file was neither removed nor overwritten; the next line, that it was
    // not copied in either.
    EXPECT_EQ(folder.read("outside"), "precious");
    EXPECT_FALSE(isSaveFile("stolen"));
}

}  // namespace
