// The actions that are made of other actions.
#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/actions/Timer.h"

namespace engine {
namespace {

class Compound : public Motion {
public:
    explicit Compound(std::vector<Action> parts) : parts_(std::move(parts)) {}

    // True for no parts at all, so an empty compound is instant.
    bool isInstant() const override { return std::ranges::all_of(parts_, &Motion::isInstant); }

protected:
    // After a callback has stopped the action, parts that take time are refused while instant ones
    // still run. In a sequence of call, hide, delay(1), show, a stop in the call still hides the
    // node, but the delay then ends the run before show.
    static bool isCutOff(const Motion& part, const Performance& performance) {
        return performance.isStopped && !part.isInstant();
    }

    std::vector<Action> parts_;
};

// Hands the time that one part leaves over to the next within the same frame. Given 0.5 s, a 0.2 s
// move ends and a following 0.4 s move gets 0.3 s at once.
class Sequence final : public Compound {
public:
    using Compound::Compound;

    void begin(Node&) override {
        current_ = 0;
        hasCurrentBegun_ = false;
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        for (; current_ < parts_.size() && !isCutOff(*parts_[current_], performance); ++current_) {
            Motion& part = *parts_[current_];
            if (!std::exchange(hasCurrentBegun_, true)) part.begin(performance.node);
            const std::optional<double> leftover = part.advance(performance, seconds);
            if (!leftover) return std::nullopt;
            seconds = *leftover;
            hasCurrentBegun_ = false;
        }
        // Also reached when a part is cut off, so a stopped sequence reports itself as over.
        return seconds;
    }

    // Only the first part counts: a sequence that opens with a call has no opening move, even if a
    // move follows.
    std::optional<double> openingMove() const override {
        return parts_.empty() ? std::nullopt : parts_.front()->openingMove();
    }

private:
    std::size_t current_ = 0;
    bool hasCurrentBegun_ = false;
};

class Spawn final : public Compound {
public:
    using Compound::Compound;

    void begin(Node& node) override {
        running_.clear();
        for (const Action& part : parts_) {
            part->begin(node);
            // Borrowed pointers; parts_ keeps ownership so that a later pass can begin the parts
            // again.
            running_.push_back(part.get());
        }
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        // The part that ends last leaves the least time. Parts of 0.2 s and 0.3 s given 0.5 s
        // leave 0.3 and 0.2, so the answer is 0.2.
        double unused = seconds;
        for (Motion*& part : running_) {
            if (isCutOff(*part, performance)) continue;
            if (const std::optional<double> leftover = part->advance(performance, seconds)) {
                unused = std::min(unused, *leftover);
                // Marked now and erased after the loop, since erasing here would upset the
                // iteration.
                part = nullptr;
            }
        }
        std::erase(running_, nullptr);
        return running_.empty() ? std::optional(unused) : std::nullopt;
    }

private:
    std::vector<Motion*> running_;
};

class Repeat final : public Motion {
public:
    Repeat(Action body, int times) : body_(std::move(body)), times_(times) {}

    void begin(Node&) override {
        // Counted anew on each begin, so a repeat inside another repeat makes all its passes every
        // time.
        passesLeft_ = times_;
        hasPassBegun_ = false;
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        // Passes that take no time would never use the frame up, so each frame gets only so many.
        const int mostPasses = times_ == kForever && body_->isInstant() ? 1 : 100;
        // Leftover time flows into the next pass: a 0.1 s body given 0.25 s completes two passes
        // and starts the third with 0.05 s. With zero passes all the time is handed back.
        for (int pass = 0; passesLeft_ != 0 && !performance.isStopped; ++pass) {
            if (pass == mostPasses) return std::nullopt;
            if (!std::exchange(hasPassBegun_, true)) body_->begin(performance.node);
            const std::optional<double> leftover = body_->advance(performance, seconds);
            if (!leftover) return std::nullopt;
            seconds = *leftover;
            hasPassBegun_ = false;
            if (passesLeft_ != kForever) --passesLeft_;
        }
        return seconds;
    }

    // An endless repeat is never instant, even with an instant body, so isCutOff can halt it.
    bool isInstant() const override { return times_ == 0 || (times_ != kForever && body_->isInstant()); }

private:
    Action body_;
    int times_;
    int passesLeft_ = 0;
    bool hasPassBegun_ = false;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Action repeat(Action action, int times) {
    // A negative count becomes zero; otherwise -1 would be taken for kForever.
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

Action repeatForever(Action action) {
    return std::make_unique<Repeat>(std::move(action), kForever);
}

}  // namespace engine
