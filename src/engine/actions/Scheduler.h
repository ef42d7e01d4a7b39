#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Agenda;

/// Steps the agendas of the nodes on stage, in the order in which they first had something to do.
class Scheduler {
public:
    void step(float seconds);
    /// Counts the steps begun, so that what starts during one can wait for the next.
    std::uint64_t stepNumber() const { return stepNumber_; }

    /// Returns the agenda's seat, which the scheduler keeps up to date in it.
    std::size_t add(Agenda& agenda);
    void remove(std::size_t seat) { agendas_[seat] = nullptr; }

private:
    void dismissIdle();

    std::vector<Agenda*> agendas_;
    std::uint64_t stepNumber_ = 0;
};

}  // namespace engine
