#pragma once

#include "towers/projectiles/Effect.h"

/// An arrow has been heard to fly, or to land, within the last tenth of a second.
inline bool limitOnceArrowAudio1 = false;
inline bool limitOnceArrowAudio2 = false;

/// An archer's arrow. It hurts the first monster that it finds where it lands. As a child of the build point, it
/// outlives the tower that shot it.
class Arrow final : public Effect {
public:
    static engine::Ref<Arrow> create() { return engine::create<Arrow>(); }
    bool init();
    ~Arrow() override;

    using Effect::attack;
    using Effect::removeAtk;
    void attack() override;
    void removeAtk() override;

    /// 0 is the common arrow and 1 that of level 4.
    void setArrowStyleById(int id);
    /// How long the picture shows from the launch, and how long it then takes to fade.
    float getKeepTime() const { return keepTime; }
    void setKeepTime(float seconds) { keepTime = seconds; }
    float getRemoveTime() const { return removeTime; }
    void setRemoveTime(float seconds) { removeTime = seconds; }

private:
    void hitFirstMonster();
    /// True if the limiter was clear; it is then this arrow's for a moment.
    bool takeLimiter(bool& limiter, void (Arrow::*restore)());
    void restoreAudioLimit1() { releaseLimiter(limitOnceArrowAudio1); }
    void restoreAudioLimit2() { releaseLimiter(limitOnceArrowAudio2); }
    void releaseLimiter(bool& limiter);

    float keepTime = 0.5f;
    float removeTime = 0.3f;
    bool* heldLimiter = nullptr;
};
