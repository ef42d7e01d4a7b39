/*
 * Builds the map's HUD with its buttons parked out of place, then flies them in the first time the
 * scene has finished entering. That same moment fills in the star and crystal totals. Page buttons
 * act on the press and change scene after a short bounce, while the other buttons act on a tap.
 * The leaderboard and the slot machine exclude each other: the button of either one hides the
 * other. Several effects move the map picture itself, which is looked up through the parent, so
 * this layer must share a parent with the map by then.
 */
#include "menus/world/WorldMapUi.h"

#include "bridge/FirebaseDataTrace.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Motion.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "menus/Page.h"
#include "menus/Purse.h"
#include "menus/TranEnvFx.h"
#include "menus/shops/GameShop.h"
#include "menus/shops/GameUpgrade.h"
#include "menus/shops/Laohuji.h"
#include "menus/shops/Others.h"
#include "menus/title/WelcomeLogin.h"
#include "menus/world/Progress.h"
#include "menus/world/Rank.h"
#include "menus/world/WorldMap.h"

using namespace engine;

namespace {

// These values travel as the plain int that `delayReplaceSceneById` compares, so both must stay in
// step.
enum PageId { kShop, kSkillTree, kExtras };

constexpr float kOffScreen = 800;  // how far from their places the buttons wait for the fly-in
constexpr float kFlightTime = 0.35f;
constexpr float kTopButtonScale = 0.35f;
constexpr float kPanelX = 130;

}  // namespace

bool WorldMapUi::init() {
    winSize = director().winSize();
    addPageButtons();
    addScorePlate();
    addExitButton();
    addLeaderboard();
    addVignette(this, byScreenClass(230, 230, 160, 130), -1);
    addSlotMachine();
    return true;
}

// The buttons wait above their places, in the coordinates of a row scaled to 0.83. Leaving the
// screen-class correction aside, a height of 640 starts them at 766, and `flyIn` brings them to
// 119.6.
void WorldMapUi::addPageButtons() {
    Node* row = put(this, make<Node>(), {}, 0.83f);
    const Vec2 rightmost{0.9f * winSize.width + 115,
                         kOffScreen + 30 - 0.1f * winSize.height + byScreenClass(-8, 0, -30, 0)};
    const auto add = [&](const char* picture, float offsetX, PageId page) {
        Button* button = put(row, make<Button>(picture, picture), rightmost + Vec2{offsetX, 0});
        button->setCallback([this, button, page](TouchPhase phase) { pressPageButton(*button, page, phase); });
        return button;
    };
    extrasBtn = add("rank.png", 0, kExtras);
    shopBtn = add("shop.png", -200, kShop);
    upgradeBtn = add("upgrade.png", -100, kSkillTree);
}

// Where a top button waits before it rises. `flyIn` adds 800 less a fifth of the height, which
// ends at 0.92 of the height: for 640, from -83.2 to 588.8.
Vec2 WorldMapUi::topRow(float offsetX) const {
    return {0.815f * winSize.width + offsetX, 1.12f * winSize.height - kOffScreen};
}

Button* WorldMapUi::addTopButton(const char* picture, const char* name, float offsetX) {
    Button* button = put(this, make<Button>(picture), topRow(offsetX), kTopButtonScale);
    button->setName(name);
    return button;
}

// Both labels are placed by fractions of the plate's size, so they keep their fields if the
// picture changes. The zeros last until `onEnterFinished`.
void WorldMapUi::addScorePlate() {
    scorePlate = put(this, make<Sprite>("worldMapScore.png"), topRow(0), 0.5f);
    scorePlate->setName("container");
    const Size plate = scorePlate->size();
    const float y = plate.height * 0.55f - 3;
    starLabel = put(scorePlate, plainLabel("0", 26, kPlateText), {plate.width * 0.8f, y});
    crystalLabel = put(scorePlate, plainLabel("0", 26, kPlateText), {plate.width * 0.3f, y});
    crystalLabel->setName("cryTex");
}

