/*
 * Tests the saved key-value store against odd values, damaged files, full or protected disks,
 * locks and killed processes. A Store keeps its values in memory and writes changes to save.sqlite
 * on commit, flush or destruction. The tests therefore compare two views: the running store, and a
 * second Store opened on the same folder to see what reached the disk. Standard error is captured
 * throughout, because each failure must be reported once and normal work must be silent.
 */
#include <algorithm>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Store.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class StoreTest : public testing::Test {
protected:
    StoreTest() { testing::internal::CaptureStderr(); }
    // Fails a test that leaves any line unasked for, so a test that expects a complaint must call
    // linesSaid itself.
    ~StoreTest() override { EXPECT_EQ(linesSaid(false), 0); }

    /// On standard error, since this was last asked.
    static long linesSaid(bool keepListening = true) {
        const long lines = std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
        // Reading the captured text ends the capture, so it has to be started again for later
        // lines.
        if (keepListening) testing::internal::CaptureStderr();
        return lines;
    }
    static void runFrames(Store& store) {
        // Enough commits for a store that spaces out its retries to try again.
        for (int frame = 0; frame < 200; ++frame) store.commit();
    }
    int saved(const std::string& key) const { return Store(folder.path()).getInt(key, -1); }
    // The temporary Store is destroyed at once, and that writes the value.
    void save(const std::string& key, int value) const { Store(folder.path()).setInt(key, value); }

    TempFolder folder;
    const fs::path file = folder.path() / "save.sqlite";
};

TEST_F(StoreTest, KeepsAnyValueUnderAnyKeyAndReadsOnlyIntegersAsIntegers) {
    // No text here is a valid int: 2147483648 is one above the largest, and the one with a zero
    // byte needs its length given to survive.
    const std::vector<std::string> texts{
        "",      "'); DROP TABLE entries; --", {"a\0b", 3}, "\xff\xfe", "12x", "2147483648",
        "007.0", std::string(100000, '9')};
    {
        Store store(folder.path() / "not" / "there");
        for (const auto& text : texts) store.setString(text, text);
        store.setInt("lowest", INT_MIN);
        store.setInt("gone", 1);
        store.commit();
        // The key is on disk already, so the removal has to be written when the store is
        // destroyed.
        store.remove("gone");
    }
    const Store store(folder.path() / "not" / "there");
    for (const auto& text : texts) {
        EXPECT_EQ(store.getString(text, "absent"), text);
        EXPECT_EQ(store.getInt(text, -1), -1);
    }
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.find("gone"), std::nullopt);
}

