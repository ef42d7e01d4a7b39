#pragma once

#include "engine/scene/Layer.h"

/// One battle: a level's map under the HUD.
class BattleScene : public engine::Scene {
public:
    /// Null for a level that does not exist.
    static engine::Ref<BattleScene> createGame(int level, int difficulty);
    bool initG(int level, int difficulty);
};
