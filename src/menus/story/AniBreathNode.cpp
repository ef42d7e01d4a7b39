/*
 * Shows a picture whose node keeps swelling and sinking, driven by a repeating timer that starts
 * each breath.
 */
#include "menus/story/AniBreathNode.h"

#include "engine/actions/Actions.h"

using namespace engine;

Ref<AniBreathNode> AniBreathNode::createBreathSprite(std::string_view picture, float breathScaleX, float breathScaleY,
                                                     float restScaleX, float restScaleY, float breathTime) {
    auto node = make<AniBreathNode>(Vec2{breathScaleX, breathScaleY}, Vec2{restScaleX, restScaleY}, breathTime);
    node->breathInit(picture, restScaleX, restScaleY);
    return node;
}

void AniBreathNode::breathInit(std::string_view picture, float scaleX, float scaleY) {
    sprite = addChild(make<Sprite>(picture));
    setScale(scaleX, scaleY);
    // The timer does not wait for a breath to end, so twice breathTime should fit into 0.5 s: 0.25
    // just does, more makes breaths overlap.
    schedule(&AniBreathNode::readyBirthAni, {.interval = 0.5f});
}

void AniBreathNode::readyBirthAni() {
    run(sequence(scaleTo(breathTime, breathScale.x, breathScale.y), scaleTo(breathTime, restScale.x, restScale.y)));
}
