#pragma once

#include "engine/scene/Node.h"

/// Effects that any screen can put on: a hint circle, a flash, and the panel of the maker's other games. Make a new
/// one for each effect: `Tools::create()->setLight(this, {engine::kRed})`.
class Tools : public engine::Node {
public:
    static engine::Ref<Tools> create() { return engine::make<Tools>(); }

    /// A circle that fades in after `delay`, shrinks `times` times and goes. It replaces the parent's earlier one.
    void showTipCircle(engine::Node* parent, float delay, int times, engine::Vec2 position, float scale);
    /// Floods the parent with colour for 0.04 s; if it is flooded already, ends that instead.
    void setLight(engine::Node* parent, engine::Paint paint);

    /// Opens the panel of other games; if it is open, takes its cards away instead.
    static void setFunGames(engine::Node* parent);
    static void openIconSound();

private:
    void showTipCircle_() { isTipRunning = false; }
    void setLightRestore1();
    void setLightRestore2();

    bool isTipRunning = false;
};
