/*
 * Runs the talk box: builds it, types its lines and at the end brings down the arrows that lead
 * on. Callers keep no pointer to the typist; each tap finds the box and its typist again by name
 * under the holder. The typist holds all progress: the line, the next character and the two rows
 * on show. A tap begins a line if none is open, queues the letters up to the next stop mark as
 * delayed actions, and locks out further taps with isTyping until a timer clears it.
 */
#include "menus/story/FontAni.h"

#include <algorithm>

#include "battle/map/LevelTable.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/shops/GameShop.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/story/AniBreathNode.h"
#include "menus/story/StoryBase.h"

using namespace engine;

namespace {

constexpr const char* kBoxName = "talkBgPic";
constexpr const char* kTypistName = "FontAni";
constexpr std::string_view kStopMarks = ",.!?;";
constexpr Color kInk{235, 225, 199};
constexpr float kLetterTime = 0.07f;
constexpr float kLowerRowY = 100;
constexpr float kUpperRowY = 120;

// Positions come out in rising order, which lets typingColor pair the two lists by index.
std::vector<int> positionsOf(char mark, std::string_view text) {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(text); ++i) {
        if (text[i] == mark) positions.push_back(i);
    }
    return positions;
}

/// The same face with its mouth open, for those who have one.
std::string talkingPicture(std::string_view portrait) {
    // For example, head0001.epng becomes head0001_.epng.
    const std::string talking = std::string(portrait.substr(0, portrait.find(".epng"))) + "_.epng";
    return textures().find(talking) ? talking : std::string(portrait);
}

}  // namespace

bool FontAni::init() {
    // typistOf looks the typist up by this name; without it every tap would find the box untended
    // and take it over afresh.
    setName(kTypistName);
    return true;
}

// The box.

FontAni* FontAni::createBgPic(Node* holder, std::string_view portrait, int side) {
    addBackdrop(holder, "groupBg4.png")->setOpacity(70);
    auto* box = holder->addChild(AniBreathNode::createBreathSprite("talkBg.png", 0.76f, 0.76f, 0.75f, 0.75f, 0.25f), 3);
    box->setName(kBoxName);

    FontAni* typist = box->addChild(create());
    typist->box = box;
    typist->arrows = {typist->addArrow("arrow1", -1, Audio::shopSayHello, GameShop::scene),
                      typist->addArrow("arrow2", 1, Audio::upgradeSayHello, GameUpgrade::scene)};
    // The box rests at the centre of the screen, or lower by 15% of the portrait's height: 30 for
    // a picture 200 high.
    typist->oriTalkBgPicPos = director().visibleSize().centre();
    if (!portrait.empty()) {
        Sprite* head = typist->headPic = put(box, make<Sprite>(portrait), typist->portraitPlace(side), 0.62f, 2);
        head->setName("headPic");
        // The face stays unseen until showSpeaker sets the first speaker's picture and place.
        head->setOpacity(0);
        typist->oriTalkBgPicPos.y -= 0.15f * head->size().height;
    }
    box->setPosition(typist->oriTalkBgPicPos);
    typist->setBoxOpacity(0);
    // Each call adds 10, so the box is opaque after 26 calls, about 1.3 seconds; the calls left
    // over stay at 255.
    typist->schedule(&FontAni::updateOpacity, {.interval = 0.05f, .repeats = 30});
    return typist;
}

// An arrow waits far above the screen until the dialogue is over.
Button* FontAni::addArrow(const char* name, float direction, void (*greet)(), Ref<Scene> (*page)()) {
    Button* arrow = put(box, make<Button>("arrow.png"), {335 * direction, 5000}, 1, 33);
    arrow->setName(name);
    // The picture is flipped for the right-hand arrow. Both ends of the pulse carry the same sign,
    // or the pulse would turn that arrow round again.
    const Vec2 mirror{-direction, 1};
    arrow->setScale(0.65f * mirror.x, 0.65f);
    setScaleAni(arrow, 99999, 0, mirror * 0.65f, mirror * 0.5f, 0.25f, 0.25f);
    // The box, unlike its typist, lives as long as the arrow.
    arrow->onTap([box = box, greet, page] {
        greet();
        director().replaceScene(page());
        global_isEnterShopOrUpgradeFromStory = true;
        // This removes the whole holder, which can take the box and the arrow with it, so nothing
        // after it may use a captured value.
        box->parent()->removeFromParent();
        Audio::clickAfx();
    });
    return arrow;
}

Vec2 FontAni::portraitPlace(int side) const {
    // Measured from the box's own origin: a picture 600 wide puts the portrait at -200 or 200.
    const Size picture = box->sprite->size();
    return {picture.width / (side == 0 ? -3 : 3), picture.height / 2};
}

