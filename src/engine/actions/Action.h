#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// What a running action works on.
struct Performance {
    Node& node;
    bool isStopped = false;  ///< set when a callback of the action has stopped it
};

/// One motion or deed of a node over time. The game builds them with the functions of Actions.h.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the node's present state and rewinds. Called just before the first `advance` of every pass.
    virtual void begin(Node&) {}
    /// Runs for `seconds`. Once the motion is over, answers the time that it did not need.
    virtual std::optional<double> advance(Performance& performance, double seconds) = 0;
    virtual bool isInstant() const = 0;
    /// The length of the straight move that this motion opens with, if it opens with one.
    virtual std::optional<double> openingMove() const { return std::nullopt; }
};

/// An action is run once, by the node that it is moved into.
using Action = std::unique_ptr<Motion>;

/// Frame times are rounded to floats; without this slack, 24 sixtieths of a second could fall short of 0.4 s.
inline constexpr double kTimeSlack = 1e-6;

}  // namespace engine
