// The actions that change one node, over time or at once.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

// Move marks moveTo and moveBy, whose duration is reported as an opening move. Agenda::handOn uses
// that to pass leftover time along a chain of moves; other tweens are left out of it.
enum class Kind { Move, Other };

/// `Begin` looks at the node and returns the function that poses it for a progress of 0 to 1.
template <class Begin>
class Tween final : public Motion {
public:
    // A negative or NaN duration fails the comparison and becomes 0, the value that isInstant
    // tests for.
    Tween(double seconds, Begin begin, Kind kind)
        : duration_(seconds > 0 ? seconds : 0), begin_(std::move(begin)), kind_(kind) {}

    void begin(Node& node) override {
        elapsed_ = 0;
        // Each pass gets a fresh pose that reads the node again. It is emplaced because lambdas
        // with captures cannot be assigned.
        pose_.emplace(begin_(node));
    }

    std::optional<double> advance(Performance&, double seconds) override {
        elapsed_ += seconds;
        // The slack also covers a zero duration, which is over at once and so never reaches the
        // division. The last pose always gets exactly 1, on which mix and blink rely.
        const bool isOver = elapsed_ + kTimeSlack >= duration_;
        (*pose_)(isOver ? 1.0f : static_cast<float>(elapsed_ / duration_));
        if (!isOver) return std::nullopt;
        // The slack can end a tween slightly early, and the leftover must not turn negative then.
        return std::max(elapsed_ - duration_, 0.0);
    }

    bool isInstant() const override { return duration_ == 0; }
    std::optional<double> openingMove() const override {
        return kind_ == Kind::Move ? std::optional(duration_) : std::nullopt;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    // Empty until begin, so advance must not come first.
    std::optional<std::invoke_result_t<Begin&, Node&>> pose_;
    Kind kind_;
};

template <class Begin>
Action tween(double seconds, Begin begin, Kind kind = Kind::Other) {
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin), kind);
}

template <class Deed>
class Instant final : public Motion {
public:
    explicit Instant(Deed deed) : deed_(std::move(deed)) {}

    // Takes no time and hands all of it on. Inside a repeat the deed runs once per pass, so it
    // must bear being called again.
    std::optional<double> advance(Performance& performance, double seconds) override {
        deed_(performance.node);
        return seconds;
    }
    bool isInstant() const override { return true; }

private:
    Deed deed_;
};

template <class Deed>
Action instant(Deed deed) {
    return std::make_unique<Instant<Deed>>(std::move(deed));
}

/// Lands on `to` exactly.
template <class Value>
Value mix(Value from, Value to, float t) {
    // Float rounding could make the formula miss `to` by a hair at the end, and fadeTo, which cuts
    // off fractions, would then be one step short.
    return t == 1 ? to : from + (to - from) * t;
}

/// Poses a node at `offsetAt(t)` from where it was, and keeps whatever else has moved it meanwhile.
template <class OffsetAt>
auto displacement(Node& node, OffsetAt offsetAt) {
    // Any movement since the last pose is added to `start`. With moveBy of 100 from x = 0, the
    // node is posed at 50 halfway; if something else pushes it to 60, `start` becomes 10 and the
    // move ends at 110.
    return [&node, offsetAt, start = node.position(), last = node.position()](float t) mutable {
        start += node.position() - last;
        last = start + offsetAt(t);
        node.setPosition(last);
    };
}

auto growth(Node& node, Vec2 to) {
    return [&node, to, from = node.scale()](float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    const auto begin = [position](Node& node) {
        // Unlike moveBy, this sets absolute positions, so shifts made by others in the meantime
        // are overwritten.
        return [&node, position, from = node.position()](float t) { node.setPosition(mix(from, position, t)); };
    };
    return tween(seconds, begin, Kind::Move);
}

Action moveBy(float seconds, Vec2 offset) {
    const auto begin = [offset](Node& node) { return displacement(node, [offset](float t) { return offset * t; }); };
    return tween(seconds, begin, Kind::Move);
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.position()](float t) {
            const float u = 1 - t;
            // The control points are positions like `end`, not offsets from the start. At t = 1, u
            // is 0 and only `end` remains.
            node.setPosition(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return displacement(node, [=, offset = position - node.position()](float t) {
            // Each jump runs its phase from 0 to 1, and 4 * phase * (1 - phase) is a parabola that
            // peaks at 1 halfway. With two jumps, t = 0.25 gives phase 0.5 and the full height. At
            // t = 1 the phase is back at 0, so the node lands on the offset alone.
            const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
            return offset * t + Vec2(0, height * 4 * phase * (1 - phase));
        });
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return growth(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The target is worked out when the action begins, so repeats multiply: a factor of 2 run
    // three times gives 8.
    return tween(seconds, [factor](Node& node) { return growth(node, node.scale() * factor); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, to, from = static_cast<float>(node.opacity())](float t) {
            // The cast drops the fraction: halfway from 0 to 255 is 127.5, set as 127.
            node.setOpacity(static_cast<int>(mix(from, to, t)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return tween(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden first and visible in its second half. With two blinks, t = 0.2
            // gives 0.4, hidden, and t = 0.3 gives 0.6, visible.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action progressTo(float seconds, float percent) {
    return tween(seconds, [percent](Node& node) {
        // Throws std::bad_cast for any other node, when the action begins rather than when it is
        // built.
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, percent, from = bar.percentage()](float t) { bar.setPercentage(mix(from, percent, t)); };
    });
}

Action animate(const Animation& animation) {
    // Counts every frame of every loop, with at least one loop. Without frames it is 0, which
    // makes the action instant and avoids a modulo by zero below.
    const std::size_t showings = animation.frames.size() * std::max(animation.loops, 1);
    const double seconds = static_cast<double>(showings) * animation.frameDelay;
    return tween(seconds, [frames = animation.frames, restores = animation.restoresPicture, showings](Node& node) {
        auto& sprite = dynamic_cast<Sprite&>(node);
        // `frames` refers to the copy held in the outer lambda. That lambda lives in the tween's
        // begin_, which is declared before pose_ and so outlives it.
        return [&sprite, &frames, restores, showings, earlier = Ref<Texture>(sprite.texture())](float t) {
            if (t == 1 && restores) {
                sprite.setTexture(earlier);
            } else if (showings > 0) {
                // With 4 frames and 2 loops there are 8 showings; t = 0.7 gives 5.6, so showing 5,
                // which is frame 1. At t = 1 the result is one past the end, and the min holds it
                // on the last frame.
                const auto showing = static_cast<std::size_t>(t * static_cast<float>(showings));
                sprite.setTexture(frames[std::min(showing, showings - 1) % frames.size()]);
            }
        };
    });
}

Action delay(float seconds) {
    // The pose does nothing; only the tween's clock matters. A delay of zero is therefore instant
    // and still runs in a stopped sequence.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    // Later instant parts of the same action still get this node, so it has to stay alive until
    // the step is done.
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
