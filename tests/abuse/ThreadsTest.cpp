// Every thread that the game has, at work at once. tools/abuse runs this under ThreadSanitizer.
#include <thread>

#include <gtest/gtest.h>

#include "bridge/Natives.h"
#include "bridge/RewardType.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "engine/audio/AudioDevice.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Store.h"
#include "loading/LoadingEnv.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The dummy driver lets SDL open an audio device on a machine without sound hardware. It has to be
// in the environment before the driver opens the audio.
drive::Options withAllThreads() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {.decodesInBackground = true, .openAudio = openSoundCard};
}

// Runs frames on the calling thread, with a real pause after each in which the other threads get
// on. It has no time limit, so the condition must come true in the end.
void runUntil(drive::Driver& game, const std::function<bool()>& done) {
    while (!done()) {
        game.frame();
        std::this_thread::sleep_for(1ms);
    }
}

/// Answers how many rewards it has granted.
int callNatives(const std::atomic<bool>& stop) {
    int rounds = 0;
    for (; !stop; ++rounds) {
        natives::cccvv(rounds % 2 == 0);
        natives::xxxaaaxx();
        natives::rrrss1();
        // The remainder walks through every number from 0 to REWARD_LAOHUJI. There is one such
        // call in each round, which is why the rounds can serve as the count of rewards.
        natives::gig111(rounds % (REWARD_LAOHUJI + 1));
        natives::d111();
        natives::d1113(natives::kShareTextIndex);
        std::this_thread::sleep_for(1ms);
    }
    return rounds;
}

TEST(Threads, LoadersRequestsAndNativesShareNothingWithTheFrameAndLoseNothing) {
    LoopbackServer server;
    drive::Driver game(withAllThreads());
    std::atomic<bool> stop = false;
    std::future<int> callers[] = {std::async(std::launch::async, callNatives, std::cref(stop)),
                                  std::async(std::launch::async, callNatives, std::cref(stop))};
    // Posts a text that the server also gives as its answer, so that reply and recorded request
    // must be equal. The callback writes to a local variable, hence the wait for the reply before
    // returning.
    const auto exchange = [&](const std::string& text) {
        std::optional<std::string> reply;
        server.answerWith(LoopbackServer::page(text));
        http().post({.url = server.address(), .body = text}, [&](const HttpResponse& got) { reply = got.body; });
        runUntil(game, [&] { return reply.has_value(); });
        EXPECT_EQ(reply, server.request().body);
    };

    // Keeps requests going for as long as the loaders are at work, each with its own number as
    // text, so that a mixed-up reply would show.
    for (int round = 0; drive::find<LoadingEnv>(); ++round) exchange(std::to_string(round));
    game.battle(1, 0, 0);
    for (int round = 0; round < 20; ++round) exchange("in battle");

    stop = true;
    const int granted = callers[0].get() + callers[1].get();
    // Both callers have returned by now, so their sum is final. One more frame lets the game take
    // in what they granted after the last one.
    game.frame();
    EXPECT_EQ(store().getInt("rewadFiniNum"), granted);
}

TEST(Threads, QuittingInTheMiddleOfLoadingAndOfARequestIsClean) {
    for (const char* lastLoaded : {"worldMap.epng", "char/mon/boss001/walk/LR/boss001LR0000.png"}) {
        LoopbackServer server;
        int unanswered = -1;
        {
            drive::Driver game(withAllThreads());
            // With an hour to go, the request cannot time out during the test, and a callback of
            // whatever kind during the shutdown counts as a failure.
            http().post({.url = server.address(), .body = "", .transferTimeout = std::chrono::hours(1)},
                        [](const HttpResponse&) { ADD_FAILURE(); });
            unanswered = server.keepWaiting();
            // The second condition ends the wait if loading finishes first. The assertion below
            // then fails, as the driver would no longer be destroyed in the middle of loading.
            runUntil(game, [&] { return textures().find(lastLoaded) || !drive::find<LoadingEnv>(); });
            ASSERT_TRUE(drive::find<LoadingEnv>());
        }
        // The connection stays open until the driver is gone, so that the request is still pending
        // while the game quits.
        close(unanswered);
    }
}

}  // namespace
