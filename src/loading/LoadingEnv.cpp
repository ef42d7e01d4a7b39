#include "loading/LoadingEnv.h"

#include <array>

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "loading/PictureLists.h"
#include "menus/shops/Laohuji.h"
#include "menus/title/FollowMe.h"
#include "menus/world/Rank.h"

using namespace engine;

namespace {

constexpr std::string_view kLoadingText = "     Loading...";

/// Attacking, then walking towards the viewer, away and sideways.
constexpr std::array<std::string_view, 4> kSuffixes{"A", "F", "B", "LR"};

struct UnitBatch {
    int step;
    std::array<const char*, 3> units;  // null where there are fewer
    std::array<int, kSuffixes.size()> frameCounts;
};

constexpr UnitBatch kUnitBatches[] = {
    {4, {"mon001", "mon002", "mon003"}, {7, 6, 6, 6}},
    {5, {"mon004", "mon005", "mon006"}, {5, 6, 6, 6}},
    {6, {"mon007", "mon008", "mon009"}, {6, 6, 6, 6}},
    {7, {"mon010", "mon011"}, {5, 6, 6, 6}},
    {8, {"boss001"}, {5, 5, 5, 5}},
    {9, {"hero001", "hero002", "hero003"}, {7, 6, 7, 6}},
    {10, {"hero004", "hero005"}, {7, 6, 1, 6}},
    {10, {"hero006"}, {5, 6, 1, 6}},
    {11, {"hero007", "hero008", "hero009"}, {6, 6, 1, 6}},
    {12, {"hero010", "hero011", "hero012"}, {3, 6, 1, 6}},
};

struct EffectAnimation {
    const char* name;
    std::string_view folder;
    int frameCount;
};

constexpr EffectAnimation kEffectAnimations[] = {
    {"logo", "fx/logo/", 16},   {"lastActTp", "fx/tp/", 16}, {"bombB", "fx/bombB/", 11},
    {"bombA", "fx/bombA/", 11}, {"arrowA", "", 5},           {"flash", "fx/flash/", 5},
};

/// Every request for a listed picture or for a unit's frame.
constexpr int kCountedLoads = [] {
    int loads = std::size(kScreenPictures) + 2 * std::size(kTowerPictures) + std::size(kPanelPictures);
    for (const UnitBatch& batch : kUnitBatches) {
        for (const char* unit : batch.units) {
            for (const int frames : batch.frameCounts) loads += unit ? frames : 0;
        }
    }
    return loads;
}();
static_assert(kCountedLoads == 768);

std::string unitFolder(std::string_view unit) {
    constexpr std::array kHeroKinds{"warrior/sword", "archer/bow", "mage/mag", "gun/gun"};  // three heroes each
    const auto numberAfter = [unit](std::string_view prefix) {
        const bool fits = unit.starts_with(prefix) && unit.size() == prefix.size() + 3;
        return fits ? wholeNumber<int>(unit.substr(prefix.size())).value_or(0) : 0;
    };
    if (const int monster = numberAfter("mon"); monster >= 1 && monster <= 23) {
        return fmt::format("char/mon/{:03}", monster);
    }
    if (const int hero = numberAfter("hero"); hero >= 1 && hero <= 12) {
        return fmt::format("char/hero/{}{}", kHeroKinds[(hero - 1) / 3], (hero - 1) % 3 + 1);
    }
    return unit == "boss001" ? "char/mon/boss001" : "";
}

}  // namespace

bool LoadingEnv::init() {
    director().setTimeScale(1);
    setTestLine(this);
    const Size screen = director().visibleSize();

    auto* title = addChild(shadowedLabel("         A Solo Indie Game", 40, kParchmentText));
    title->setPosition(screen.centre());
    title->setScale(0.4f);

    shareLabel = addChild(createMyFont(kLoadingText, global_gameFont, 30));
    shareLabel->setPosition({screen.width / 1.965, 70});
    shareLabel->setScale(0.5f);
    shareLabel->setColor(kGrey);
    shareLabel->setOpacity(161);
    return true;
}

void LoadingEnv::onEnterFinished() {
    scheduleOnce(&LoadingEnv::loadRes, 1);
}

void LoadingEnv::loadRes() {
    using L = LoadingEnv;
    setMyVisible(shareLabel, true);
    for (const auto step :
         {&L::load015, &L::load014, &L::load000, &L::load001, &L::load002, &L::load003, &L::load004, &L::load005,
          &L::load006, &L::load007, &L::load008, &L::load009, &L::load010, &L::load011, &L::load012, &L::load013}) {
        (this->*step)();
    }
}