TEST_F(StoreTest, TouchesTheDiskOnlyToCommitARealChange) {
    Store store(folder.path());
    store.setInt("gold", 5);
    EXPECT_FALSE(fs::exists(file));
    store.commit();
    EXPECT_EQ(saved("gold"), 5);

    // With the file gone, any write would bring it back, so its absence proves that setting an
    // equal value or removing an unknown key writes nothing.
    fs::remove(file);
    store.setInt("gold", 5);
    store.remove("never set");
    store.commit();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreTest, SetsEachUnreadableFileAsideUntouched) {
    save("gold", 5);
    const std::string good = folder.read("save.sqlite");
    // No database, one cut in half, and one of full length whose second half is overwritten.
    const std::string damaged[] = {"no database at all", good.substr(0, good.size() / 2),
                                   good.substr(0, good.size() / 2) + std::string(good.size() / 2, '\x55')};
    for (const auto& content : damaged) {
        folder.write("save.sqlite", content);
        EXPECT_EQ(saved("gold"), -1);
        EXPECT_EQ(linesSaid(), 1);
        save("gold", 6);
        EXPECT_EQ(saved("gold"), 6);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(folder.read("save.sqlite.unreadable-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(StoreTest, RebuildsAFileThatIsDamagedWhileTheGameRuns) {
    save("gold", 5);
    Store store(folder.path());
    folder.write("save.sqlite", "no database at all");
    store.setInt("stars", 3);
    store.commit();

    EXPECT_EQ(linesSaid(), 1);
    // Gold was not changed after the damage, so its 5 comes from the store's memory: the rebuilt
    // file holds every value, not just the latest change.
    EXPECT_EQ(std::pair(saved("gold"), saved("stars")), std::pair(5, 3));
}

TEST_F(StoreTest, GoesOnWhileItCannotSaveSaysSoOnceAndCatchesUp) {
    const auto fillDisk = [](bool isFull) {
        // Ignored, the signal no longer kills the process, and a write past the limit fails with
        // an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit drops to 1000 bytes; the hard one stays unlimited so that it can be
        // raised again.
        const rlimit limit{isFull ? 1000 : RLIM_INFINITY, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    };
    // Whether the user is root is noted once, since geteuid answers differently after the switch.
    // Root must be regained before the permissions change and given up after it.
    const auto protectFolder = [this, isRoot = geteuid() == 0](bool isProtected) {
        ASSERT_TRUE(!isRoot || seteuid(0) == 0);
        fs::permissions(folder.path(), fs::perms(isProtected ? 0555 : 0755));
        ASSERT_TRUE(!isRoot || !isProtected || seteuid(65534) == 0);  // root may write anywhere
    };
    for (const auto& obstruct : std::initializer_list<std::function<void(bool)>>{fillDisk, protectFolder}) {
        save("gold", 5);
        obstruct(true);
        Store store(folder.path());
        store.setInt("gold", store.getInt("gold") + 1);
        runFrames(store);
        EXPECT_EQ(store.getInt("gold"), 6);
        EXPECT_EQ(saved("gold"), 5);

        obstruct(false);
        runFrames(store);
        EXPECT_EQ(saved("gold"), 6);

        obstruct(true);
        store.setInt("gold", 7);
        store.commit();
        obstruct(false);
        // Flush must save at once, where a commit might still be waiting for its next try.
        store.flush();
        EXPECT_EQ(saved("gold"), 7);
        EXPECT_EQ(linesSaid(), 1);
    }
}

TEST_F(StoreTest, NeverWritesOverAFileThatWasLockedAtLaunch) {
    save("gold", 500);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // The lock keeps the store from reading the 500 at launch. Closing the other connection frees
    // the file, yet saving then would replace values the store has not seen.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Store store(folder.path());
    sqlite3_close(other);

    store.setInt("gold", store.getInt("gold") + 1);
    runFrames(store);
    EXPECT_EQ(saved("gold"), 500);
    EXPECT_EQ(linesSaid(), 1);
}

TEST_F(StoreTest, TwoCopiesKilledAtRandomLeaveEachFrameWholeOrNotAtAll) {
    constexpr int kKeys = 200;
    const auto startCopy = [this](const std::string& name) {
        // The parent returns with the process id, or -1 on failure, which is caught below. The
        // child goes on into the endless loop and lives until it is killed.
        if (const pid_t copy = fork()) return copy;
        Store store(folder.path());
        for (int frame = store.getInt(name + "0") + 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key) store.setInt(name + std::to_string(key), frame);
            store.commit();
        }
    };
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    // Runs at least 25 rounds, and longer until each copy has saved a frame; an absent key reads
    // as -1.
    for (int round = 0; round < 25 || saved("a0") < 1 || saved("b0") < 1; ++round) {
        // Both copies start before the first wait, so they compete for the file, and the second is
        // still writing when the first dies.
        for (const pid_t copy : {startCopy("a"), startCopy("b")}) {
            ASSERT_GT(copy, 0);
            // Ever longer lives, so that the slowest machine gets to save too.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (10000 + 100 * round * round)));
            kill(copy, SIGKILL);
            // Waits until the process is really gone before the file is checked.
            waitpid(copy, nullptr, 0);
        }
        const Store store(folder.path());
        for (const std::string name : {"a", "b"}) {
            for (int key = 1; key < kKeys; ++key) {
                // A frame sets all 200 keys to one number, so any difference from key 0 would mean
                // a frame was saved in part.
                ASSERT_EQ(store.getInt(name + std::to_string(key)), store.getInt(name + "0"));
            }
        }
    }
}

}  // namespace
}  // namespace engine
