/*
 * Bakes small SVG sheets into a temporary folder and checks the pixels, the number of pictures
 * baked, the errors and the files left behind. The fixture plans afresh from the sheets on disk at
 * each bake but keeps one oven and one output folder, so successive bakes show what is reused,
 * replaced or removed. The last two tests need no folder: they compare the encrypted picture
 * format and the cipher with bytes worked out beforehand.
 */
#include <array>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spng.h>

#include "bake/Oven.h"
#include "bake/pictures/Epng.h"
#include "bake/pictures/Pictures.h"
#include "core/cipher/AES.h"

namespace bake {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Baker : public testing::Test {
protected:
    Baker() {
        std::string pattern = fs::temp_directory_path() / "emberwatch-bake-XXXXXX";
        // mkdtemp writes the name it has chosen over the X's, so it needs a string of its own to
        // change. A new folder for each test keeps their outputs apart.
        folder = mkdtemp(pattern.data());
        oven.out = folder / "out";
    }
    ~Baker() override { fs::remove_all(folder); }

    void writeSheet(const std::string& name, const std::string& content) const {
        writeFile(folder / "art" / name, "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
    }

    // Four pixels by one, which is just what pixelsOf has room for.
    static std::string picture(const std::string& name, const std::string& content = "") {
        return fmt::format("<svg data-file='{}' width='4' height='1'>{}</svg>", name, content);
    }

    Oven::Result bake() const {
        Plan plan;
        planPictures(folder, plan);
        return oven.bake(plan);
    }

    /// The four pixels of a baked picture, as RRGGBBAA.
    std::string pixelsOf(const std::string& name) const {
        const std::string png = readFile(oven.out / name);
        // Four pixels of four channels. A larger picture would not fit, and the decoder would
        // report an error instead of writing past the end.
        std::array<unsigned char, 16> rgba{};
        spng_ctx* decoder = spng_ctx_new(0);
        spng_set_png_buffer(decoder, png.data(), png.size());
        EXPECT_EQ(spng_decode_image(decoder, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0), 0);
        spng_ctx_free(decoder);
        std::string text;
        for (std::size_t i = 0; i < rgba.size(); ++i)
            text += fmt::format("{}{:02x}", i && i % 4 == 0 ? " " : "", rgba[i]);
        return text;
    }

    fs::path folder;
    Oven oven;
};

// The dot starts at x = 1 and the animation adds 0, 1 and 2, so it stands on pixels 1, 2 and 3.
// The opacity has two values for three frames and starts again: 1, 0.2, 1. The middle frame's
// alpha is 0.2 * 255 = 51, or 33 in hexadecimal. The red comes from a gradient that only the other
// sheet's style refers to.
TEST_F(Baker, PosesEachFrameWithDrawingsAndStylesOfOtherSheets) {
    writeSheet("kit.svg", R"svg(<style>.paint { fill: url(#red) }</style><defs>
        <linearGradient id="red"><stop stop-color="#f00"/></linearGradient>
        <rect id="dot" class="paint" width="1" height="1"><animate attributeName="opacity" values="1; 0.2"/></rect>
        </defs>)svg");
    writeSheet("units/dot.svg", R"svg(<svg data-file="walk/dot####.png" data-frames="3" x="50" width="4" height="1">
        <use href="../kit.svg#dot" transform="translate(1 0)">
          <animateTransform attributeName="transform" type="translate" additive="sum" values="0 0; 1 0; 2 0"/>
        </use></svg>)svg");
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_EQ(pixelsOf("walk/dot0000.png"), "00000000 ff0000ff 00000000 00000000");
    EXPECT_EQ(pixelsOf("walk/dot0001.png"), "00000000 00000000 ff000033 00000000");
    EXPECT_EQ(pixelsOf("walk/dot0002.png"), "00000000 00000000 00000000 ff0000ff");
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles) {
    writeSheet("kit.svg", "<rect id='bar' width='1' height='1'/>");
    writeSheet("a.svg", picture("bar.png", "<use href='kit.svg#bar'/>") + picture("plain.png"));
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(bake().baked, 0);

    writeSheet("kit.svg", "<rect id='bar' width='2' height='1'/>");
    // Only bar.png uses the changed drawing, so plain.png is not baked again although its sheet is
    // the same.
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(pixelsOf("bar.png"), "000000ff 000000ff 00000000 00000000");

    fs::remove(oven.out / "plain.png");
    writeFile(oven.out / "foreign.txt", "not the baker's");
    writeSheet("a.svg", picture("plain.png"));
    // The one bake restores the deleted plain.png. No sheet names bar.png any longer, so it goes,
    // while the foreign file stays.
    EXPECT_EQ(bake().baked, 1);
    EXPECT_THAT(filesBelow(oven.out), ElementsAre(oven.out / "foreign.txt", oven.out / "plain.png"));
}

TEST_F(Baker, ASharedCacheSparesTheSecondOvenTheWork) {
    int timesMade = 0;
    Plan plan;
    // The job writes how often it has run. A second oven that did the work itself would write 2,
    // whereas one that finds the digest in the cache copies the 1.
    plan.add("source", [&] { return std::vector{Job{"tune", "digest", [&] { return std::to_string(++timesMade); }}}; });
    for (const char* out : {"first", "second"}) {
        Oven{.out = folder / out, .cache = folder / "cache"}.bake(plan);
        EXPECT_EQ(readFile(folder / out / "tune"), "1");
    }
}

// good.png is deleted before each bake and has to come back, which shows that one faulty sheet
// doesn't hold up the others. old.png has to survive even where the faulty sheet no longer names
// it, because a sheet with an error can't tell which of its outputs are stale.
TEST_F(Baker, NamesAFaultySheetAndKeepsItsOldOutputs) {
    const std::pair<std::string, std::string> faults[] = {
        {"\n<g>", "line 2"},
        {picture("old.png", "<use href='#nowhere'/>"), "#nowhere is not defined"},
        {picture("old.png", "<use href='gone.svg#thing'/>"), "gone.svg"},
        {picture("good.png"), "good.png is also made by"},
        {picture("../outside.png"), "is no asset name"},
        {"<svg data-file='old.png' data-frames='2' width='1' height='1'/>", "cannot name 2 frames"},
    };
    writeSheet("a.svg", picture("good.png"));
    writeSheet("faulty.svg", picture("old.png"));
    bake();
    for (const auto& [content, message] : faults) {
        fs::remove(oven.out / "good.png");
        writeSheet("faulty.svg", content);
        EXPECT_THAT(bake().errors, ElementsAre(AllOf(HasSubstr("faulty.svg"), HasSubstr(message))));
        EXPECT_THAT(filesBelow(oven.out), ElementsAre(oven.out / "good.png", oven.out / "old.png"));
    }
}

TEST(Epng, KeepsThePayloadInTheClearAndEncryptsTheIndex) {
    const std::string header(17, 'h');
    const std::string payload(104, 'p');
    // The header's 17 bytes are 13 of data and 4 of checksum, the payload's 104 are 100 and 4. The
    // s suffix keeps the zero bytes, at which a plain literal would be cut off.
    std::string file = encryptPng(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + header + "\0\0\0\x64IDAT"s + payload + "\0\0\0\0IEND\xae\x42\x60\x82"s,
        "key");
    // 104 bytes of payload, 4 for the length of the index, 64 of encrypted index and 4 for the
    // position where the payload ends: 176.
    ASSERT_EQ(file.size(), 176);
    // The initializer fills the rest of the 16 bytes with zeros, so a short key is expected to be
    // padded in that way.
    const unsigned char key[16] = "key";
    AES(key).InvCipher(&file[108], 64);
    // Each entry is a name, an offset and a length, with the header's bytes right behind its own
    // entry. That makes 29 + 12 + 12 = 53 bytes, the 0x35 below, and 11 zeros pad them to four
    // cipher blocks.
    const std::string index = "IHDR\0\0\0\0\0\0\0\x0d"s + header + "IDAT\0\0\0\0\0\0\0\x64IEND\0\0\0\x68\0\0\0\0"s;
    EXPECT_EQ(file, payload + "\0\0\0\x35"s + index + std::string(11, '\0') + "\0\0\0\x68"s);
}

TEST(Cipher, AgreesWithTheStandardsExample) {
    const unsigned char key[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::string plain = "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"s;
    const std::string secret = "\x69\xc4\xe0\xd8\x6a\x7b\x04\x30\xd8\xcd\xb7\x80\x70\xb4\xc5\x5a"s;
    std::string text = plain + plain;
    // A length of 17 reaches into the second block, which is then encrypted whole, so the buffer
    // must have room up to the next multiple of 16. Equal blocks give equal results, as each is
    // encrypted on its own.
    AES(key).Cipher(text.data(), 17);
    EXPECT_EQ(text, secret + secret);
    AES(key).InvCipher(text.data(), 32);
    EXPECT_EQ(text, plain + plain);
}

}  // namespace
}  // namespace bake
