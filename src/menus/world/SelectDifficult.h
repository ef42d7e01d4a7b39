#pragma once

#include <array>
#include <string>

#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"

/// A level's entry page: its name, the medals won, and the choice of a difficulty. Three stars open Hard, and a win
/// on Hard opens Crazy.
class SelectDifficult : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(int level);
    static engine::Ref<SelectDifficult> create() { return engine::create<SelectDifficult>(); }
    bool init();
    void initTexPicBySceneId(int level);

    /// Lights the medals of a best result, and opens the difficulties that it has earned.
    void setMedals(int result);
    void Callback_starMenu1() { choose(0); }
    void Callback_starMenu2() { choose(1); }
    void Callback_starMenu3() { choose(2); }
    void Callback_enterScene();
    void Callback_exitDifficultPage();

private:
    struct Choice {
        engine::MenuToggle* toggle = nullptr;
        engine::MenuToggle* lock = nullptr;  ///< covers the toggle until it is earned; Normal has none
        engine::Label* caption = nullptr;
        std::string text;
        std::string detail;
    };

    void addChoices();
    void readDescription();
    void choose(int chosen);
    void showChoices();

    int sceneId = 0;
    int difficulty = 0;
    int hardestOpen = 0;
    std::string sceneName;
    std::array<Choice, 3> choices;  ///< by difficulty
    std::array<engine::Sprite*, 5> medals{};
    engine::Sprite* bgPic = nullptr;
    engine::Label* diffLabel = nullptr;
    engine::Label* detailLabel = nullptr;
};
