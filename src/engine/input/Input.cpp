/*
 * Turns raw touch and key reports into calls on the running scene's listeners, topmost node first.
 * A finger's start asks the listeners one by one and stores those that claim it; its moves and its
 * end then go to the stored claims, not to whatever the scene holds by that time. Hand handlers
 * hear of a finger afterwards, unless a listener swallowed it. Handlers may change the scene or
 * the listeners, so a claim is checked again just before its call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

void Input::touch(TouchPhase phase, int id, Vec2 location) {
    if (director_.isChangingScene()) return cancelTouches();
    if (phase == TouchPhase::Began) {
        end(id, TouchPhase::Cancelled);  // in case its last touch was never reported as over
        return begin({id, location, {}});
    }
    Finger* finger = findFinger(id);
    if (!finger) return;
    // The right side is worked out before the old location is overwritten: a finger going from
    // (10, 20) to (13, 24) gets the delta (3, 4).
    finger->touch = {id, location, location - finger->touch.location};
    if (phase == TouchPhase::Moved) {
        move(*finger);
    } else {
        end(id, phase);
    }
}

void Input::cancelTouches() {
    while (!fingers_.empty()) end(fingers_.back().touch.id, TouchPhase::Cancelled);
}

void Input::begin(const Touch& touch) {
    // Collected before any handler runs, so a listener that a handler adds does not hear of this
    // touch.
    std::vector<Claim> candidates;
    for (const Ref<Node>& node : listeningNodes()) {
        for (const Ref<TouchListener>& listener : node->listeners_->touches) candidates.push_back({node, listener});
    }

    Finger finger{touch};
    for (const Claim& candidate : candidates) {
        const TouchListener& listener = *candidate.listener;
        if (!candidate.stands() || !listener.isEnabled) continue;
        const bool claims = !listener.began || listener.began(touch);
        if (claims) finger.claims.push_back(candidate);
        finger.isSwallowed = (claims && listener.swallows) || director_.isChangingScene();
        if (finger.isSwallowed) break;
    }
    fingers_.push_back(std::move(finger));
    if (!fingers_.back().isSwallowed) tellHands(&HandHandlers::began);
}

void Input::move(Finger& finger) {
    for (const Claim& claim : finger.claims) {
        const TouchListener& listener = *claim.listener;
        if (!claim.stands() || !listener.isEnabled) continue;
        if (listener.moved) listener.moved(finger.touch);
        // Read anew at each move, so a listener can take over midway: of claims A, B and C, once A
        // sets swallows, B and C get no more moves, and are cancelled when A swallows the end.
        if (listener.swallows || director_.isChangingScene()) return;
    }
    if (!finger.isSwallowed) tellHands(&HandHandlers::moved);
}

void Input::end(int id, TouchPhase phase) {
    const Finger* finger = findFinger(id);
    if (!finger) return;
    bool isCancelled = phase == TouchPhase::Cancelled;
    for (const Claim& claim : finger->claims) {
        if (!claim.stands()) continue;
        const TouchListener& listener = *claim.listener;
        if (isCancelled || !listener.isEnabled) {
            if (listener.cancelled) listener.cancelled(finger->touch);
            continue;
        }
        if (listener.ended) listener.ended(finger->touch);
        isCancelled = listener.swallows || director_.isChangingScene();
    }
    if (!finger->isSwallowed) tellHands(&HandHandlers::ended);
    // Removed last, so that the list given to the hands' ended still holds the finger that lifts.
    std::erase_if(fingers_, [id](const Finger& other) { return other.touch.id == id; });
}

void Input::tellHands(HandHandler handler) {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers_) {
        if (!finger.isSwallowed) touches.push_back(finger.touch);
    }
    for (const Ref<Node>& node : listeningNodes()) {
        // Loops over a copy, since a handler may add or remove hand handlers on its node
        // meanwhile.
        for (const HandHandlers& hand : std::vector(node->listeners_->hands)) {
            if (node->isOnStage() && hand.*handler) (hand.*handler)(touches);
        }
    }
}

void Input::releaseKey(Key key) {
    tellKeyListeners([key](const KeyHandlers& keys) {
        if (keys.released) keys.released(key);
    });
}

void Input::type(std::string_view utf8) {
    tellKeyListeners([utf8](const KeyHandlers& keys) {
        if (keys.typed) keys.typed(utf8);
    });
}

void Input::tellKeyListeners(const std::function<void(const KeyHandlers&)>& tell) {
    for (const Ref<Node>& node : listeningNodes()) {
        for (const KeyHandlers& keys : std::vector(node->listeners_->keys)) {
            if (node->isOnStage() && !director_.isChangingScene()) tell(keys);
        }
    }
}

Input::Finger* Input::findFinger(int id) {
    for (Finger& finger : fingers_) {
        if (finger.touch.id == id) return &finger;
    }
    return nullptr;
}

std::vector<Ref<Node>> Input::listeningNodes() const {
    std::vector<Ref<Node>> nodes;
    if (Scene* scene = director_.runningScene()) {
        scene->walk([&nodes](Node& node) {
            if (node.listeners_) nodes.emplace_back(&node);
        });
    }
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Ref<Node>& a, const Ref<Node>& b) { return a->globalZOrder() < b->globalZOrder(); });
    // Among equals the node walked last comes first: A, B and C with z 0, 1 and 0 sort to A, C, B
    // and reverse to B, C, A.
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

}  // namespace engine
