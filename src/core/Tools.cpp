/*
 * Puts overlays on a given parent: a shrinking hint circle, a flash of two layers, and a panel of
 * game cards. The overlays are children of that parent and are found again there by tag or by
 * name, so a later call can replace or remove them without holding pointers. The flash also puts
 * the Tools node itself on the parent, for its timers, while the panel needs no instance.
 */
#include "core/Tools.h"

#include <fmt/format.h>

#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/Stored.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"

using namespace engine;

namespace {

constexpr int kTipTag = 999123;

constexpr std::string_view kFlashBackdrop = "fxBgBlack";
constexpr std::string_view kFlashLight = "fxLight";
constexpr float kFlashSeconds = 0.04f;

constexpr std::string_view kPanelFrame = "bgBlack";
constexpr std::string_view kPanelShade = "blackBgFunGame";
constexpr int kPanelTag = 98992;
// One below kPanelTag, so the shade is drawn under the frame and the close button.
constexpr int kPanelShadeTag = 98991;

/// One card of the other-games panel, at the frame's size divided by its two numbers.
struct GameCard {
    // Divides the frame's width: 3.25 gives the left column at about 0.31, 2 the middle, 1.445 the
    // right at about 0.69.
    double acrossDivisor;
    // Divides the frame's height: 1.602 gives the top row at about 0.62, 2.67 the lowest at about
    // 0.37.
    double upDivisor;
    std::string_view icon{};  ///< with none, the card is blank
    int storePage = 0;
    // The store key that counts openings of this card's page; with none, they are not counted.
    std::string_view clickCounter{};
};

// The cards' callbacks keep references to these entries, so the table has to outlive every panel;
// at namespace scope it does.
constexpr GameCard kGameCards[] = {
    {2, 1.602, "game1.png", 1, "clickGameB"},
    {3.25, 1.602, "game2.png", 0, "clickGameA"},
    {1.445, 1.602, "game3.png", 2, "clickGameC"},
    {3.25, 2, "game4.png", 3},
    {2, 2},
    {1.445, 2},
    {2, 2.67},
    {3.25, 2.67},
    {1.445, 2.67},
};

/// These overlays use one number as both their tag and their drawing order.
template <class T>
T* addTagged(Node* parent, const Ref<T>& child, int tag) {
    child->setTag(tag);
    return parent->addChild(child, tag);
}

ColorLayer* addFlashLayer(Node* parent, std::string_view name, Paint paint, Vec2 position) {
    auto* layer = parent->addChild(make<ColorLayer>(paint.color, paint.opacity, Size{640, 640}));
    layer->setName(std::string(name));
    layer->setPosition(position);
    // The square of 640 then spans 1920 points each way.
    layer->setScale(3);
    return layer;
}

Sprite* addPanelFrame(Node* parent) {
    auto* frame = addTagged(parent, make<Sprite>("battleBg1.png"), kPanelTag);
    frame->setName(std::string(kPanelFrame));
    frame->setPosition(parent->size().centre() + Vec2{0, 15});
    // The frame's own picture has opacity 0; its size still matters, because addGameCard places
    // the cards by it.
    frame->setOpacity(0);
    frame->setScale(0.7f);
    return frame;
}

void addPanelShade(Node* parent) {
    auto* shade = addTagged(parent, make<ColorLayer>(kBlack, 210, Size{680, 480}), kPanelShadeTag);
    shade->setName(std::string(kPanelShade));
    shade->setPosition(director().visibleSize().centre());
    shade->setScale(5);
    // It keeps touches only from the lower half of the page.
    const Rect guarded{-10, -20, shade->size().width + 20, shade->size().height / 3 + 50};
    // The rectangle comes to 700 by 210. It is captured by value because the handler outlives this
    // call.
    shade->listen({.swallows = true, .began = [shade, guarded](const Touch& touch) {
                       return shade->isVisible() && shade->contains(touch, guarded);
                   }});
}

void addPanelCloseButton(Node* parent) {
    auto* close = addTagged(parent, make<Button>("closeShop.png"), kPanelTag);
    close->setPosition(parent->size().centre() - Vec2{0, 120});
    close->setScale(0.264f);
    // Frame, shade and button are separate children of the parent, so closing takes three
    // removals; the cards go with the frame.
    close->onTap([parent, close] {
        close->removeFromParent();
        parent->removeChildByName(kPanelFrame);
        parent->removeChildByName(kPanelShade);
        Audio::reborn();
    });
}

// The click sounds when the touch begins, but the page opens only when it ends. A blank card makes
// the sound and does nothing more.
void touchGameCard(const GameCard& game, TouchPhase phase) {
    if (phase == TouchPhase::Began) Audio::clickAfx();
    if (phase != TouchPhase::Ended || game.icon.empty()) return;
    MyAdmobCpp::getInstance()->openDownloadLink(game.storePage);
    if (!game.clickCounter.empty()) addToStored(game.clickCounter);
}

// The card stays hidden for 0.45 s, then opens from zero width: one at scale 0.35 swells to about
// 0.47 and settles back at 0.35. The sound is a second action beside it, 0.05 s after the card
// shows.
void flipOpen(Node* card) {
    const float scale = card->scale().x;
    card->setVisible(false);
    card->run(
        sequence(delay(0.45f), show(), scaleTo(0, 0, scale), scaleTo(0.07f, scale * 1.35f), scaleTo(0.1f, scale)));
    card->run(sequence(delay(0.5f), call(Tools::openIconSound)));
}

void addGameCard(Node* frame, const GameCard& game, const std::string& name) {
    auto* card = frame->addChild(make<Button>("card1.png"), 2);
    card->setName(name);
    card->setScale(0.35f);
    card->setPosition({frame->size().width / game.acrossDivisor, frame->size().height / game.upDivisor});

    Button* icon = game.icon.empty() ? nullptr : card->addChild(make<Button>(game.icon));
    // A blank card gets an empty sprite as its face, so naming and placing need no second case;
    // the touches then go to the card itself.
    Sprite* face = icon ? icon : card->addChild(make<Sprite>());
    face->setName(name);
    face->setPosition(card->size().centre());
    (icon ? icon : card)->setCallback([&game](TouchPhase phase) { touchGameCard(game, phase); });
    flipOpen(card);
}

}  // namespace

