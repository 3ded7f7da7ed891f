#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"

namespace engine {

/// Names a started routine. Reads as not running once the routine ended, was stopped or lost its owner.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Runs timed routines, once a frame, in the order they were started. A routine belongs to the owner named when it
/// started and ends with it; an exception in a step ends that routine alone and is reported to `Diagnostics`.
class Routines {
public:
    Routines(const Time& time, Diagnostics& diagnostics);
    ~Routines();

    /// Runs the routine's first step now, inside this call, then once per frame as its waits allow.
    RoutineHandle Start(const Owner& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Owner& owner);
    bool IsRunning(RoutineHandle handle) const;

    /// Steps every routine whose wait is over; called by the frame loop. Routines started during the update wait for
    /// the next one.
    void Update();

    std::size_t Count() const;

private:
    struct Entry;
    bool Ready(Entry& entry);
    void Arm(Entry& entry);
    void StepEntry(Entry& entry);
    /// Frees the routines that ended, unless a step is running.
    void Collect();

    const Time& _time;
    Diagnostics& _diagnostics;
    std::vector<std::unique_ptr<Entry>> _entries;
    /// How many entries of the list each owner's life has, so that stopping an owner without routines (most
    /// components that are switched off or destroyed) does not look through the list.
    std::unordered_map<const Life*, std::size_t> _owned;
    std::uint64_t _nextId = 1;
    int _stepping = 0;  // steps on the stack
    bool _updating = false;
};

}  // namespace engine
