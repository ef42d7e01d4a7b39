// The player's choice between 60 frames a second and 30.
#pragma once

#include "engine/io/Store.h"
#include "engine/scene/Director.h"

inline bool isFullFrameRate() {
    // Any stored number but 30 means the full rate.
    return engine::store().getInt("gameFps") != 30;
}

inline void applyStoredFrameRate() {
    engine::director().setFrameInterval(isFullFrameRate() ? 1.0f / 60 : 1.0f / 30);
}

inline void setFullFrameRate(bool isFull) {
    engine::store().setInt("gameFps", isFull ? 60 : 30);
    // The store is written first, because applyStoredFrameRate reads the choice back from it.
    applyStoredFrameRate();
}
