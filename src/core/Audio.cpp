/*
 * Decides whether a sound may start, picks one of its files and hands it to the engine. Music goes
 * through playMusic; effects go through playOneOf, which passes the voice on to fixMaxLimitCrash,
 * or through playUnrecorded, which does not. Monster cries take a third way: cryFamilies keeps one
 * voice for each family, and startCry stays silent until stopCry or forgetCries has emptied it.
 * The two switches live in the store and are read anew at each request, so a change takes effect
 * with the next sound.
 */
#include "core/Audio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/Globals.h"
#include "core/Utils.h"
#include "engine/audio/SimpleAudio.h"
#include "engine/audio/VoiceAudio.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr std::string_view kMusicSwitch = "bgMusic";
constexpr std::string_view kEffectsSwitch = "bgMusicFx";

// clang-format off
constexpr std::string_view kPreloadedMusic[] = {
    "sound/welcomeBgm.mp3", "sound/battle01Bgm.mp3", "sound/worldMapBgm.mp3", "sound/storyBgm.mp3",
};
constexpr std::string_view kPreloadedEffects[] = {
    "sound/weaponAtk.mp3", "sound/typing1.mp3", "sound/typing2.mp3", "sound/typing3.mp3", "sound/typing4.mp3",
    "sound/upgrade/1.mp3", "sound/upgrade/2.mp3", "sound/rank/1.mp3", "sound/shop/1.mp3", "sound/shop/2.mp3",
    "sound/shop/3.mp3", "sound/shop/4.mp3", "sound/shop/5.mp3", "sound/shop/6.mp3", "sound/freeze.mp3",
    "sound/login.mp3", "sound/transEnv.mp3", "sound/transEnv2.mp3", "sound/pplAtk1.mp3", "sound/pplAtk2.mp3",
    "sound/pplAtk3.wav", "sound/pplAtk4.mp3", "sound/boss001Breath.mp3", "sound/boss001Death.mp3",
    "sound/emyRush.mp3", "sound/successStar.wav", "sound/battleSuccess.wav", "sound/battleFail.wav",
    "sound/clickAfx.mp3", "sound/nextBatchWaiting.mp3", "sound/heroLvUp.mp3", "sound/heroSell.mp3",
    "sound/heroBuild.mp3", "sound/heroBuild2.mp3", "sound/recipeClick.wav", "sound/arrowAfx1.wav",
    "sound/arrowAfx2.wav", "sound/light1To2.wav", "sound/light2To3.wav", "sound/light3To4.wav", "sound/light3To5.wav",
    "sound/lightReady.wav", "sound/arrowMulti.wav", "sound/arrowFly.mp3", "sound/arrowFly2.wav",
    "sound/gatherPoint.mp3", "sound/pplReady.wav", "sound/reborn.mp3", "sound/pplMove.mp3", "sound/ppl1.wav",
    "sound/ppl2.wav", "sound/mageReady.wav", "sound/mageBigIce.mp3", "sound/mageRing.mp3", "sound/mageAtk.mp3",
    "sound/mage1.wav", "sound/mage2.wav", "sound/sceneSkill1Start.mp3", "sound/sceneSkill1End.mp3",
    "sound/gunReady.wav", "sound/gun1.wav", "sound/gun2.mp3", "sound/gun3.wav", "sound/gun4.wav", "sound/gun5.wav",
    "sound/gunRangeAtk1.mp3", "sound/gunRangeAtk2.mp3", "sound/gunNormalAtk.mp3", "sound/useItemCoin.mp3",
    "sound/useItemIce.wav", "sound/useItemHp.mp3", "sound/mon/goblin2.mp3", "sound/mon/goblin1.mp3",
    "sound/mon/horse1.mp3", "sound/mon/horse2.mp3", "sound/mon/horse3.mp3", "sound/mon/batterfly1.mp3",
    "sound/mon/batterfly2.mp3", "sound/mon/stone1.mp3", "sound/mon/stone2.mp3", "sound/mon/stone3.mp3",
    "sound/mon/dragonClaw.mp3", "sound/mon/dragon1.mp3", "sound/mon/dragon2.mp3", "sound/mon/dragon3.mp3",
};
// clang-format on

/// The monsters that share a cry.
struct CryFamily {
    std::vector<std::string_view> monsters;
    std::vector<std::string_view> files;
    /// Kept after the cry has died away, which is what stops the family from crying again.
    std::optional<VoiceId> voice{};
};

// In the order of Audio::Family.
std::array<CryFamily, 5> cryFamilies{{
    {{"mon001", "mon002", "mon003"}, {"sound/mon/goblin1.mp3", "sound/mon/goblin2.mp3"}},
    {{"mon004", "mon005", "mon006"}, {"sound/mon/horse1.mp3", "sound/mon/horse2.mp3", "sound/mon/horse3.mp3"}},
    {{"mon007", "mon008", "mon009"}, {"sound/mon/batterfly1.mp3", "sound/mon/batterfly2.mp3"}},
    {{"mon010", "mon011"}, {"sound/mon/stone1.mp3", "sound/mon/stone2.mp3", "sound/mon/stone3.mp3"}},
    {{"boss001"}, {"sound/mon/dragon1.mp3", "sound/mon/dragon2.mp3", "sound/mon/dragon3.mp3"}},
}};

bool includes(const CryFamily& family, std::string_view monster) {
    return std::ranges::count(family.monsters, monster) > 0;
}

/// Draws a random number only where there is a choice.
template <class Choices>
auto pick(const Choices& choices) {
    const int count = static_cast<int>(choices.size());
    // randNum(count) has to give an index from 0 to count - 1. An empty list has no element 0, so
    // callers must pass at least one choice. Indexing goes through begin() because
    // initializer_list has no operator[].
    return choices.begin()[count > 1 ? randNum(count) : 0];
}

