#pragma once

#include "engine/scene/Sprite.h"

/// The ring that shows a tower's range, with a sweep turning inside it.
class RingAtkRange final : public engine::Sprite {
public:
    /// The range that the ring stands for at scale 1.
    static constexpr float kRadius = 180;

    static engine::Ref<RingAtkRange> create() { return engine::create<RingAtkRange>(); }
    bool init();
};
