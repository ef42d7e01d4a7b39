/*
 * Checks how files are found across several folders and how property lists are parsed, including
 * broken ones. Both answer a failed lookup with an empty value instead of an error, so the tests
 * compare contents and the list of missing names.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

PropertyList parse(const std::string& xml) {
    return PropertyList::parse(Bytes(xml.begin(), xml.end()));
}

TEST(Files, ReadsFromTheFirstFolderThatHasTheFileAndNotesTheMissing) {
    const TempFolder folder;
    folder.write("first/both", "1");
    folder.write("second/both", "2");
    folder.write("second/deep/only", "3");
    Files files({folder.path() / "first", folder.path() / "second"}, {});
    // Appending the name's first letter shows in the result that the hook ran and which name it
    // was given.
    files.setReadHook([](std::string_view name, Bytes content) {
        content.push_back(name.front());
        return content;
    });

    EXPECT_EQ(files.read("both"), (Bytes{'1', 'b'}));
    EXPECT_EQ(files.read("deep/only"), (Bytes{'3', 'd'}));
    EXPECT_FALSE(files.exists("only looked for"));
    // A folder counts as missing, a name asked for twice is noted once, and exists() above notes
    // nothing.
    for (const char* name : {"nowhere", "deep", "nowhere"}) EXPECT_EQ(files.read(name), Bytes{});
    EXPECT_THAT(files.missing(), testing::ElementsAre("deep", "nowhere"));
}

TEST(PropertyList, GivesEveryLeafAsTextAndNothingForWhatIsAbsent) {
    const PropertyList list = parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>orphan</key>
        <key>data</key> <array><dict><key>gold</key><integer>250</integer></dict><true/></array>
        <!-- a remark --> <key>name</key> <string>Salt &amp; Ash</string>
    </dict></plist>)");

    EXPECT_EQ(list["data"][0]["gold"].toInt(), 250);
    EXPECT_EQ(list["data"][1].text(), "true");
    EXPECT_EQ(list["name"].text(), "Salt & Ash");
    EXPECT_EQ(list["orphan"].text(), "");
    // Every step past an absent entry gives another empty list, so a chain of lookups needs no
    // checks.
    EXPECT_EQ(list["data"][2]["gold"][0].toInt(), 0);
    EXPECT_TRUE(list["name"].items().empty());
}

TEST(PropertyList, ReadsTheLeadingNumber) {
    // Whole numbers are cut toward zero. A number outside the type's range gives 0, so 1e99 is 1
    // as an integer, read up to the e, but 0 as a float.
    const std::tuple<std::string, int, float> cases[] = {
        {" -12.5px", -12, -12.5f},         {"+7", 7, 7},   {"x1", 0, 0},
        {"99999999999", 0, 99999999999.f}, {"1e99", 1, 0}, {"nan", 0, 0},
    };
    for (const auto& [text, whole, real] : cases) {
        const PropertyList leaf = parse("<plist><string>" + text + "</string></plist>");
        EXPECT_EQ(leaf.toInt(), whole) << text;
        EXPECT_EQ(leaf.toFloat(), real) << text;
    }
}

TEST(PropertyList, SurvivesFilesThatAreCutShortOrBottomless) {
    EXPECT_TRUE(parse("").items().empty());
    // The two complete entries are dropped too: a file cut short yields nothing.
    EXPECT_TRUE(parse("<plist><array><true/><true/>").items().empty());

    // Nested this deep, a parser or destructor that calls itself per level could exhaust the
    // stack.
    std::string opening;
    std::string closing;
    for (int i = 0; i < 200'000; ++i) opening += "<array>", closing += "</array>";
    EXPECT_EQ(parse("<plist>" + opening + closing + "</plist>").items().size(), 1);
}

}  // namespace
}  // namespace engine
