#pragma once

#include "engine/scene/Layer.h"

/// The credits. Their button on the title is hidden for now, so no player sees them.
class GroupDetail : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::sceneWith(create()); }
    static engine::Ref<GroupDetail> create() { return engine::create<GroupDetail>(); }
    bool init();

    void setDetail();
    void callBackMenu();
};
