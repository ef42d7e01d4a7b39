#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Timer.h"

namespace engine {

class Scheduler;

/// What one node has to do: its actions, its update and its timers.
///
/// Any callback may start or stop anything, itself included. So stopping only marks, and `sweep` frees later.
class Agenda {
public:
    Agenda(Node& node, Scheduler& scheduler) : node_(node), scheduler_(scheduler) {}
    Agenda(const Agenda&) = delete;
    Agenda& operator=(const Agenda&) = delete;
    ~Agenda() { standDown(); }

    void run(Action action, int tag);
    bool hasAction(int tag) const;
    /// Without a tag, all of them.
    void stopActions(std::optional<int> tag);

    void schedule(TimerKey key, Timing timing, TimerCallback callback);
    bool isScheduled(TimerKey key) const;
    /// Without a key, all of them.
    void unschedule(std::optional<TimerKey> key);
    void setUpdating(bool updating);

    /// Takes a seat with the scheduler, if the node is on stage.
    void standBy();
    void standDown();
    void sweep();

private:
    friend class Scheduler;

    struct Run {
        Action action;
        Performance performance;
        int tag;
        std::uint64_t startedInStep;
        double owedSeconds = 0;
        bool hasBegun = false;
    };
    struct Timer {
        TimerKey key;
        TimerCallback callback;
        float interval;
        int repeatsLeft;
        double secondsToNext;
        std::uint64_t startedInStep;
        bool isStopped = false;
    };

    void stepActions(float seconds);
    void stepUpdate(float seconds);
    void stepTimers(float seconds);
    std::optional<double> advance(Run& run, double seconds);
    void handOn(double leftover, std::size_t firstNewRun);
    void tick(Timer& timer, float seconds);
    void stop(bool& isStopped);
    bool isIdle() const { return runs_.empty() && timers_.empty() && !updatingSinceStep_; }

    Node& node_;
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::optional<std::uint64_t> updatingSinceStep_;
    std::optional<std::size_t> seat_;
    bool needsSweep_ = false;
};

}  // namespace engine
