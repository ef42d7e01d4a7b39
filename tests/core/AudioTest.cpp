/*
 * Checks which files the sound helpers send to the rig's speaker, and how stored settings, monster
 * families and the voice limit hold them back. The speaker notes the names it is given, and
 * takePlayed() hands them over and starts afresh, so a check covers what was played since the one
 * before. Settings are changed in the store between calls and must take effect at the next call.
 */
#include <set>

#include "core/Audio.h"
#include "engine/audio/VoiceAudio.h"
#include "engine/io/Files.h"
#include "support/CoreRig.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Sound : CoreRig {
    bool isMusicPlaying() const { return speaker->isBusy(AudioDevice::kMusicChannel); }
};

TEST_F(Sound, EveryChoiceReachesAllItsFilesAndTheyExist) {
    const std::pair<void (*)(), std::size_t> cases[] = {
        {Audio::battleBgm, 3},       {Audio::typing, 4},           {Audio::shop, 5},
        {Audio::shopSayHello, 2},    {Audio::upgradeSayHello, 2},  {Audio::arrowFly, 2},
        {Audio::pplAtk, 4},          {Audio::lightReadyRandom, 5}, {Audio::pplReadyRandom, 3},
        {Audio::mageReadyRandom, 3}, {Audio::gunReadyRandom, 6},
    };
    for (const auto& [play, count] : cases) {
        // A hundred tries make it all but certain that every file of a random choice turns up, six
        // at most. The mixer moves on after each, so that earlier sounds do not stand in the way.
        for (int i = 0; i < 100; ++i) {
            play();
            mixer().step(5);
        }
        const auto played = speaker->takePlayed();
        EXPECT_EQ(std::set(played.begin(), played.end()).size(), count) << played.front();
    }
    Audio::preload();
    EXPECT_THAT(files().missing(), IsEmpty());
}

TEST_F(Sound, WithEffectsOffNothingSoundsAndNoChanceIsUsedUp) {
    store().setInt("bgMusicFx", 2);
    // Seeding twice with the same number repeats the sequence. If a muted helper drew a number,
    // the last line would get the second draw instead of the first.
    std::srand(1);
    const int firstDraw = std::rand();
    std::srand(1);
    for (const auto play : {Audio::clickAfx, Audio::typing, Audio::pplAtk, Audio::gunReadyRandom, Audio::goblin})
        play();
    EXPECT_THAT(speaker->takePlayed(), IsEmpty());
    EXPECT_EQ(std::rand(), firstDraw);
}

TEST_F(Sound, MusicByNameReplacesTheMusicUnlessItIsSwitchedOff) {
    Audio::playBgmByName("storyBgm");
    store().setInt("bgMusic", 0);
    // With music off, the call is ignored and the running music plays on.
    Audio::playBgmByName("battleBgm");
    EXPECT_TRUE(isMusicPlaying());

    store().setInt("bgMusic", 1);
    // With music on, a name that is not known still stops the old music, but starts none.
    Audio::playBgmByName("other");
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_THAT(speaker->takePlayed(), ElementsAre("sound/storyBgm.mp3"));
}

TEST_F(Sound, AFamilyCriesOnceUntilOneOfItsOwnStopsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"mon003", "goblin"}, {"mon004", "horse"}, {"mon009", "batterfly"}, {"mon010", "stone"}, {"boss001", "dragon"}};
    for (const auto& [monster, family] : cases) {
        Audio::playAllMon(monster);
        wait(2);
        // This monster is of another family, so the cry is not released and the second playAllMon
        // stays silent, even two seconds later.
        Audio::stopAllMon("mon012");
        Audio::playAllMon(monster);
        EXPECT_THAT(speaker->takePlayed(), ElementsAre(HasSubstr(family)));
    }
    // Frees the goblins alone: the horse, still held since the loop, stays silent.
    Audio::stopAllMon("mon002");
    Audio::goblin();
    Audio::horse();
    EXPECT_THAT(speaker->takePlayed(), ElementsAre(HasSubstr("goblin")));

    Audio::stopAllMon("");
    EXPECT_EQ(voiceAudio().voicesInUse(), 0);
    Audio::dragon();
    EXPECT_EQ(voiceAudio().voicesInUse(), 1);
}

TEST_F(Sound, ReachingTheVoiceLimitFreesThePausedEffectsThatWereRecorded) {
    const int limit = voiceAudio().voiceLimit();
    Audio::arrowFly();
    // With a limit of 10 this makes 1 arrow and 7 clicks, 8 voices. The click after stopAll() is
    // the ninth; the next reaches the limit and frees the 7 paused clicks, which leaves 3: the
    // paused arrow and the two new clicks.
    for (int i = 0; i < limit - 3; ++i) Audio::clickAfx();
    Audio::stopAll();
    Audio::clickAfx();
    EXPECT_EQ(voiceAudio().voicesInUse(), limit - 1);
    Audio::clickAfx();
    EXPECT_EQ(voiceAudio().voicesInUse(), 3);
}

}  // namespace
