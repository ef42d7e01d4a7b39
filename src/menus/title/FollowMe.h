#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

/// The first page after loading: links to share the game, follow its makers and see their other games, and the way on
/// to the title.
class FollowMe : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<FollowMe> create() { return engine::create<FollowMe>(); }
    bool init();

    void changeScene();

private:
    void onEnterFinished() override;
    void addExitButton();
    void addShareLinks();
    void addFollowLink(engine::Node& panel);
    void addOtherGamesLink(engine::Node& panel);

    engine::Label* label_biaoti = nullptr;  ///< the follow panel's title
};
