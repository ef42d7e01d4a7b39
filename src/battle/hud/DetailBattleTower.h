#pragma once

#include <string_view>

#include "battle/TowerType.h"
#include "engine/scene/Label.h"

/// The small panel that rates one kind and level of tower.
class DetailBattleTower : public engine::Sprite {
public:
    static engine::Ref<DetailBattleTower> createTowerInfoLayer(TowerType type) {
        return engine::create<DetailBattleTower>(type);
    }
    bool init(TowerType type);

private:
    void setTowerInfo(TowerType type);
    engine::Label* addLine(std::string_view text, float fontSize, float y, engine::Color color);
    /// Adds the soldiers' bonus, if there is one, in green.
    static void setBuffVal(engine::Label* label, std::string_view text);

    engine::Sprite* background = nullptr;
};
