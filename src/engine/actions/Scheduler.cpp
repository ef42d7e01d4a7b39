/*
 * Steps the seated agendas in three rounds, all actions before all updates before all timers, then
 * closes the gaps in the seats.
 */
#include "engine/actions/Scheduler.h"

#include "engine/actions/Agenda.h"

namespace engine {

void Scheduler::step(float seconds) {
    ++stepNumber_;
    // Callbacks add agendas and empty seats as we go, hence the indices.
    const std::size_t count = agendas_.size();
    for (std::size_t seat = 0; seat < count; ++seat) {
        // The seat is read afresh in every round, because an earlier callback may have emptied it.
        if (Agenda* agenda = agendas_[seat]) agenda->stepActions(seconds);
    }
    for (std::size_t seat = 0; seat < count; ++seat) {
        if (Agenda* agenda = agendas_[seat]) agenda->stepUpdate(seconds);
    }
    for (std::size_t seat = 0; seat < count; ++seat) {
        if (Agenda* agenda = agendas_[seat]) agenda->stepTimers(seconds);
    }
    dismissIdle();
}

std::size_t Scheduler::add(Agenda& agenda) {
    agendas_.push_back(&agenda);
    return agendas_.size() - 1;
}

void Scheduler::dismissIdle() {
    std::size_t kept = 0;
    for (Agenda* agenda : agendas_) {
        if (!agenda) continue;
        agenda->sweep();
        if (agenda->isIdle()) {
            // Without a seat, the agenda's next standBy adds it again.
            agenda->seat_.reset();
        } else {
            // Closing up moves agendas forward, and a stale index would make standDown empty
            // another agenda's seat.
            agenda->seat_ = kept;
            agendas_[kept++] = agenda;
        }
    }
    agendas_.resize(kept);
}

}  // namespace engine