void FontAni::updateOpacity() {
    setBoxOpacity(std::min(fontBgFadeInOpacity + 10, 255));
}

void FontAni::setBoxOpacity(int opacity) {
    // The counter follows the opacity set, so a fade still running goes on from it.
    fontBgFadeInOpacity = opacity;
    box->sprite->setOpacity(opacity);
    for (Button* arrow : arrows) arrow->setOpacity(opacity);
}

FontAni* FontAni::typistOf(Node* holder, const DialogueLine& line) {
    // With no box yet, one is built with this line's portrait; a box whose typist is gone is taken
    // over.
    auto* box = holder->childByName<AniBreathNode>(kBoxName);
    if (!box) return createBgPic(holder, line.portrait, line.side);
    auto* typist = box->childByName<FontAni>(kTypistName);
    return typist ? typist : takeOver(*box);
}

// A box that has lost its typist gets a new one, which takes it over as it stands and starts a fresh line.
FontAni* FontAni::takeOver(AniBreathNode& box) {
    FontAni* typist = box.addChild(create());
    typist->box = &box;
    typist->headPic = box.childByName<Sprite>("headPic");
    // The arrows are picked up and not added again, since the box still holds them.
    for (const char* name : {"arrow1", "arrow2"}) {
        if (auto* arrow = box.childByName<Button>(name)) typist->arrows.push_back(arrow);
    }
    typist->oriTalkBgPicPos = box.position();
    typist->fontBgFadeInOpacity = box.sprite->opacity();
    // The new typist has no label of its own yet, so the old text would stay under the new.
    if (Node* stale = box.childByName("typingFont")) stale->removeFromParent();
    return typist;
}

// The dialogue.

void FontAni::setTypingCusFontAni(std::span<const DialogueLine> lines, Node* holder) {
    if (lines.empty()) return;
    FontAni& typist = *typistOf(holder, lines.front());
    // This must come before the lookup below: once the dialogue is done, the counter equals the
    // number of lines and would index past the end.
    if (typist.dialogueDone) return;

    typist.setTypingCusFontAni_(lines[typist.multiTalkCouter]);
    // finishLine has raised the counter if that burst ended a line. With two lines it is 1 after
    // the first, and 2 brings the arrows down.
    if (typist.multiTalkCouter < std::ssize(lines)) return;
    typist.dialogueDone = true;
    for (Button* arrow : typist.arrows) arrow->setPosition({arrow->position().x, 0});
}

void FontAni::setTypingCusFontAni_(const DialogueLine& line, Node* holder) {
    typistOf(holder, line)->setTypingCusFontAni_(line);
}

void FontAni::setTypingCusFontAni_(const DialogueLine& line) {
    // This comes before the isTyping test because beginLine clears that flag, so a finished line
    // gives way to the next at once.
    if (!label || lineDone) beginLine(line.text);
    // Tests and sets the lock in one step; a tap during a burst ends here and changes nothing.
    if (std::exchange(isTyping, true)) return;

    showSpeaker(line);
    const int burstLength = typeBurst();
    // A burst of 13 characters unlocks after 0.91 + 0.01 - 0.15 = 0.77 seconds, a little before
    // its last letter has settled.
    scheduleOnce(&FontAni::limitRepeatShowMulti, static_cast<float>(burstLength) * kLetterTime + 0.01f - 0.15f);
    if (nextLetter >= std::ssize(label->text())) finishLine();
}

void FontAni::beginLine(std::string_view text) {
    // The old letters go with their label; finishLine has already dropped the pointers to them.
    if (label) label->removeFromParent();
    label = put(box, shadowedLabel(text, 20), {20, 0}, 1.15f);
    label->setName("typingFont");
    // The wrapping has to be set before the loop, which keeps each letter's x from it and
    // overwrites only the y.
    label->setBox({380, 200});
    // Every row is laid over the same place, and shown in its turn.
    for (int i = 0; i < std::ssize(text); ++i) {
        Sprite* letter = label->letter(i);
        if (!letter) continue;
        letter->setVisible(false);
        letter->setPosition({letter->position().x, kLowerRowY});
        letter->setColor(kInk);
    }
    spanStarts = positionsOf('<', text);
    spanEnds = positionsOf('>', text);
    nextLetter = 0;
    // showSpeaker flips this first, so a line's first burst shows the open mouth, the second the
    // closed one, and so on.
    portraitToggle = 0;
    isTyping = false;
    lineDone = false;
}

void FontAni::finishLine() {
    // These letters belong to the label that the next beginLine removes, so no pointer to them may
    // be kept.
    lineLetters.clear();
    upperLetters.clear();
    lineDone = true;
    ++multiTalkCouter;
    setBoxOpacity(255);
}

