#pragma once

#include "engine/scene/ProgressBar.h"

/// The arrow at the edge of the map that shows where monsters will come from, and counts down to the next wave.
class EmyBirthPnt : public engine::Sprite {
public:
    enum Side : int { SIDE_TOP_OR_BOTTOM, SIDE_LEFT, SIDE_RIGHT };

    static engine::Ref<EmyBirthPnt> createBatch();
    bool BatchPntInit();
    /// Needs the birth point to be in its place on the map.
    void setArrowAni();
    Side getBirthPntDirection() const;

    /// Shows the marker and starts the countdown, which reaches 100 percent after 16.4 s.
    void reBatchPnt();
    void stopBirthAni();
    /// Hides the marker, which takes no more touches.
    void putAway();
    float getReadyBirthPercent() const { return readyBar->percentage(); }
    void setReadyBirthPercent(float percent) { readyBar->setPercentage(percent); }

    bool takes(const engine::Touch& touch) const;
    void setHaveSelect() {}

    engine::Sprite* arrow = nullptr;

private:
    void readyBirthAni();

    engine::ProgressBar* readyBar = nullptr;  // never shown: it keeps the count and gives the size of the touch area
    engine::Sprite* readyBarFill = nullptr;
    float readyCounter = 0;
    bool isActive = false;
};
