#pragma once

#include "engine/scene/Sprite.h"

/// A row of road markers, one shown for each level that the active save slot has passed.
class RoadPoint final : public engine::Sprite {
public:
    static engine::Ref<RoadPoint> create() { return engine::create<RoadPoint>(); }
    bool init();
};