void WorldMapUi::addExitButton() {
    exitBtn = addTopButton("exitBtn.png", "exitBtn", -456);
    exitBtn->onTap([] {
        director().replaceScene(TranEnvFx::create(2, WelcomeLogin::scene()));
        Audio::clickAfx();
    });
}

void WorldMapUi::addLeaderboard() {
    // Shares its place with `rankBtn` and stays hidden, yet still takes part in the flight and the
    // landing.
    rankNameBtn = addTopButton("rankName.png", "rankName", -326);
    rankNameBtn->setVisible(false);

    rankPanel = put(this, make<ImageView>("rankBg.epng"), {kPanelX, 0.55f * winSize.height + kOffScreen}, 0.53f);
    rankPanel->setName("rank");
    rankPanel->setTouchEnabled(true);
    rankPanel->setVisible(false);
    rankPanel->onTap([this] { dismissLeaderboard(); });
    rank = put(rankPanel, Rank::create(), {rankPanel->size().width / 2, rankPanel->size().height * 0.8f});
    rank->setName("rankTex");

    rankBtn = addTopButton("rankBtn.png", "rankBtn", -326);
    // `slotMachine` is still null at this point, because `addSlotMachine` runs later in `init`.
    // Capturing `this` makes the handler read it at the time of the tap.
    rankBtn->onTap([this] {
        // Hidden but listening, the machine would spend crystals on spins that nobody sees.
        slotMachine->setOpen(false);
        rankPanel->setVisible(!rankPanel->isVisible());
        // Goes back to the day list on each tap, whichever list the arrows had left showing.
        rank->refreshList(Rank::kDayList);
        Audio::reborn();
        Audio::clickAfx();
    });

    rankArrowLeft = addRankArrow("rankBtn1", -30);
    rankArrowLeft->setScale(-1, 1);  // mirrored about its anchor, which is what puts it beside the panel
    rankArrowRight = addRankArrow("rankBtn2", 380);
}

// There are two lists, so both arrows do the same thing: they show the one that is not on display.
Button* WorldMapUi::addRankArrow(const char* name, float x) {
    Button* arrow = put(rankPanel, make<Button>("selectCharArrow2.png"), {x, 220});
    arrow->setName(name);
    arrow->setAnchor({1, 0.5f});
    arrow->onTap([this] {
        shakeMapScale(0);
        rank->refreshList(rank->isWeekListShow() ? Rank::kDayList : Rank::kWeekList);
        Audio::clickAfx();
    });
    return arrow;
}

void WorldMapUi::dismissLeaderboard() {
    // A fly-in that is still running would pull against the way out, so it is stopped and the
    // panel is put at a fixed starting place first. The fourth screen class starts from wherever
    // the panel is.
    rankPanel->stopAllActions();
    rankPanel->setPosition(byScreenClass<Vec2>({kPanelX, 185}, {kPanelX, 150}, {kPanelX, 305}, rankPanel->position()));
    rankPanel->run(moveTo(0.55f, {kPanelX, 0.55f * winSize.height + kOffScreen}));
    Audio::clickAfx();
}

void WorldMapUi::addSlotMachine() {
    luckyBtn = addTopButton("lucky.png", "luckyBtn", -391);
    // The machine is a child of its button, so it travels with it and shares its scale: 1.9 inside
    // 0.35 shows at about 0.67. Its position is in the button's coordinates too.
    slotMachine = put(luckyBtn, Laohuji::create(), {-515, -635}, 1.9f);
    // The static reward callback has no HUD to ask, so it finds the machine through this weak
    // pointer.
    laohuji = slotMachine;
    luckyBtn->onTap([this] {
        rankPanel->setVisible(false);
        slotMachine->setOpen(!slotMachine->isVisible());
        Audio::reborn();
        Audio::clickAfx();
    });

    // The flags of these levels stand where the machine would cover them.
    const int opened = Progress::load().opened;
    if (opened >= 4 && opened <= 6) slotMachine->setOpen(false);
}

