#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "drive/Driver.h"
#include "drive/Look.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "menus/title/SaveCard.h"
#include "menus/world/WorldMapFlag.h"

/// Walks through the menus as a player does, by tapping what is on screen. It throws where that is not there.
class Visitor : public drive::Driver {
public:
    using Saved = std::initializer_list<std::pair<const char*, int>>;

    explicit Visitor(drive::Options options = {}) : Driver(std::move(options)) { finishLoading(); }

    static engine::Vec2 pointOn(const engine::Node* node, std::string_view what) {
        const engine::Rect screen{{}, engine::director().winSize()};
        if (!node || !screen.contains(drive::boxOf(*node).centre())) {
            throw std::runtime_error("not on screen: " + std::string(what));
        }
        return drive::boxOf(*node).centre();
    }
    static engine::Vec2 text(std::string_view words) { return pointOn(drive::findText(words), words); }
    static engine::Vec2 picture(std::string_view file) { return pointOn(drive::findPicture(file), file); }
    static engine::Vec2 named(std::string_view name) {
        engine::Node* lowest = nullptr;
        for (engine::Node* node : drive::nodes()) {
            if (!lowest && node->name() == name) lowest = node;
        }
        return pointOn(lowest, name);
    }
    static engine::Vec2 card(int slot) {
        for (SaveCard* card : drive::findAll<SaveCard>()) {
            if (card->getNum() == slot) return pointOn(card, "save card");
        }
        return pointOn(nullptr, "save card");
    }
    static void save(Saved values) {
        for (const auto& [key, value] : values) engine::store().setInt(key, value);
    }

    /// Taps, and waits until the page that this leads to has come to rest.
    void go(engine::Vec2 point) {
        tap(point);
        wait(0.25);
        settle();
        wait(2.2);
    }

    /// From the first page.
    void openSaveCards() {
        tap(picture("closeShop.png"));
        go(picture("exit2.png"));
        go(picture("startBtn1.png"));
    }
    void openWorldMap(Saved values = {}, int slot = 1) {
        save(values);
        openSaveCards();
        go(card(slot));
    }

    /// From the world map. The slot machine may stand in front of the flag.
    void openLevel(int level) {
        if (drive::findText("Start")) tap(picture("lucky.png"));
        go(pointOn(drive::findAll<WorldMapFlag>().at(level), "flag"));
    }

    /// Taps until the talk box's arrows have come.
    void readStory() {
        for (int taps = 0; !isStoryOver(); ++taps) {
            if (taps == 200) throw std::runtime_error("the story does not end");
            tap(engine::director().winSize().centre());
            wait(0.5);
        }
    }
    static bool isStoryOver() {
        return drive::boxOf(*drive::findPicture("arrow.png")).y < engine::director().winSize().height;
    }
};
