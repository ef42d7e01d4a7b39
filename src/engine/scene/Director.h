#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Layer.h"

namespace engine {

class Transition;

/// The surface that the game is shown on.
struct View {
    std::string name;
    Size frameSize;  ///< the device's screen, in pixels
};

enum class Fit {
    ShowAll,     ///< exactly the design size is visible, with borders where the screen has another shape
    FixedWidth,  ///< the design width is visible, and as much height as the screen's shape gives
};

/// Runs one scene at a time, and keeps the game clock.
class Director {
public:
    explicit Director(Size screen) : screen_(screen) {}

    /// Null until the platform or the game has opened one.
    const View* view() const { return view_ ? &*view_ : nullptr; }
    void openView(std::string name);
    void setDesignSize(Size size, Fit fit);
    /// The window in design points. All of it is visible.
    Size winSize() const { return winSize_; }
    Size visibleSize() const { return winSize_; }

    /// Shows `scene`, which may be a Transition, from the next frame on. No touch is delivered until it runs. A
    /// transition that is still playing then is dropped, and the scene that it was bringing leaves without having
    /// finished entering.
    void replaceScene(Ref<Scene> scene);
    /// During a transition, the transition.
    Scene* runningScene() const { return running_; }
    /// From `replaceScene` until the new scene has finished entering.
    bool isChangingScene() const;

    /// A paused director runs no action or timer, but draws, delivers touches and changes scenes.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }
    /// How much faster than real time actions and timers run.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // What the game asks of whoever drives the frames.

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    bool isAnimating() const { return isAnimating_; }
    void startAnimation() { isAnimating_ = true; }
    void stopAnimation() { isAnimating_ = false; }
    bool hasEnded() const { return hasEnded_; }
    void end() { hasEnded_ = true; }

private:
    friend class Engine;
    friend class Node;

    void advance(float seconds);
    void changeScene();
    void finishTransition(Transition& transition);
    void dropTransition(Transition& transition);
    Transition* transition() const;
    void draw(Canvas& canvas, const Transform& toPixels);
    void keepAlive(Ref<Node> node) { removed_.push_back(std::move(node)); }
    void releaseRemoved();
    void dismiss(Scene* scene);
    void clearStage();

    Size screen_;
    Size winSize_ = screen_;
    std::optional<View> view_;
    Scheduler scheduler_;
    Ref<Scene> running_;
    Ref<Scene> next_;
    std::vector<Ref<Node>> removed_;
    float timeScale_ = 1;
    float frameInterval_ = 1.0f / 60;
    bool isPaused_ = false;
    bool isAnimating_ = true;
    bool hasEnded_ = false;
};

Director& director();

}  // namespace engine
