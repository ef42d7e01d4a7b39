#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A scene that leads from the running scene to another. Both are on stage while it plays, drawn beneath its own
/// children, and no touch is delivered. A subclass starts its show in `onEnter` and ends it with `finish`.
class Transition : public Scene {
public:
    Transition(float duration, Ref<Scene> incoming);

    float duration() const { return duration_; }
    Scene* incoming() const { return incoming_; }
    /// Null until the transition enters the stage.
    Scene* outgoing() const { return outgoing_; }

protected:
    /// Makes the incoming scene the running one, after this frame.
    void finish() { isFinished_ = true; }
    void drawFamily(Canvas& canvas, const Transform& toPixels) override;

private:
    friend class Director;

    float duration_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool isFinished_ = false;
};

/// Fades to black and then to the incoming scene.
class FadeTransition : public Transition {
public:
    using Transition::Transition;

protected:
    void onEnter() override;
};

}  // namespace engine
