/*
 * Supplies a button that changes size while pressed, and black sheets that dim what lies behind an
 * overlay. The button claims a touch only if it is shown and hit, then restores its size and runs
 * its action when the finger lifts; a cancelled touch only restores the size.
 */
#include "battle/hud/PanelParts.h"

#include "core/Audio.h"
#include "core/Text.h"

using namespace engine;

PanelButton::PanelButton(std::string_view picture, float restingScale, float pressedScale, std::function<void()> action)
    : Sprite(picture), restingScale(restingScale), pressedScale(pressedScale), action(std::move(action)) {
    setScale(restingScale);
    // The cancelled case needs this->, because the plain name means the constructor's parameter,
    // which is not captured.
    listen({.swallows = true,
            .began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .cancelled = [this](const Touch&) { setScale(this->restingScale); }});
}

Ref<PanelButton> PanelButton::captioned(std::string_view picture, std::string_view caption, float captionRise,
                                        std::function<void()> action) {
    Ref<PanelButton> button = make<PanelButton>(picture, 1.0f, 0.9f, std::move(action));
    Label* label = button->addChild(shadowedLabel(caption, 30, kSandText));
    label->setPosition(button->size().centre() + Vec2{0, captionRise});
    return button;
}

bool PanelButton::onTouchBegan(const Touch& touch) {
    if (!isShown() || !contains(touch)) return false;
    Audio::clickAfx();
    setScale(pressedScale);
    return true;
}

void PanelButton::onTouchEnded() {
    setScale(restingScale);
    // The action comes last, because it may replace the scene that holds this button.
    action();
}

Ref<ColorLayer> createShade(int opacity) {
    Ref<ColorLayer> shade = make<ColorLayer>(kBlack, opacity);
    // Inside an overlay at scale 0.5 the sheet ends up at 3 x 0.5 = 1.5 times its own size.
    shade->setScale(3);
    return shade;
}

Ref<ColorLayer> createTouchBlocker(int opacity) {
    Ref<ColorLayer> shade = createShade(opacity);
    shade->listen({.swallows = true});
    return shade;
}