void FontAni::showSpeaker(const DialogueLine& line) {
    if (!headPic) return;
    portraitToggle = 1 - portraitToggle;
    headPic->setPicture(portraitToggle == 1 ? talkingPicture(line.portrait) : line.portrait);
    headPic->setPosition(portraitPlace(line.side));
    headPic->setOpacity(255);
    // Back to rest first, or a shake cut short by the next would leave the box out of place.
    box->setPosition(oriTalkBgPicPos);
    setSkakeAni(box, 1, 0, 0, 10, 1.85f);
}

// The letters.

/// Returns how many characters led up to a stop mark, or 0 if the line ran out first.
int FontAni::typeBurst() {
    const std::string& text = label->text();
    const int lastStop = nextLetter;
    int typed = 0;
    while (nextLetter < std::ssize(text)) {
        // Characters without a sprite are counted too. In "KINGTHUR: We? You were with my
        // grandfather?" the first burst returns 13 and the second 30, of which 25 are letters
        // typed one after another.
        const int index = nextLetter++;
        Sprite* letter = label->letter(index);
        if (!letter) continue;
        typingColor(label, index);
        // Spaces take time only in a line's first burst.
        typeLetter(letter, static_cast<float>(lastStop == 0 ? index : typed++) * kLetterTime);
        // Tested after typing, so the mark itself still appears in this burst.
        if (kStopMarks.find(text[index]) != std::string_view::npos) return nextLetter - lastStop;
    }
    return 0;
}

void FontAni::typeLetter(Sprite* letter, float wait) {
    letter->run(sequence(delay(wait), scaleTo(0, 1.5f), call(typingAudio), moveBy(0.06f, {0, -15}), show(),
                         moveBy(0.09f, {0, 15}), delay(0.05f), scaleTo(0, 1)));
    // The test runs before this letter joins the row, so it is measured against the old row's
    // first letter and then becomes the first of the new one.
    if (startsNewRow(*letter)) raiseRow(wait + 0.1f);
    lineLetters.push_back(letter);
}

bool FontAni::startsNewRow(const Sprite& letter) const {
    // The second letter of a row may itself stand within 10 of the first, so a row needs three
    // letters before a return to the left edge counts.
    if (lineLetters.size() < 3) return false;
    return std::abs(static_cast<int>(letter.position().x) - static_cast<int>(lineLetters.front()->position().x)) < 10;
}

void FontAni::raiseRow(float wait) {
    // This happens while the burst is being queued and not when the row moves, so a burst that
    // spans three rows loses the first before it is typed.
    for (Sprite* letter : upperLetters) letter->removeFromParent();
    upperLetters = std::exchange(lineLetters, {});
    for (Sprite* letter : upperLetters) {
        letter->setName("line2");
        letter->run(
            sequence(delay(wait), moveBy(0.06f, {0, 30}), moveBy(0.09f, {0, -10}), call([letter] { biasY(letter); })));
    }
}

void FontAni::biasY(Sprite* letter) {
    // The moves before this add 30 and take off 10, from 100 to 120; setting the height outright
    // leaves the row even.
    letter->setPosition({letter->position().x, kUpperRowY});
    letter->run(fadeTo(0.07f, 60));
}

void FontAni::typingColor(Label* text, int index) const {
    // A bracket without a partner is left out of the pairs.
    const std::size_t spans = std::min(spanStarts.size(), spanEnds.size());
    for (std::size_t i = 0; i < spans; ++i) {
        if (index >= spanStarts[i] && index <= spanEnds[i]) text->letter(index)->setColor(kMintText);
    }
}

void FontAni::typingAudio() {
    Audio::typing();
}

// Not in use.

void FontAni::setTypingCusFontAni(const DialogueLine& line, Node* holder) {
    setTypingCusFontAni_(line, holder);
    typistOf(holder, line)->enterBattleIfDone();
}

void FontAni::enterBattleIfLastScene() {
    if (GameData::getInstance()->sceneId == kBossLevel) enterBattleIfDone();
}

void FontAni::enterBattleIfDone() {
    if (!lineDone) return;
    if (auto* story = dynamic_cast<StoryBase*>(box->parent())) story->enterBattle();
}

void FontAni::setTypingSysFontAni() {
    static constexpr std::string_view kSample = "One letter at a time.";
    Label* sample = addChild(plainLabel("", 20, kWhite));
    sample->schedule("type", {.interval = 0.1f, .repeats = kSample.size() - 1},
                     [sample](float) { sample->setText(kSample.substr(0, sample->text().size() + 1)); });
}

FontAni* FontAni::getInstance() {
    static const Ref<FontAni> FontAniInstance = create();
    return FontAniInstance;
}
