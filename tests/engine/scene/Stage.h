/*
 * Gives engine tests a running engine without a window, driven by hand. Constructing the fixture
 * launches the engine, which calls back into onLaunch for the design size and a first scene. Time
 * passes only through frames() or engine.step(), and touches are sent by tap() or engine.touch().
 * Handlers made by logs() write to the shared log, which a test compares or empties with
 * takeLog().
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return distance(arg, {x, y}) < 0.01f;
}

/// A bare engine with one empty scene of 640 x 360 points, and a log for callbacks to write to.
class Stage : public testing::Test, private Application {
protected:
    explicit Stage(Platform platform = {}) : engine(std::move(platform)) { engine.launch(*this); }

    static Scene& scene() { return *director().runningScene(); }

    void frames(int count, int perSecond = 60) {
        for (int i = 0; i < count; ++i) engine.step(1.0f / static_cast<float>(perSecond));
    }
    void tap(Vec2 point) {
        engine.touch(TouchPhase::Began, 0, point);
        engine.touch(TouchPhase::Ended, 0, point);
    }
    // Accepts whatever arguments a callback gets. It captures the fixture, so it must not be
    // called after that is gone.
    auto logs(const std::string& entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared before the engine and so destroyed after it: nodes that go down with the engine can
    // still write here.
    std::vector<std::string> log;
    Engine engine;

private:
    SurfaceFormat surfaceFormat() const override { return {}; }
    bool onLaunch() override {
        director().setDesignSize({640, 360}, Fit::ShowAll);
        director().replaceScene(make<Scene>());
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

}  // namespace engine
