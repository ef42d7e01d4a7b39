#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/SilentDevice.h"
#include "engine/io/Java.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "support/TempFolder.h"

/// A Java side that writes down each call as "name(1,2)" and answers from a table.
struct ScriptedJava : engine::JavaSide {
    std::optional<std::string> callStatic(const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override {
        std::string list;
        for (const auto& argument : arguments) {
            const int* number = std::get_if<int>(&argument);
            list += "," + (number ? std::to_string(*number) : std::get<engine::JavaText>(argument).bytes);
        }
        // Each argument was added with a comma before it, and the first comma is cut off here.
        // Without arguments the list is empty, erasing does nothing, and the entry reads "name()".
        calls.push_back(method.name + "(" + list.erase(0, 1) + ")");
        // Looking up an unknown name adds an empty optional, which is the answer for a missing
        // method.
        return answers[method.name];
    }
    // Empties the list as well, so that the next look shows only later calls.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::map<std::string, std::optional<std::string>> answers;  ///< a method that is not here counts as missing
};

/// The engine with the game's assets and an empty scene, but no game running on it.
class CoreRig : public testing::Test {
protected:
    CoreRig() {
        engine::director().setDesignSize({640, 360}, engine::Fit::ShowAll);
        engine::director().replaceScene(engine::make<engine::Scene>());
        // A step of no length lets the engine go round once with the new scene while no time
        // passes.
        engine.step(0);
    }

    static engine::Scene* scene() { return engine::director().runningScene(); }

    void wait(double seconds) {
        constexpr int kFramesPerSecond = 200;
        // Rounds because 0.29 * 200 comes to slightly under 58 in floating point, and cutting it
        // off would lose a step. Less than 2.5 milliseconds gives no step at all.
        for (long i = std::lround(seconds * kFramesPerSecond); i > 0; --i) engine.step(1.0f / kFramesPerSecond);
    }
    void tap(const engine::Node& node) {
        const engine::Vec2 point = node.toScreen()(node.size().centre());
        engine.touch(engine::TouchPhase::Began, 0, point);
        engine.touch(engine::TouchPhase::Ended, 0, point);
    }

    // The members from here to `speaker` must stay above `engine`, whose options use them. They
    // are then ready when it is built and still there when it is destroyed.
    TempFolder folder;  ///< the data folder lies inside it
    ScriptedJava java;
    std::int64_t now = 1'709'622'489;  // Tuesday 5 March 2024, 07:08:09 UTC
    // Set when the engine opens its audio. The engine gets the device itself, so this pointer does
    // not own it.
    engine::SilentDevice* speaker = nullptr;
    engine::Engine engine{{.assetFolders = {EMBERWATCH_ASSETS},
                           .dataFolder = folder.path() / "data",
                           .isRepeatable = true,
                           .wallClock = [this] { return now; },
                           .openAudio =
                               [this](engine::Files& files) {
                                   auto device = std::make_unique<engine::SilentDevice>(files);
                                   speaker = device.get();
                                   speaker->recordPlays();
                                   return device;
                               },
                           .java = &java}};
};