void WorldMapUi::onEnterFinished() {
    starLabel->setText(starTally(starsOwned()));
    crystalLabel->setText(std::to_string(crystals()));
    // The totals are read again at every entry, but the flight happens once: its moves are
    // relative, and a second run would carry the buttons past their places.
    if (std::exchange(flyInPending, false)) flyIn();
}

void WorldMapUi::flyIn() {
    for (Node* button : pageButtons()) button->run(moveBy(kFlightTime, {0, 0.24f * winSize.height - kOffScreen}));
    const Vec2 rise{0, kOffScreen - 0.2f * winSize.height};
    scorePlate->run(moveBy(kFlightTime, rise));
    for (Node* button : topButtons()) button->run(moveBy(kFlightTime, rise));

    rankPanel->run(moveTo(0.25f, {kPanelX, byScreenClass<float>(185, 138, 305, rankPanel->position().y)}));
    slotMachine->run(moveTo(0.25f, {-515, byScreenClass(-635, -565, -755, -635)}));
    setShakeAni();
}

void WorldMapUi::setShakeAni() {
    const auto land = [](Node* node, float peak, float rest) {
        setScaleAni(node, 1, kFlightTime, peak, rest, 0.05f, 0.05f);
    };
    for (Node* button : pageButtons()) land(button, 0.715f, 0.55f);
    land(scorePlate, 0.715f, 0.55f);
    for (Node* button : topButtons()) land(button, 0.5f, kTopButtonScale);
    land(rankPanel, 0.605f, 0.55f);
    run(sequence(delay(0.15f), call([this] { delayAudio_flyIn(); }), delay(0.3f),
                 call([this] { delayAudio_flyEnd(); })));

    Node* map = mapPicture();
    // The picture's own scale is read first, so that the bump can return to it. The moves of -20
    // and +20 cancel out, leaving the map where it was.
    const float scale = map->scale().x;
    map->run(sequence(delay(0.39f), spawn(moveBy(0.05f, {0, -20}), scaleTo(0.05f, 1.03f * scale)),
                      spawn(moveBy(0.05f, {0, 20}), scaleTo(0.05f, scale))));
}

void WorldMapUi::delayAudio_flyIn() {
    Audio::reborn();
}

void WorldMapUi::delayAudio_flyEnd() {
    Audio::gatherPoint();
}

// The page opens about 0.18 seconds after the press, even if the finger is still down. `busy` is
// claimed only by a press, since the phase is tested first; a second press meanwhile does nothing.
void WorldMapUi::pressPageButton(Button& button, int id, TouchPhase phase) {
    if (phase == TouchPhase::Ended) busy = false;
    if (phase != TouchPhase::Began || std::exchange(busy, true)) return;
    button.run(sequence(scaleTo(0.04f, 1.35f), scaleTo(0.04f, 0.8f), delay(0.1f),
                        call([this, id] { delayReplaceSceneById(id); })));
    shakeMapScale(0.04f);
}

void WorldMapUi::delayReplaceSceneById(int id) {
    if (director().isChangingScene()) return;  // another finger has chosen a way out during the button's bounce
    Audio::clickAfx();
    if (id == kShop) director().replaceScene(GameShop::scene());
    if (id == kSkillTree) director().replaceScene(GameUpgrade::scene());
    if (id == kExtras) director().replaceScene(Others::scene());
}

// Neither the parent nor the map is checked for null, so this can't be called from `init`, before
// the layer has been added to the scene.
Node* WorldMapUi::mapPicture() const {
    return parent()->childByName<WorldMap>(WorldMap::kName)->mapSprite;
}

void WorldMapUi::shakeMapScale(float delay) {
    shakeScaleAni(mapPicture(), delay, 3, false);
}

void WorldMapUi::Callback_laohujiReward() {
    // The crystals are added before the machine is looked for, so the payment does not depend on
    // it; only the number on display does.
    const int total = addCrystals(kVideoCrystals);
    if (laohuji) laohuji->setNum(total);
    FirebaseDataTrace::traceRewardFini();
}
