#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

/// The first scene. It loads the pictures and sounds that the other screens take from the caches, registers every
/// animation under its name, and hands over to the follow page.
class LoadingEnv : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<LoadingEnv> create() { return engine::create<LoadingEnv>(); }
    bool init();

    /// The folder of a unit's frames for one of the suffixes "A", "F", "B" and "LR".
    static std::string getPicPath(std::string_view unit, std::string_view suffix);
    /// Loads the frames now, up to the first that is missing. `pattern` formats the frame number as printf does.
    static engine::Ref<engine::Animation> createMyAni(std::string_view folder, std::string_view pattern, int count);

    // For a build that must not start without a network: tapping the label then quits.
    void checkNet() {}
    void CallBack_netFailureText();
    void gameExit();

protected:
    void onEnterFinished() override;

private:
    /// A unit animation that waits for some of its frames.
    struct Assembly {
        std::vector<engine::Ref<engine::Texture>> frames;
        int arrived = 0;
    };

    void loadRes();
    void load000();
    void load001();
    void load002();
    void load003() { load001(); }
    void load004() { loadUnits(4); }
    void load005() { loadUnits(5); }
    void load006() { loadUnits(6); }
    void load007() { loadUnits(7); }
    void load008() { loadUnits(8); }
    void load009() { loadUnits(9); }
    void load010() { loadUnits(10); }
    void load011() { loadUnits(11); }
    void load012() { loadUnits(12); }
    void load013();
    void load014();
    void load015();

    void loadPictures(std::span<const std::string_view> pictures);
    void loadUnits(int step);
    void loadAni(std::string_view unit, std::string_view suffix, int count) {
        loadPicsAniByNameToCache(unit, suffix, count);
    }
    void loadPicsAniByNameToCache(std::string_view unit, std::string_view suffix, int count);
    static void loadPicsToCacheByName(std::string_view folder, const std::string& name, int count);

    void CallBack_createAni(engine::Texture* frame, int count, int index, const std::string& name);
    void CallBack_loadPic();
    void setLoadingPercent(const std::string& percent);
    static void setMyVisible(engine::Label* label, bool visible) { label->setVisible(visible); }
    void changeScene();

    engine::Label* shareLabel = nullptr;
    engine::StringMap<Assembly> aniFrames;
    int loadedCount = 0;
};
