/*
 * Runs the page between the world map and a level's story. init builds the backdrop, the buttons
 * and the unlit medals; initTexPicBySceneId then fills in the texts of one level and passes its
 * best result to setMedals, which decides what is open. A tap on a difficulty ends in choose, and
 * the look of the buttons is always worked out afresh by showChoices from difficulty and
 * hardestOpen. Entering hands the level and the chosen difficulty to the story scene.
 */
#include "menus/world/SelectDifficult.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/story/StoryBase.h"
#include "menus/world/Progress.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

// The rows have to stay in rising order of resultNeeded, because setMedals keeps the last one that
// is met.
struct Difficulty {
    const char* name;
    int resultNeeded;
    float y;
    void (SelectDifficult::*choose)();
};

constexpr Difficulty kDifficulties[] = {
    {"Normal", 0, 583.14f, &SelectDifficult::Callback_starMenu1},
    {"Hard", 3, 496.64f, &SelectDifficult::Callback_starMenu2},
    {"Crazy", 4, 410.14f, &SelectDifficult::Callback_starMenu3},
};

struct Medal {
    const char* unlit;
    const char* lit;
};

constexpr Medal kStar{"doneStar2_1.png", "doneStar2.png"};
// In the order of the results, so that a best result of n lights the first n.
constexpr Medal kMedals[] = {
    kStar, kStar, kStar, {"doneStar3_1.png", "doneStar3.png"}, {"doneStar4_1.png", "doneStar4.png"}};

// The values are positions in the picture list that addChoices gives the toggles, so both have to
// keep the same order.
enum ToggleLook { kChosen, kAvailable, kHidden };

constexpr Color kDescriptionText{215, 210, 185};
constexpr Color kLockedText{65, 50, 35};

Label* addCaption(Node* button, const char* text, Color color) {
    return put(button, plainLabel(text, 28, color), button->size().centre(), 1, 999);
}

}  // namespace

// create comes first, because initTexPicBySceneId hangs its labels on the backdrop and lights the
// medals that init makes.
Ref<Scene> SelectDifficult::scene(int level) {
    const Ref<SelectDifficult> page = create();
    page->initTexPicBySceneId(level);
    return sceneWith(page);
}

bool SelectDifficult::init() {
    setTestLine(this);
    bgPic = addBackdrop(this, "difficultSelect.png", 1);

    Menu* menu = bgPic->addChild(make<Menu>(), 2);
    put(menu, make<MenuItem>("closeDifficult.png", "closeDifficult2.png", [this] { Callback_exitDifficultPage(); }),
        {934.4, 254.9}, 1.4f);
    put(menu, make<MenuItem>("enterBattle.png", "enterBattle2.png", [this] { Callback_enterScene(); }), {1113.6, 254.9},
        1.4f);
    for (int i = 0; i < std::ssize(medals); ++i) {
        medals[i] = put(bgPic, make<Sprite>(kMedals[i].unlit), {167.08 + 50 * i, 363.04}, 2, 9999);
    }
    addChoices();
    // Shows Normal as the one open choice. setMedals does this again with the stored result,
    // unless that is out of range.
    showChoices();
    return true;
}

void SelectDifficult::addChoices() {
    using Looks = std::vector<std::string>;
    Menu* menu = bgPic->addChild(make<Menu>(), 2);
    for (int i = 0; i < std::ssize(choices); ++i) {
        const Difficulty& kind = kDifficulties[i];
        Choice& choice = choices[i];
        const Vec2 place{1024, kind.y};
        // The method pointer from the table is tied to this page, so a tap reaches choose with the
        // index of its difficulty.
        choice.toggle = put(
            menu, make<MenuToggle>(Looks{"difficult1.png", "difficult1_1.png", ""}, std::bind_front(kind.choose, this)),
            place, 1.1f);
        choice.caption = addCaption(choice.toggle, kind.name, kSandText);
        // Normal needs no result and so gets no lock, which is why showChoices tests the pointer.
        if (kind.resultNeeded == 0) continue;
        // Tapping a lock does nothing. It carries a darker caption of its own, because showChoices
        // hides the toggle's while the difficulty is locked.
        choice.lock = put(menu, make<MenuToggle>(Looks{"difficult1_2.png"}, [] {}), place, 1.1f);
        addCaption(choice.lock, kind.name, kLockedText);
    }
}