void Tools::showTipCircle(Node* parent, float delay, int times, Vec2 position, float scale) {
    if (std::exchange(isTipRunning, true) || !parent) return;
    parent->removeChildByTag(kTipTag);

    auto* circle = addTagged(parent, make<Sprite>("circle.png"), kTipTag);
    circle->setOpacity(0);
    circle->setScale(scale);
    circle->setPosition(position);
    // Each pulse shrinks to nothing in 0.825 s and jumps back to full scale. The last shrink
    // stands apart, so that the circle goes while it is at zero: 3 times means two pulses and the
    // final one.
    Action pulses = repeat(sequence(scaleTo(0.825f, 0), scaleTo(0, scale)), times - 1);
    circle->run(sequence(engine::delay(delay), fadeIn(0.15f), std::move(pulses), scaleTo(0.65f, 0), removeSelf()));
    scheduleOnce(&Tools::showTipCircle_, static_cast<float>(delay + 0.15 + times * 0.65));
}

void Tools::setLight(Node* parent, Paint paint) {
    if (parent->childByName(kFlashBackdrop) || parent->childByName(kFlashLight)) {
        parent->removeChildByName(kFlashBackdrop);
        parent->removeChildByName(kFlashLight);
        unschedule(&Tools::setLightRestore1);
        unschedule(&Tools::setLightRestore2);
        removeFromParent();
        return;
    }
    // Timers run only on stage.
    const Ref<Tools> self = this;
    // The reference taken above keeps this object alive if its former parent held the last one.
    removeFromParent();
    parent->addChild(self)->setVisible(false);

    const Size size = parent->size();
    addFlashLayer(parent, kFlashBackdrop, {{90, 50, 90}, 250}, size.centre());
    addFlashLayer(parent, kFlashLight, paint, {size.width, size.height})->setGlobalZOrder(500);
    scheduleOnce(&Tools::setLightRestore1, kFlashSeconds);
    scheduleOnce(&Tools::setLightRestore2, kFlashSeconds);
}

void Tools::setLightRestore1() {
    parent()->removeChildByName(kFlashBackdrop);
}

void Tools::setLightRestore2() {
    parent()->removeChildByName(kFlashLight);
}

void Tools::setFunGames(Node* parent) {
    if (Node* frame = parent->childByName(kPanelFrame)) {
        frame->removeFromParent();
        return;
    }
    Sprite* frame = addPanelFrame(parent);
    addPanelShade(parent);
    addPanelCloseButton(parent);
    int number = 0;
    // The names run from card000 to card008, and each is shared by a card and its face.
    for (const GameCard& game : kGameCards) addGameCard(frame, game, fmt::format("card{:03}", number++));
}

void Tools::openIconSound() {
    Audio::clickAfx();
}
