// What a player has won, bought or deleted is saved wholly or not at all, whenever the game is killed.
#include <chrono>
#include <csignal>
#include <map>
#include <random>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "abuse/SavedGames.h"
#include "core/Skills.h"
#include "support/Battle.h"
#include "support/TempFolder.h"
#include "support/Visitor.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace engine;

namespace abuse {
namespace {

// Counts only the attempts that were killed; those that finished first are repeated.
constexpr int kKills = 50;

using Saved = std::map<std::string, std::string>;

// Must be called in the forked copy, since a child does not inherit its parent's timers. SIGKILL
// cannot be caught, so no handler or destructor gets to tidy up. The delay is split for the timer,
// 1.5 s into 1 s and 500,000,000 ns, and it must not be zero, which would disarm the timer.
void scheduleOwnDeath(nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{{}, {duration_cast<seconds>(delay).count(), (delay % 1s).count()}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) _exit(1);
}

// Each test brings a game on this folder to the moment before the deed and hands the deed to
// killDuring. The parent never does the deed itself, so every copy starts from the same game in
// memory.
class Killed : public testing::Test {
protected:
    /// As the next launch would find it.
    Saved saved() const {
        // A store of its own reads what is on disk, not what the running game holds in memory.
        const Store store(folder.path());
        Saved values;
        for (const std::string& key : allKeys()) {
            // Keys that are not there are left out, so a deleted key differs from an empty value.
            if (const auto value = store.find(key)) values[key] = *value;
        }
        return values;
    }

    /// Copies of the running game each do the deed and are killed on the way. Answers what the whole deed saves.
    Saved killDuring(const std::function<void()>& deed) {
        const std::string file = folder.read("save.sqlite");
        const Saved before = saved();
        const auto attempt = [&](std::optional<nanoseconds> life) {
            // Undoes what the attempt before it saved.
            folder.write("save.sqlite", file);
            const pid_t copy = fork();
            if (copy == 0) {
                if (life) scheduleOwnDeath(*life);
                deed();
                // Leaves at once, so the copy runs neither the rest of the test nor the
                // destructors of the parent's objects.
                _exit(0);
            }
            int status = 0;
            waitpid(copy, &status, 0);
            const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            EXPECT_TRUE(wasKilled || status == 0);
            return wasKilled;
        };

        const auto start = steady_clock::now();
        // The one attempt with no time limit gives both the length of the deed and the state that
        // a whole deed leaves.
        attempt(std::nullopt);
        nanoseconds span = steady_clock::now() - start;
        Saved after = saved();

        int kills = 0, whileWriting = 0, whole = 0;
        for (std::mt19937_64 random(std::random_device{}()); kills < kKills && !HasFailure();) {
            // From 1 ns up to the whole span. Of a span of 100 ms, a kill makes 105 ms and a copy
            // that finished first makes 80 ms, so the range keeps hovering about the end of the
            // deed.
            const nanoseconds life(1 + random() % span.count());
            const bool wasKilled = attempt(life);
            // However busy the machine is, the moments stay spread over all of the deed and little more.
            span = wasKilled ? span + span / 20 : span - span / 5;
            if (!wasKilled) continue;
            ++kills;
            // A journal left behind shows that SQLite was in the middle of a transaction. It has
            // to be looked for before saved() opens the database, which may roll the journal back
            // and remove it.
            whileWriting += fs::exists(folder.path() / "save.sqlite-journal") ? 1 : 0;
            const Saved found = saved();
            whole += found == after ? 1 : 0;
            // Anything but the state before is compared with the state after, so a half-saved deed
            // fails and prints how it differs from the whole one.
            EXPECT_EQ(found, found == before ? before : after);
            EXPECT_FALSE(fs::exists(folder.path() / "save.sqlite.unreadable-1"));
            // A journal left here would be rolled back into the fresh copy of the file that the
            // next attempt writes.
            fs::remove(folder.path() / "save.sqlite-journal");
        }
        std::printf("%d kills, %d of them while writing, %d after it\n", kills, whileWriting, whole);
        return after;
    }

    TempFolder folder;
};

TEST_F(Killed, DuringAVictory) {
    support::Battle game({.data = folder.path()});
    game.enter({});
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return !game.data().monsterVec.empty(); }, 5));
    game.wait(2);
    Saved after = killDuring([&] {
        // The Ref holds the monster until the call is over, even if its death takes it out of the
        // vector.
        Ref(game.data().monsterVec.front())->death();
        game.wait(5);
    });
    EXPECT_EQ(after["Card1_ActiScene"] + " " + after["Card1_Blink"] + " " + after["Card1_Cry"], "1 3 15");
}

TEST_F(Killed, WhileBuyingAnItem) {
    Visitor game({.data = folder.path()});
    game.openWorldMap({{"Card1_Cry", 300}});
    game.go(game.picture("shop.png"));
    game.go(game.picture("shopItem1.png"));
    Saved after = killDuring([&] { game.go(game.text("BUY")); });
    // Of the 300 put in, 250 are paid and 50 are left, together with the one item.
    EXPECT_EQ(after["Card1_Cry"] + " " + after["Card1_Shop_3"], "50 1");
}

TEST_F(Killed, WhileBuyingASkill) {
    Visitor game({.data = folder.path()});
    game.openWorldMap({{"Card1_Blink", 20}, {"Card1_BlinkRemain", 20}});
    game.go(game.picture("upgrade.png"));
    Saved after = killDuring([&] { game.go(game.text("BUY")); });
    EXPECT_EQ(after[skillKey(1, 0, 0)], "1");
    EXPECT_LT(std::stoi(after["Card1_BlinkRemain"]), 20);
}

TEST_F(Killed, WhileDeletingASlot) {
    Visitor game({.data = folder.path()});
    Dice dice(1);
    saveProgress(dice, 2, 12, 2);
    game.openSaveCards();
    game.go(game.picture("deleCard.png"));
    // The map holds only keys that were found, so a whole deletion leaves none that begins with
    // Card2.
    for (const auto& [key, value] : killDuring([&] { game.go(game.picture("doDeleCard.png")); })) {
        EXPECT_FALSE(key.starts_with("Card2")) << key;
    }
}

}  // namespace
}  // namespace abuse
