#pragma once

#include "engine/scene/Sprite.h"

/// The ring within which a barracks' rally point may lie.
class RingGather final : public engine::Sprite {
public:
    static engine::Ref<RingGather> create() { return engine::create<RingGather>(); }
    bool init();

    static constexpr float kScale = 1.12f;
};
