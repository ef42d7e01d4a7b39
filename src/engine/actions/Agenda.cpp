#include "engine/actions/Agenda.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

void Agenda::run(Action action, int tag) {
    runs_.push_back(std::make_unique<Run>(Run{std::move(action), {node_}, tag, scheduler_.stepNumber()}));
    standBy();
}

bool Agenda::hasAction(int tag) const {
    return std::ranges::any_of(runs_,
                               [tag](const auto& run) { return run->tag == tag && !run->performance.isStopped; });
}

void Agenda::stopActions(std::optional<int> tag) {
    for (const auto& run : runs_) {
        if (!tag || run->tag == *tag) stop(run->performance.isStopped);
    }
}

void Agenda::schedule(TimerKey key, Timing timing, TimerCallback callback) {
    unschedule(key);
    const float first = std::max(timing.delay.value_or(timing.interval), 0.0f);
    timers_.push_back(std::make_unique<Timer>(
        Timer{key, std::move(callback), timing.interval, timing.repeats, first, scheduler_.stepNumber()}));
    standBy();
}

bool Agenda::isScheduled(TimerKey key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return timer->key == key && !timer->isStopped; });
}

void Agenda::unschedule(std::optional<TimerKey> key) {
    for (const auto& timer : timers_) {
        if (!key || timer->key == *key) stop(timer->isStopped);
    }
}

void Agenda::setUpdating(bool updating) {
    if (!updating) {
        updatingSinceStep_.reset();
    } else if (!updatingSinceStep_) {
        updatingSinceStep_ = scheduler_.stepNumber();
        standBy();
    }
}

void Agenda::standBy() {
    if (!seat_ && node_.isOnStage()) seat_ = scheduler_.add(*this);
}

void Agenda::standDown() {
    if (seat_) scheduler_.remove(*seat_);
    seat_.reset();
}

void Agenda::sweep() {
    if (!std::exchange(needsSweep_, false)) return;
    std::erase_if(runs_, [](const auto& run) { return run->performance.isStopped; });
    std::erase_if(timers_, [](const auto& timer) { return timer->isStopped; });
}

void Agenda::stop(bool& isStopped) {
    isStopped = true;
    needsSweep_ = true;
}

void Agenda::stepActions(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list as we go
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        if (run.performance.isStopped || run.startedInStep == scheduler_.stepNumber()) continue;
        const std::size_t firstNewRun = runs_.size();
        const std::optional<double> leftover = advance(run, seconds + std::exchange(run.owedSeconds, 0));
        if (leftover && run.action->openingMove()) handOn(*leftover, firstNewRun);
    }
}

std::optional<double> Agenda::advance(Run& run, double seconds) {
    if (!std::exchange(run.hasBegun, true)) run.action->begin(node_);
    const std::optional<double> leftover = run.action->advance(run.performance, seconds);
    if (leftover) stop(run.performance.isStopped);
    return leftover;
}

// A walk is a chain of moves, each started by the end of the one before. Each gets the time that the last one left
// over, or walkers would lose part of a frame at every road point and be slower at lower frame rates.
void Agenda::handOn(double leftover, std::size_t firstNewRun) {
    for (std::size_t i = firstNewRun; i < runs_.size(); ++i) {
        Run& run = *runs_[i];
        const std::optional<double> move = run.action->openingMove();
        if (!move || run.performance.isStopped) continue;
        if (*move > leftover + kTimeSlack) {
            advance(run, leftover);  // it cannot end, so none of its callbacks runs before the next step
        } else {
            run.owedSeconds = leftover;
        }
    }
}

void Agenda::stepUpdate(float seconds) {
    if (updatingSinceStep_ && *updatingSinceStep_ != scheduler_.stepNumber()) node_.update(seconds);
}

void Agenda::stepTimers(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks add to the list as we go
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        if (timers_[i]->startedInStep != scheduler_.stepNumber()) tick(*timers_[i], seconds);
    }
}

void Agenda::tick(Timer& timer, float seconds) {
    timer.secondsToNext -= seconds;
    while (!timer.isStopped && timer.secondsToNext <= kTimeSlack) {
        // A timer is over before its last call, so that the call can schedule it anew.
        if (timer.repeatsLeft != kForever && timer.repeatsLeft-- == 0) stop(timer.isStopped);
        if (timer.interval <= 0) return timer.callback(seconds);
        timer.secondsToNext += timer.interval;
        timer.callback(timer.interval);
    }
}

}  // namespace engine