void SelectDifficult::initTexPicBySceneId(int level) {
    sceneId = level;
    // Has to come before the labels, which take the level's name and the texts for Normal from it.
    readDescription();

    const auto addText = [this](const std::string& text, float size, Color color, Vec2 position, float scale) {
        Label* label = put(bgPic, shadowedLabel(text, size, color), position, scale, 1);
        label->setAlignment(HAlign::Centre);
        return label;
    };
    const Size page = bgPic->size();
    addText(sceneName, 55, kMintText, {page.width * 0.2f, 20 + page.height * 0.6f}, 0.7f);
    diffLabel = addText(choices[0].text, 38, kDescriptionText, {page.width * 0.21f, 20 + page.height * 0.49f}, 0.9f);
    detailLabel = addText(choices[0].detail, 21, kDescriptionText, {645.12, 501.28}, 1.5f);
    setMedals(bestResult(level));
}

// Whatever the file lacks stays empty, and the level can be entered all the same.
void SelectDifficult::readDescription() {
    const PropertyList file = PropertyList::read(fmt::format("scene{}_detail.xml", sceneId));
    for (const PropertyList& entry : file.items()) {
        // An entry without an id is skipped before toInt, so it cannot pass for level 0. If
        // several entries match, the last one wins.
        if (entry["id"].text().empty() || entry["id"].toInt() != sceneId) continue;
        sceneName = entry["sceneName"].text();
        for (int i = 0; i < std::ssize(choices); ++i) {
            choices[i].text = entry[fmt::format("diff{}", i + 1)].text();
            choices[i].detail = entry[fmt::format("diff{}Detail", i + 1)].text();
        }
    }
}

// A result of 3 lights three medals and opens Hard; 4 lights four and opens Crazy. A result above
// 5 changes nothing. Lit medals are not put out again, so this is for a freshly built page.
void SelectDifficult::setMedals(int result) {
    if (result > std::ssize(medals)) return;
    for (int i = 0; i < result; ++i) medals[i]->setPicture(kMedals[i].lit);
    for (int i = 0; i < std::ssize(choices); ++i) {
        if (result >= kDifficulties[i].resultNeeded) hardestOpen = i;
    }
    showChoices();
}

// With Normal chosen and Hard earned, the three looks are chosen, available and hidden. Just the
// available ones are enabled, so the current choice cannot be tapped again.
void SelectDifficult::showChoices() {
    for (int i = 0; i < std::ssize(choices); ++i) {
        const Choice& choice = choices[i];
        const bool isOpen = i <= hardestOpen;
        const ToggleLook look = i == difficulty ? kChosen : isOpen ? kAvailable : kHidden;
        choice.toggle->setIndex(look);
        choice.toggle->setEnabled(look == kAvailable);
        choice.caption->setVisible(isOpen);
        if (choice.lock) choice.lock->setVisible(!isOpen);
    }
}

void SelectDifficult::choose(int chosen) {
    Audio::clickAfx();
    const Vec2 lift{0, director().visibleSize().height / 32};
    // This needs the old difficulty, so it comes before the assignment. On a screen 640 high the
    // old button sinks by 20 and the new one rises by 20.
    choices[difficulty].toggle->run(moveBy(0.1f, -lift));
    choices[chosen].toggle->run(moveBy(0.1f, lift));
    difficulty = chosen;
    showChoices();
    diffLabel->setText(choices[chosen].text);
    detailLabel->setText(choices[chosen].detail);
    shakeScreen(5, 1);
}

void SelectDifficult::Callback_enterScene() {
    Audio::clickAfx();
    // The choice is recorded in GameData before the story scene is built from the same two values.
    GameData::getInstance()->sceneId = sceneId;
    GameData::getInstance()->difficulty = difficulty;
    director().replaceScene(StoryBase::scene(sceneId, difficulty));
}

void SelectDifficult::Callback_exitDifficultPage() {
    Audio::clickAfx();
    director().replaceScene(WorldMap::scene());
}