/// For the sounds of a fight, which come so thick that they would only flood the record.
void playUnrecorded(std::initializer_list<std::string_view> files) {
    if (Audio::isAfxEnable()) simpleAudio().playEffect(pick(files));
}

}  // namespace

Audio* Audio::getInstance() {
    static Audio instance;
    return &instance;
}

bool Audio::isAfxEnable() {
    // A switch that was never stored counts as on; any stored value but 1 is off.
    return store().getInt(kEffectsSwitch, 1) == 1;
}

bool Audio::isBgmEnable() {
    return store().getInt(kMusicSwitch, 1) == 1;
}

void Audio::setAfxEnable(bool isOn) {
    store().setInt(kEffectsSwitch, isOn ? 1 : 0);
}

void Audio::setBgmEnable(bool isOn) {
    store().setInt(kMusicSwitch, isOn ? 1 : 0);
}

void Audio::preload() {
    for (const auto file : kPreloadedMusic) simpleAudio().preloadMusic(file);
    simpleAudio().setEffectsVolume(1);
    for (const auto file : kPreloadedEffects) simpleAudio().preloadEffect(file);
}

void Audio::stopAll() {
    // Effects are only paused here, and fixMaxLimitCrash later stops those it has on record once
    // the voices run out.
    simpleAudio().pauseEffects();
    simpleAudio().stopMusic();
}

void Audio::pauseAll() {
    simpleAudio().pauseEffects();
    simpleAudio().pauseMusic();
}

void Audio::resumeAll() {
    simpleAudio().resumeEffects();
    simpleAudio().resumeMusic();
}

void Audio::fixMaxLimitCrash(int id) {
    if (id == kNoVoice) return;
    global_audioSameTimePlayVec.push_back(id);
    VoiceAudio voices = voiceAudio();
    if (voices.voicesInUse() < voices.voiceLimit()) return;
    // The record is emptied whole, whatever gets stopped: with voices 3, 4 and 5 on it and only 4
    // paused, 4 is stopped, while 3 and 5 are left alone and forgotten here.
    for (const VoiceId recorded : std::exchange(global_audioSameTimePlayVec, {})) {
        if (voices.state(recorded) == VoiceState::Paused) voices.stop(recorded);
    }
}

void Audio::playBgmByName(std::string_view name) {
    // With the switch off even the stop is skipped, so this does not silence music that is already
    // playing. With it on, an unknown name leaves silence.
    if (!isBgmEnable()) return;
    simpleAudio().stopMusic();
    if (name == "welcomeBgm") welcomeBgm();
    if (name == "worldMapBgm") worldMapBgm();
    if (name == "battleBgm") battleBgm();
    if (name == "storyBgm") storyBgm();
}

void Audio::shop() {
    playOneOf({"sound/shop/1.mp3", "sound/shop/2.mp3", "sound/shop/3.mp3", "sound/shop/4.mp3", "sound/shop/5.mp3"});
}

void Audio::typing() {
    playOneOf({"sound/typing1.mp3", "sound/typing2.mp3", "sound/typing3.mp3", "sound/typing4.mp3"});
}

void Audio::arrowFly() {
    playUnrecorded({"sound/arrowFly.mp3", "sound/arrowFly2.wav"});
}

void Audio::pplAtk() {
    playUnrecorded({"sound/pplAtk1.mp3", "sound/pplAtk2.mp3", "sound/pplAtk3.wav", "sound/pplAtk4.mp3"});
}

void Audio::playAllMon(std::string_view name) {
    for (std::size_t family = 0; family < cryFamilies.size(); ++family) {
        // The index is the Family: "mon008" stands in the third row, so index 2 starts
        // Family::Batterfly. A name in no row starts nothing.
        if (includes(cryFamilies[family], name)) startCry(static_cast<Family>(family));
    }
}

void Audio::stopAllMon(std::string_view name) {
    for (std::size_t family = 0; family < cryFamilies.size(); ++family) {
        if (name.empty() || includes(cryFamilies[family], name)) stopCry(static_cast<Family>(family));
    }
}

void Audio::forgetCries() {
    // Without this, a voice left over from the old engine would keep startCry silent, and stopCry
    // would hand it to an engine that never started it.
    for (CryFamily& family : cryFamilies) family.voice.reset();
}

void Audio::playMusic(FileChoice files) {
    if (isBgmEnable()) simpleAudio().playMusic(pick(files));
}

void Audio::play(std::string_view file) {
    playOneOf({file});
}

void Audio::playOneOf(FileChoice files) {
    // With the switch off no random number is drawn and no voice is recorded.
    if (isAfxEnable()) fixMaxLimitCrash(simpleAudio().playEffect(pick(files)));
}

void Audio::callOneOf(std::initializer_list<void (*)()> sounds) {
    // The chosen function tests the switch again in play. An entry listed twice, like ppl2 in
    // pplReadyRandom, takes two of the four places in the draw.
    if (isAfxEnable()) pick(sounds)();
}

void Audio::startCry(Family family) {
    CryFamily& cry = cryFamilies[static_cast<std::size_t>(family)];
    // While the switch is off, voice stays empty, so the family can still cry once it is on. The
    // voice is kept here and not passed to fixMaxLimitCrash.
    if (!cry.voice && isAfxEnable()) cry.voice = simpleAudio().playEffect(pick(cry.files));
}

void Audio::stopCry(Family family) {
    CryFamily& cry = cryFamilies[static_cast<std::size_t>(family)];
    // Emptied along with the stop, so a second call does nothing and the family may cry again. The
    // switch is not asked: a cry begun before it went off can still be stopped.
    if (const auto voice = std::exchange(cry.voice, std::nullopt)) simpleAudio().stopEffect(*voice);
}