void LoadingEnv::load000() {
    loadPictures(kScreenPictures);
}

void LoadingEnv::load001() {
    loadPictures(kTowerPictures);
}

void LoadingEnv::load002() {
    loadPictures(kPanelPictures);
}

void LoadingEnv::load013() {
    for (const auto& [name, folder, frameCount] : kEffectAnimations) loadPicsToCacheByName(folder, name, frameCount);
}

void LoadingEnv::load014() {
    Laohuji::loadToCache();
}

void LoadingEnv::load015() {
    Audio::preload();
}

void LoadingEnv::loadPictures(std::span<const std::string_view> pictures) {
    for (const std::string_view picture : pictures) {
        textures().loadAsync(picture, [self = Weak<LoadingEnv>(this)](Texture*) {
            if (self) self->CallBack_loadPic();
        });
    }
}

void LoadingEnv::loadUnits(int step) {
    for (const UnitBatch& batch : kUnitBatches) {
        for (const char* unit : batch.units) {
            if (batch.step != step || !unit) continue;
            for (std::size_t i = 0; i < kSuffixes.size(); ++i) loadAni(unit, kSuffixes[i], batch.frameCounts[i]);
        }
    }
}

std::string LoadingEnv::getPicPath(std::string_view unit, std::string_view suffix) {
    if (suffix == "A") return unitFolder(unit) + "/atk/";
    return fmt::format("{}/walk/{}/", unitFolder(unit), suffix == "F" || suffix == "B" ? suffix : "LR");
}

void LoadingEnv::loadPicsAniByNameToCache(std::string_view unit, std::string_view suffix, int count) {
    const std::string folder = getPicPath(unit, suffix);
    const std::string name = fmt::format("{}{}", unit, suffix);
    for (int index = 0; index < count; ++index) {
        const auto collect = [self = Weak<LoadingEnv>(this), count, index, name](Texture* frame) {
            if (self) self->CallBack_createAni(frame, count, index, name);
        };
        textures().loadAsync(fmt::format("{}{}{:04}.png", folder, name, index), collect);
    }
}

void LoadingEnv::CallBack_createAni(Texture* frame, int count, int index, const std::string& name) {
    // A frame that is missing or already cached is reported ahead of its turn, so each is put in its own place.
    Assembly& assembly = aniFrames[name];
    assembly.frames.resize(count);
    assembly.frames[index] = frame;
    if (++assembly.arrived == count) {
        std::erase_if(assembly.frames, [](const Ref<Texture>& texture) { return !texture; });
        animations().add(name, make<Animation>(std::move(assembly.frames)));
        aniFrames.erase(name);
    }
    CallBack_loadPic();
}

void LoadingEnv::loadPicsToCacheByName(std::string_view folder, const std::string& name, int count) {
    animations().add(name, createMyAni(folder, name + "%04d.png", count));
}

Ref<Animation> LoadingEnv::createMyAni(std::string_view folder, std::string_view pattern, int count) {
    std::vector<Ref<Texture>> frames;
    for (int index = 0; index < count; ++index) {
        Texture* frame = getTxr(std::string(folder) + fmt::sprintf(pattern, index));
        if (!frame) break;
        frames.emplace_back(frame);
    }
    return make<Animation>(std::move(frames));
}

void LoadingEnv::CallBack_loadPic() {
    ++loadedCount;
    const auto percent = static_cast<float>(loadedCount / double{kCountedLoads} * 100);
    setLoadingPercent(fmt::format("{:f}", percent).substr(0, 5));
    if (loadedCount == kCountedLoads) scheduleOnce(&LoadingEnv::changeScene, 2);
}

void LoadingEnv::setLoadingPercent(const std::string& percent) {
    shareLabel->setText(fmt::format("{}{}%", kLoadingText, percent));
}

void LoadingEnv::changeScene() {
    Rank::getInstance()->getServData();
    director().replaceScene(make<FadeTransition>(1.0f, FollowMe::scene()));
}

void LoadingEnv::CallBack_netFailureText() {
    const auto grow = [this](float amount) { shareLabel->setScale(shareLabel->scale().x + amount); };
    const auto press = [this, grow](const Touch& touch) {
        if (!shareLabel->contains(touch)) return false;
        grow(0.25f);
        return true;
    };
    const auto release = [this, grow](const Touch&) {
        grow(-0.25f);
        gameExit();
    };
    shareLabel->listen({.swallows = true, .began = press, .ended = release});
}

void LoadingEnv::gameExit() {
    director().end();
}
