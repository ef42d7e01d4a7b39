/*
 * Plays named one-shot animations on sprites parented to a node, with lightning built on the
 * general effect.
 */
#include "battle/Flourishes.h"

#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Animation.h"

using namespace engine;

Sprite* playEffect(Node& parent, std::string_view animation, float frameDelay) {
    Animation* frames = animations().find(animation);
    if (!frames) return nullptr;
    frames->frameDelay = frameDelay;
    auto* effect = parent.addChild(make<Sprite>());
    // The sprite removes itself when the animation ends, so callers should adjust the returned
    // pointer at once and not keep it.
    effect->run(sequence(animate(*frames), removeSelf()));
    return effect;
}

Sprite* strikeWithLightning(Node& victim, float scale) {
    Sprite* bolt = playEffect(victim, "flash", 0.085f);
    if (!bolt) return nullptr;
    bolt->setScale(scale);
    bolt->setPosition(victim.size().centre());
    bolt->setColor(kRed);
    bolt->setRotation(randNum(2) == 0 ? -45 : 45);
    return bolt;
}
