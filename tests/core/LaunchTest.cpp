/*
 * Checks what launching the game reads from the store and the screen, and what it leaves behind.
 * The fixture launches one app at a chosen time, and may do so repeatedly on the same store, which
 * is how later launches are played through. Screen shapes are tested without the fixture, as each
 * needs an engine of its own.
 */
#include "core/GameApp.h"
#include "core/Globals.h"
#include "support/CoreRig.h"

using namespace engine;

namespace {

constexpr std::int64_t kDay = 86400;

class Launch : public CoreRig {
protected:
    void launchAt(std::int64_t time) {
        // The clock is set first, because the launch stores times taken from it.
        now = time;
        ASSERT_TRUE(engine.launch(app));
    }

    GameApp app;
};

TEST_F(Launch, TheFirstOneEarnsTheGiftSpeaksEnglishAndSendsTheSnapshot) {
    // The stored language decides, so the flag set on the next line must be cleared.
    store().setString("language", "2");
    global_isCnSys = true;
    java.answers["xxxxxxxux1"] = "id";
    launchAt(1000);

    EXPECT_FALSE(global_isCnSys);
    EXPECT_EQ(store().getString("isGrantCryAfterFirstOpen"), "true");
    EXPECT_EQ(store().find("liucuntianshu"), std::nullopt);
    EXPECT_EQ(java.calls.back(), "traceUUID(Android-id,0,0,1000,1000,1,0,0,0,0,0,0,0,0,0,0)");

    // If a later launch granted the gift again, this would turn back to "true".
    store().setString("isGrantCryAfterFirstOpen", "false");
    launchAt(2000);
    EXPECT_EQ(store().getString("isGrantCryAfterFirstOpen"), "false");
    // The first time stays at 1000, while the time after it and the count of launches move on.
    EXPECT_EQ(java.calls.back(), "traceUUID(Android-id,0,0,1000,2000,2,0,0,0,0,0,0,0,0,0,0)");
}

TEST_F(Launch, CountsADayOnlyAfterMoreThanTwentyFourHours) {
    // The launch is at 1000000. From 913600 that is exactly 86400 seconds, so no day counts and
    // the time is kept; from 913599 it is one more, so a day counts. A time in the future is kept,
    // and text that is no number is replaced without counting. The lowest 64-bit number must count
    // although the plain difference would overflow.
    const struct {
        std::string before;
        int days;
        std::string after;
    } cases[] = {
        {"913600", 0, "913600"}, {"913599", 1, "1000000"},    {"2000000", 0, "2000000"},
        {"soon", 0, "1000000"},  {"5 o'clock", 0, "1000000"}, {"-9223372036854775808", 1, "1000000"},
    };
    for (const auto& [before, days, after] : cases) {
        store().setString("frontBootTime", before);
        store().remove("liucuntianshu");
        launchAt(913600 + kDay);
        EXPECT_EQ(store().getInt("liucuntianshu"), days) << before;
        EXPECT_EQ(store().getString("frontBootTime"), after) << before;
    }
}

TEST_F(Launch, TakesTheStoredFrameRateAndStopsInTheBackground) {
    // Of these rates only 30 is taken as stored; 0 and 45 fall back to 60.
    for (const auto& [stored, rate] : {std::pair{30, 30}, {0, 60}, {45, 60}}) {
        store().setInt("gameFps", stored);
        launchAt(0);
        EXPECT_FLOAT_EQ(director().frameInterval() * rate, 1) << stored;
    }
    engine.enterBackground();
    EXPECT_FALSE(director().isAnimating());
    engine.enterForeground();
    EXPECT_TRUE(director().isAnimating());
}

TEST(ScreenClass, FollowsTheShapeOfTheScreen) {
    // The width is 640 throughout. Classes 1 and 2 keep the screen's shape, as 640 * 1000 / 1950 =
    // 328.2 shows, while classes 0 and 3 get a height of 360 whatever the shape: 1080 by 800 would
    // otherwise give 474.
    const std::tuple<Size, int, float> cases[] = {
        {{1920, 1080}, 0, 360},    {{1080, 800}, 0, 360},     {{1440, 800}, 0, 360},
        {{1950, 1000}, 1, 328.2f}, {{2300, 1000}, 1, 278.3f}, {{1024, 768}, 2, 480},
        {{1900, 1000}, 3, 360},    {{2560, 1080}, 3, 360},    {{1000, 1000}, 3, 360},
    };
    for (const auto& [screen, screenClass, height] : cases) {
        SCOPED_TRACE(screen.width);
        GameApp app;
        Engine engine({.screen = screen});
        engine.launch(app);
        EXPECT_EQ(global_phoneSizeType, screenClass);
        EXPECT_EQ(director().visibleSize().width, 640);
        EXPECT_NEAR(director().visibleSize().height, height, 0.1f);
    }
}

}  // namespace
