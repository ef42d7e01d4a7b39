// What the pause panel and the two overlays are made of.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// A picture that changes size under a finger, and acts wherever that finger is lifted.
class PanelButton : public engine::Sprite {
public:
    PanelButton(std::string_view picture, float restingScale, float pressedScale, std::function<void()> action);

    /// The wide button with a word on it, which stands `captionRise` above its middle.
    static engine::Ref<PanelButton> captioned(std::string_view picture, std::string_view caption, float captionRise,
                                              std::function<void()> action);

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded();

    float restingScale;
    float pressedScale;
    std::function<void()> action;
};

/// A black sheet large enough to cover the screen from inside an overlay of half size.
engine::Ref<engine::ColorLayer> createShade(int opacity);
/// A shade that keeps every touch from what lies below it.
engine::Ref<engine::ColorLayer> createTouchBlocker(int opacity);
