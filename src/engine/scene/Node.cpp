/*
 * Keeps the scene tree and takes its nodes on and off the stage. A node added to a parent on stage
 * enters at once, and finishes entering if the parent already has. Removal runs the leaving steps,
 * ends actions and timers, and only then unlinks the node. Drawing, walking and searching read a
 * child list that is sorted again only after its order was disturbed. Agendas and listeners are
 * created on first use, so queries and stops first test whether there is one.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <numbers>
#include <tuple>

#include "engine/actions/Agenda.h"
#include "engine/graphics/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Visits the children behind their parent, the parent, and then the children in front of it.
template <class VisitChild, class VisitParent>
void inDrawingOrder(const std::vector<Ref<Node>>& children, VisitChild visitChild, VisitParent visitParent) {
    // Relies on the list being sorted by z. One iterator serves both loops: with z of -1, 0 and 2,
    // the first child comes before the parent and the other two after it.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) visitChild(**child);
    visitParent();
    for (; child != children.end(); ++child) visitChild(**child);
}

}  // namespace

Node::Node() = default;

// Others may hold a Ref to a child and outlive this node, so the children must not keep a pointer
// to it.
Node::~Node() {
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::attach(Node& child) {
    assert(!child.parent_ && "a node has one parent");
    // The last child has the highest z while the list is sorted. After a last z of 2, another 2
    // keeps the order, since it arrived later, but a 1 calls for a sort.
    if (!children_.empty() && children_.back()->zOrder_ > child.zOrder_) areChildrenSorted_ = false;
    child.parent_ = this;
    child.arrival_ = arrivals_++;
    children_.emplace_back(&child);
    if (stage_ != Stage::Off) child.enter();
    // A leaving parent counts too. Its new child gets `onExitStarted` later, from `leave`, which
    // begins with `startLeaving`.
    if (stage_ >= Stage::On) child.finishEntering();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's Ref may be the last one. The director's keeps the node alive through its exit
    // steps and the code that called this.
    director().keepAlive(this);
    retire();
    if (!parent_) return;  // one of its own exit steps has removed it
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    // Walks a copy, because each removal erases from the real list.
    for (const Ref<Node>& child : children()) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findChild(name)) child->removeFromParent();
}

Node* Node::findChild(int tag) const {
    // Looks at direct children only. Where several share a tag, the one first in drawing order is
    // found.
    for (const Ref<Node>& child : sortedChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::findChild(std::string_view name) const {
    for (const Ref<Node>& child : sortedChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

const std::vector<Ref<Node>>& Node::sortedChildren() const {
    if (!std::exchange(areChildrenSorted_, true)) {
        std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
            // Arrival breaks ties in z, as `std::sort` alone need not keep equal elements in
            // order.
            return std::tie(a->zOrder_, a->arrival_) < std::tie(b->zOrder_, b->arrival_);
        });
    }
    return children_;
}

void Node::walk(const std::function<void(Node&)>& visitor) {
    inDrawingOrder(
        sortedChildren(), [&](Node& child) { child.walk(visitor); }, [&] { visitor(*this); });
}

void Node::setZOrder(int z) {
    if (std::exchange(zOrder_, z) != z && parent_) parent_->areChildrenSorted_ = false;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where the bare cast would wrap to 44.
    paint_.opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

bool Node::isShown() const {
    return isVisible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sin = std::sin(radians);
        const float cos = std::cos(radians);
        // The signs make positive angles clockwise with y pointing up: at 90 degrees the x axis
        // points down, to about (0, -1).
        transform.xAxis = Vec2(cos, -sin) * scale_.x;
        transform.yAxis = Vec2(sin, cos) * scale_.y;
    }
    const Size content = size();
    const Vec2 pivot{anchor_.x * content.width, anchor_.y * content.height};
    // Puts the pivot at the position, or, when placed by corner, leaves it where it lies unscaled.
    // For a 100 by 40 node at (0, 0), anchored at its middle and scaled by 2, the origin becomes
    // (-100, -40), or (-50, -20) by corner.
    transform.origin += (isPlacedByCorner_ ? pivot : Vec2()) - transform.turn(pivot);
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>(*this, director().scheduler_);
    return *agenda_;
}

void Node::run(Action action, int tag) {
    agenda().run(std::move(action), tag);
}

bool Node::hasAction(int tag) const {
    return agenda_ && agenda_->hasAction(tag);
}

void Node::stopAction(int tag) {
    if (agenda_) agenda_->stopActions(tag);
}

void Node::stopAllActions() {
    if (agenda_) agenda_->stopActions(std::nullopt);
}

void Node::schedule(TimerKey key, Timing timing, TimerCallback callback) {
    agenda().schedule(key, timing, std::move(callback));
}

void Node::scheduleOnce(TimerKey key, float delay, TimerCallback callback) {
    schedule(key, {.repeats = 0, .delay = delay}, std::move(callback));
}

bool Node::isScheduled(TimerKey key) const {
    return agenda_ && agenda_->isScheduled(key);
}

void Node::unschedule(TimerKey key) {
    if (agenda_) agenda_->unschedule(key);
}

void Node::scheduleUpdate() {
    agenda().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (agenda_) agenda_->setUpdating(false);
}

void Node::unscheduleAll() {
    if (agenda_) agenda_->unschedule(std::nullopt);
    // The update is switched separately from the keyed timers, so it needs its own stop.
    unscheduleUpdate();
}

Listeners& Node::listeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

TouchListener* Node::listen(TouchHandlers handlers) {
    auto& touches = listeners().touches;
    // Removed listeners stay in the list until the next one is added.
    std::erase_if(touches, [](const Ref<TouchListener>& listener) { return listener->isRemoved(); });
    return touches.emplace_back(make<TouchListener>(std::move(handlers)));
}

void Node::listenToHand(HandHandlers handlers) {
    listeners().hands.push_back(std::move(handlers));
}

void Node::listenToKeys(KeyHandlers handlers) {
    listeners().keys.push_back(std::move(handlers));
}

// A stage call may add and remove any node, this one included, so the children are walked as a copy.
bool Node::passOn(void (Node::*step)()) {
    const Stage stage = stage_;
    for (const Ref<Node>& child : children()) {
        // Skips children that an earlier sibling's step has taken away, and stops once this node
        // has changed stage. If a child's `onEnter` removes this node, the remaining children do
        // not enter and the node's own `onEnter` is skipped.
        if (stage_ == stage && child->parent_ == this) (*child.*step)();
    }
    return stage_ == stage;
}

void Node::enter() {
    if (stage_ != Stage::Off) return;
    // Set before the children are called, so that a child added from one of their steps enters at
    // once through `attach`.
    stage_ = Stage::Entering;
    if (agenda_) agenda_->standBy();
    if (passOn(&Node::enter)) onEnter();
}

void Node::finishEntering() {
    if (stage_ != Stage::Entering) return;
    stage_ = Stage::On;
    if (passOn(&Node::finishEntering)) onEnterFinished();
}

void Node::startLeaving() {
    if (stage_ == Stage::Off || stage_ == Stage::Leaving) return;
    stage_ = Stage::Leaving;
    if (passOn(&Node::startLeaving)) onExitStarted();
}

void Node::leave() {
    // Does nothing if leaving has already started. Otherwise it sees that `onExitStarted` comes
    // before `onExit` even on a direct removal. One of those steps may itself take the node off
    // stage, hence the test that follows.
    startLeaving();
    if (stage_ == Stage::Off) return;
    stage_ = Stage::Off;
    if (agenda_) agenda_->standDown();
    passOn(&Node::leave);
    pause();
    onExit();
}

void Node::retire() {
    leave();
    // Comes after `leave`, so whatever the exit steps have started is ended as well.
    walk([](Node& node) {
        node.stopAllActions();
        node.unscheduleAll();
    });
}

// Callbacks may hold the very node that holds them, which would keep it alive for ever.
void Node::dropAgendas() {
    walk([](Node& node) {
        if (node.agenda_) node.agenda_->sweep();
    });
}

void Node::drawNode(Node& node, Canvas& canvas, const Transform& parentToPixels) {
    // Returning here leaves out the node's whole family, not just its own picture.
    if (!node.isVisible_ || node.scale_.x == 0 || node.scale_.y == 0) return;
    node.drawFamily(canvas, parentToPixels * node.toParent());
}

void Node::drawFamily(Canvas& canvas, const Transform& toPixels) {
    inDrawingOrder(
        sortedChildren(), [&](Node& child) { drawNode(child, canvas, toPixels); },
        [&] {
            // Set right before the node's own drawing, because children drawn earlier have set
            // their own value.
            canvas.setGlobalZ(globalZOrder_);
            draw(canvas, toPixels);
        });
}

}  // namespace engine
