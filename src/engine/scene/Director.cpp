#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transition.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was, rather than leaping ahead unseen.
constexpr float kLongestStep = 0.1f;

}  // namespace

void Director::openView(std::string name) {
    view_ = View{std::move(name), screen_};
}

void Director::setDesignSize(Size size, Fit fit) {
    winSize_ = size;
    if (fit == Fit::FixedWidth) winSize_.height = size.width * screen_.height / screen_.width;
}

void Director::replaceScene(Ref<Scene> scene) {
    dismiss(next_);
    next_ = std::move(scene);
}

bool Director::isChangingScene() const {
    return next_ || transition();
}

Transition* Director::transition() const {
    return dynamic_cast<Transition*>(running_.get());
}

void Director::advance(float seconds) {
    if (!isPaused_) scheduler_.step(std::min(seconds, kLongestStep) * timeScale_);
}

void Director::changeScene() {
    if (Transition* playing = transition()) {
        if (playing->isFinished_) {
            finishTransition(*playing);
        } else if (next_) {
            dropTransition(*playing);
        }
    }
    if (!next_) return;

    const Ref<Scene> previous = std::exchange(running_, std::exchange(next_, nullptr));
    if (Transition* starting = transition()) {
        starting->outgoing_ = previous ? previous : make<Scene>();
        starting->outgoing_->startLeaving();
        starting->incoming_->enter();
    } else {
        dismiss(previous);
    }
    running_->enter();
    running_->finishEntering();
}

// The old scene leaves before the new one hears that it has entered: leaving may pause the game, and entering resumes.
void Director::finishTransition(Transition& transition) {
    dismiss(transition.outgoing());
    dismiss(&transition);
    running_ = transition.incoming_;
    running_->setVisible(true);
    running_->finishEntering();
}

// A scene that never finished entering only leaves: it must not act as though it had been shown, by saving or playing.
void Director::dropTransition(Transition& transition) {
    dismiss(transition.outgoing());
    dismiss(&transition);
    dismiss(transition.incoming());
    running_ = nullptr;
}

void Director::draw(Canvas& canvas, const Transform& toPixels) {
    if (running_) Node::drawNode(*running_, canvas, toPixels);
}

void Director::releaseRemoved() {
    while (!removed_.empty()) {
        for (const Ref<Node>& node : std::exchange(removed_, {})) node->dropAgendas();
    }
}

void Director::dismiss(Scene* scene) {
    if (!scene) return;
    keepAlive(scene);
    scene->retire();
}

void Director::clearStage() {
    if (Transition* playing = transition()) {
        dismiss(playing->outgoing());
        dismiss(playing->incoming());
    }
    dismiss(running_);
    dismiss(next_);
    running_ = next_ = nullptr;
    releaseRemoved();
}

}  // namespace engine
