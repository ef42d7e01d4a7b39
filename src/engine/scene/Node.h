#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Timer.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Agenda;
class Canvas;
struct Listeners;

/// One thing in the scene tree: a place, children, and the actions, timers and listeners that bring it to life.
///
/// A node's position is where its anchor lies, counted from its parent's lower-left corner. Its colour, opacity and
/// mirroring are its own; its place, scale, rotation and visibility also reach its children.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree. Children with a negative z are drawn before their parent, those of equal z in the order added.

    /// Returns the child, which lives at least as long as it stays here.
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(const Ref<T>& child) {
        attach(*child);
        return child.get();
    }
    /// Ends the actions and timers of the node and all below it. It stays alive to the end of the frame or touch.
    void removeFromParent();
    void removeAllChildren();
    /// Removes the first child with that tag or name, if there is one.
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);

    Node* parent() const { return parent_; }
    /// A copy of the list, in drawing order, so the tree may change while it is walked.
    std::vector<Ref<Node>> children() const { return sortedChildren(); }
    std::size_t childCount() const { return children_.size(); }
    /// The first child with that tag or name; null if there is none or it is no T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    /// Calls `visitor(Node&)` for this node and all below it, hidden ones too, in the tree's drawing order. The visitor
    /// must leave the tree as it is.
    void walk(const std::function<void(Node&)>& visitor);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    /// Overrides the tree for this node alone, in drawing and for touches. Everything starts at 0.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }

    // Place and look.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// As a share of the size: (0, 0) is the lower-left corner, (1, 1) the upper right.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The content size, before scaling.
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Color color() const { return paint_.color; }
    void setColor(Color color) { paint_.color = color; }
    int opacity() const { return paint_.opacity; }
    void setOpacity(int opacity);
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Visible itself and through all its ancestors.
    bool isShown() const;

    Transform toParent() const;
    /// From the node's own space to the screen's design points.
    Transform toScreen() const;
    Vec2 toLocal(Vec2 screenPoint) const { return toScreen().undo(screenPoint); }
    /// The content rectangle as the parent sees it.
    Rect boundingBox() const { return toParent().bounds({{}, size()}); }
    /// Whether the touch lies on the content rectangle, or on `area` of the node's own space. Nothing lies on a node
    /// at scale 0.
    bool contains(const Touch& touch) const { return contains(touch, {{}, size()}); }
    bool contains(const Touch& touch, const Rect& area) const { return area.contains(toLocal(touch.location)); }

    // Actions and timers. They wait until the node is on stage. Within a frame all actions run first, then all
    // updates, then all timers; whatever is started during a frame first runs in the next.

    void run(Action action, int tag = kNoTag);
    bool hasAction(int tag) const;
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();

    /// Calls a member function, which may take the elapsed seconds. Scheduling a pending timer again restarts it.
    template <class T, class Method>
    void schedule(Method T::*method, Timing timing = {}) {
        schedule(method, timing, [self = static_cast<T*>(this), method]([[maybe_unused]] float seconds) {
            if constexpr (std::is_invocable_v<decltype(method), T*>) {
                (self->*method)();
            } else {
                (self->*method)(seconds);
            }
        });
    }
    template <class T, class Method>
    void scheduleOnce(Method T::*method, float delay) {
        schedule(method, {.repeats = 0, .delay = delay});
    }
    void schedule(TimerKey key, Timing timing, TimerCallback callback);
    void scheduleOnce(TimerKey key, float delay, TimerCallback callback);
    bool isScheduled(TimerKey key) const;
    void unschedule(TimerKey key);
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Stops all timers and the update.
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    // Input. Touches go from the topmost node down, and on one node in the order of these calls. Handlers belong to
    // the node, so they may capture `this` and its children as plain pointers, but never a Ref to it.

    TouchListener* listen(TouchHandlers handlers);
    void listenToHand(HandHandlers handlers);
    void listenToKeys(KeyHandlers handlers);

    // The stage. Every node that comes and goes gets the four calls below, in this order, each after its children have
    // had it. An override need not call its base.

    bool isOnStage() const { return stage_ != Stage::Off; }
    /// Called as the node leaves the stage, before `onExit`. Its actions and timers halt whatever this does.
    virtual void pause() {}

protected:
    virtual void onEnter() {}
    /// The transition that brought the scene is over, or there was none.
    virtual void onEnterFinished() {}
    virtual void onExitStarted() {}
    virtual void onExit() {}

    /// Draws the node itself. `toPixels` maps its own space onto the canvas.
    virtual void draw(Canvas&, const Transform& /*toPixels*/) {}
    /// Draws the node among its children.
    virtual void drawFamily(Canvas& canvas, const Transform& toPixels);
    /// Draws another node and its family, if it is visible, as though it were a child.
    static void drawNode(Node& node, Canvas& canvas, const Transform& parentToPixels);

    Paint paint() const { return paint_; }
    /// Makes the position mean the lower-left corner; the anchor is then only what the node scales and turns about.
    void placeByCorner() { isPlacedByCorner_ = true; }

private:
    friend class Director;
    friend class Input;

    enum class Stage : std::uint8_t { Off, Entering, On, Leaving };

    void attach(Node& child);
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    const std::vector<Ref<Node>>& sortedChildren() const;
    Agenda& agenda();
    Listeners& listeners();

    /// Has the children take a stage step; false if one of them has meanwhile moved this node on to another stage.
    bool passOn(void (Node::*step)());
    void enter();
    void finishEntering();
    void startLeaving();
    void leave();
    /// Leaves the stage for good.
    void retire();
    void dropAgendas();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float globalZOrder_ = 0;
    Paint paint_;
    bool isVisible_ = true;
    bool isPlacedByCorner_ = false;
    Stage stage_ = Stage::Off;
    mutable bool areChildrenSorted_ = true;

    int zOrder_ = 0;
    int tag_ = kNoTag;
    unsigned arrival_ = 0;  // rank among the siblings, by when they were added
    unsigned arrivals_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    std::string name_;
    std::unique_ptr<Agenda> agenda_;
    std::unique_ptr<Listeners> listeners_;
};

}  // namespace engine
