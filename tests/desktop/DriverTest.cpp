/*
 * Drives the whole game through text commands, as a player or script would, and checks the JSON
 * replies. Commands share one Driver, so each line builds on the state the earlier ones left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Commands.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, AnswersEachCommandWithWhatTheGameShows) {
    drive::Driver driver;
    const auto ask = [&](const std::string& line) { return drive::execute(driver, line); };

    EXPECT_THAT(ask("tree"), AllOf(HasSubstr(R"("class": "LoadingEnv")"), HasSubstr(R"("text": "     Loading...")")));
    EXPECT_THAT(ask("heard"), HasSubstr(R"("traceUUID")"));
    // The first asking emptied the record.
    EXPECT_EQ(ask("heard"), R"({"sounds": [], "java": []})");
    EXPECT_EQ(ask("get motto"), R"({"value": null})");
    // The value runs to the end of the line, with its spaces and quotes; the reply escapes the
    // quotes.
    EXPECT_EQ(ask(R"(set motto keep "it" lit)"), "{}");
    EXPECT_EQ(ask("get motto"), R"({"value": "keep \"it\" lit"})");

    for (const char* line : {"battle 2 0 0", "gold 77", "wait 17", "tap 598 285", "wait 2"}) EXPECT_EQ(ask(line), "{}");
    EXPECT_THAT(ask("state"), StartsWith(R"({"gold": 77, "life": 5, "paused": false, "monsters": [{"name": "mon001")"));
    for (const char* line : {"down 1 598 328", "move 1 598 329", "up 1 598 329", "wait 1"}) EXPECT_EQ(ask(line), "{}");
    EXPECT_THAT(ask("state"), HasSubstr(R"("paused": true)"));

    // Unknown commands, missing, negative or surplus arguments and an unwritable path must all
    // give an error reply.
    for (const char* line :
         {"", "fly", "wait", "wait -1", "wait 1s", "tap 1 2 3", "battle 1 13 0", "shot /no/where.png"}) {
        EXPECT_THAT(ask(line), StartsWith(R"({"error": ")")) << line;
    }
}

TEST(Driver, TheSameInputGivesTheSamePicture) {
    const auto play = [] {
        drive::Driver driver;
        for (const char* line : {"battle 1 3 1", "wait 17", "tap 598 285", "wait 8"}) drive::execute(driver, line);
        return driver.picture().pixels;
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing every pixel.
    EXPECT_TRUE(play() == play());
}

}  // namespace
