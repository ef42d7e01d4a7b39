#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// A picture that breathes: twice a second the node swells and sinks back.
class AniBreathNode : public engine::Node {
public:
    AniBreathNode(engine::Vec2 breathScale, engine::Vec2 restScale, float breathTime)
        : breathScale(breathScale), restScale(restScale), breathTime(breathTime) {}

    static engine::Ref<AniBreathNode> createBreathSprite(std::string_view picture, float breathScaleX,
                                                         float breathScaleY, float restScaleX, float restScaleY,
                                                         float breathTime);
    void breathInit(std::string_view picture, float scaleX, float scaleY);
    void readyBirthAni();

    engine::Sprite* sprite = nullptr;

private:
    engine::Vec2 breathScale;
    engine::Vec2 restScale;
    float breathTime;  ///< of each half of a breath
};
