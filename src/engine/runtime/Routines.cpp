/*
 * Runs coroutines for their owners, one step at a time. `Start` runs the first step inside the
 * call, `Arm` then notes when the new wait ends, and each `Update` asks `Ready` and steps the
 * routines that are due. Stopping, finishing or failing marks an entry as ended; outside the
 * destructor, `Collect` alone takes entries out of the list, and it does nothing while an update
 * or a step is running. That keeps indices and coroutine frames valid when a routine starts or
 * stops others.
 */
#include "engine/runtime/Routines.h"

#include <algorithm>
#include <variant>

namespace engine {

struct Routines::Entry {
    std::uint64_t id = 0;
    std::shared_ptr<Life> life;
    Routine routine;
    std::int64_t armedFrame = 0;  // the frame of the last step; a wait is first checked on a later one
    double deadline = 0;
    bool real = false;
    bool stepping = false;
    bool ended = false;
};

Routines::Routines(const Time& time, Diagnostics& diagnostics) : _time(time), _diagnostics(diagnostics) {}

Routines::~Routines() {
    // A routine's locals may stop or start routines as they are destroyed; they find an empty runner.
    std::vector<std::unique_ptr<Entry>> entries = std::move(_entries);
    _entries.clear();
    _owned.clear();
    entries.clear();
}

RoutineHandle Routines::Start(const Owner& owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->life = owner.GetLife();
    entry->routine = std::move(routine);
    // The entry lives on the heap, so this reference survives the list growing when the first step
    // starts further routines.
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    ++_owned[started.life.get()];
    const RoutineHandle handle{started.id};
    StepEntry(started);
    Collect();
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->id == handle.id) {
            // A routine that stops itself runs on to its next wait; `StepEntry` then leaves it
            // unarmed.
            entry->ended = true;
        }
    }
    Collect();
}

void Routines::StopAll(const Owner& owner) {
    const Life* life = owner.GetLife().get();
    if (!_owned.contains(life)) {
        return;
    }
    for (auto& entry : _entries) {
        if (entry->life.get() == life) {
            entry->ended = true;
        }
    }
    Collect();
}

bool Routines::IsRunning(RoutineHandle handle) const {
    for (const auto& entry : _entries) {
        if (entry->id == handle.id) {
            return !entry->ended && entry->life->alive && !entry->routine.Done();
        }
    }
    return false;
}

std::size_t Routines::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const auto& entry) { return !entry->ended && entry->life->alive; }));
}

void Routines::Update() {
    // An update called from inside a routine or a condition is nested: only the outermost one
    // clears the flag and collects.
    const bool outer = !_updating;
    _updating = true;
    const std::size_t count = _entries.size();  // routines started from here on wait for the next update
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        // An entry already on the stack must not be resumed again: resuming a coroutine that is
        // not suspended is undefined.
        if (entry.ended || entry.stepping) {
            continue;
        }
        if (!entry.life->alive) {
            entry.ended = true;
            continue;
        }
        bool ready = false;
        if (!_diagnostics.Guard("routine wait", [&] { ready = Ready(entry); })) {
            entry.ended = true;
            continue;
        }
        if (ready) {
            StepEntry(entry);
        }
    }
    if (outer) {
        _updating = false;
        Collect();
    }
}

bool Routines::Ready(Entry& entry) {
    if (_time.Frame() <= entry.armedFrame) {
        return false;
    }
    const Wait& wait = entry.routine.CurrentWait();
    if (std::holds_alternative<WaitSeconds>(wait)) {
        return (entry.real ? _time.RealNow() : _time.Now()) >= entry.deadline;
    }
    if (const auto* until = std::get_if<WaitUntil>(&wait)) {
        // An empty condition counts as met, since calling an empty `std::function` would throw.
        return !until->condition || until->condition();
    }
    return true;
}

void Routines::Arm(Entry& entry) {
    entry.armedFrame = _time.Frame();
    if (const auto* seconds = std::get_if<WaitSeconds>(&entry.routine.CurrentWait())) {
        entry.real = seconds->real;
        // Counted from the current clock: 0.5 seconds awaited at 10.0 gives 10.5. If the next
        // check comes at 10.52 the wait ends there, and a following wait counts from 10.52.
        entry.deadline = (seconds->real ? _time.RealNow() : _time.Now()) + seconds->seconds;
    }
}

void Routines::StepEntry(Entry& entry) {
    entry.stepping = true;
    ++_stepping;
    bool running = false;
    if (!_diagnostics.Guard("routine", [&] { running = entry.routine.Step(); })) {
        running = false;
    }
    --_stepping;
    entry.stepping = false;
    if (!running || !entry.life->alive) {
        entry.ended = true;
    }
    if (!entry.ended) {
        Arm(entry);
    }
}

void Routines::Collect() {
    if (_updating || _stepping > 0) {
        return;  // a step is on the stack: its frame must outlive it
    }
    if (std::none_of(_entries.begin(), _entries.end(), [](const auto& e) { return e->ended || !e->life->alive; })) {
        return;
    }
    std::vector<std::unique_ptr<Entry>> kept;
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : _entries) {
        if (entry->ended || !entry->life->alive) {
            // Each entry was counted in `Start`, so the lookup finds it. The entry's share in the
            // life keeps that address from being reused for another owner while it is a key.
            const auto owned = _owned.find(entry->life.get());
            if (--owned->second == 0) {
                _owned.erase(owned);
            }
            ended.push_back(std::move(entry));
        } else {
            kept.push_back(std::move(entry));
        }
    }
    _entries = std::move(kept);
    ended.clear();  // destroyed once the list is whole again, in case their locals call back in
}

}  // namespace engine
