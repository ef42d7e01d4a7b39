#pragma once

#include "towers/projectiles/Effect.h"

/// The puff of dust in which a hero or a soldier appears.
class Smoke final : public Effect {
public:
    static engine::Ref<Smoke> create() { return engine::make<Smoke>(); }
    /// Adds one above the unit's other children.
    static void puff(engine::Node& unit, float delay) { unit.addChild(create(), 99999)->delayShow(delay); }

    void delayShow(float seconds);
    void remove() { removeFromParent(); }
};
