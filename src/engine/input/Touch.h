#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, in design points from the lower left of the screen.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 delta;  ///< since the finger's last event
};

/// What a node does with single fingers. Any handler may be left out; with no `began`, every touch is claimed.
struct TouchHandlers {
    /// Keeps a claimed touch from the listeners below. Read after each handler has returned: when the end of a touch
    /// is swallowed, those below that had claimed it get `cancelled`.
    bool swallows = false;
    /// Answers whether the listener claims the touch, and so hears the rest of it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

/// Touch handlers at work on a node, hidden or not. The node owns it; hold a Weak to switch it later.
class TouchListener : public Object, public TouchHandlers {
public:
    explicit TouchListener(TouchHandlers handlers) : TouchHandlers(std::move(handlers)) {}

    /// Ends the listener for good, also from inside one of its own handlers.
    void remove() { isRemoved_ = true; }
    bool isRemoved() const { return isRemoved_; }

    /// A listener that is not enabled claims nothing, and a touch that it holds ends for it as cancelled.
    bool isEnabled = true;

private:
    bool isRemoved_ = false;
};

/// What a node does with the hand as a whole. It hears, after all single-finger listeners, of every finger that none
/// of them swallowed; each call lists all such fingers that are down.
struct HandHandlers {
    std::function<void(std::span<const Touch>)> began{};
    std::function<void(std::span<const Touch>)> moved{};
    std::function<void(std::span<const Touch>)> ended{};
};

enum class Key { Back, Enter, Backspace };

struct KeyHandlers {
    std::function<void(Key)> released{};
    std::function<void(std::string_view)> typed{};  ///< UTF-8
};

}  // namespace engine
