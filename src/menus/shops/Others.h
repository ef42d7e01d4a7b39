#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class Tools;

/// The extras page, where a video earns one star a day.
class Others : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<Others> create() { return engine::create<Others>(); }
    bool init();

    /// Grants the daily star. It is kept even if the page has been left meanwhile.
    static void CallBack_watchAds();

    void setDetail();
    void checkAdsBtnColor();
    void limitMultiClick() { clickGuard = false; }
    void callBackMenu();
    /// Not in use: one hint circle at a time, as `Tools` shows it.
    void showTipCircle(engine::Node* parent, float delay, int times, engine::Vec2 position, float scale);
    /// Allows the next one.
    void showTipCircle_();

private:
    void addOffer();
    void askForVideo();

    static inline engine::Weak<engine::Label> global_othersSceneAdslabel;

    engine::Label* offer = nullptr;
    Tools* hints = nullptr;
    bool clickGuard = false;  ///< the video button is locked after a tap
};
