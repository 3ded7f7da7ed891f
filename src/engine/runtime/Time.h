#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Milliseconds since 1970-01-01 UTC.
using UnixMillis = std::int64_t;

/// Where the wall clock comes from: the device in the game, a virtual clock in play scripts and tests.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual UnixMillis UtcNow() const = 0;
    /// Offset of local time from UTC, in minutes, at the present moment.
    virtual int LocalOffsetMinutes() const = 0;
};

/// The game's sense of time for one frame. The loop advances it once a frame by the real time that passed (a fixed
/// step on a virtual clock); everything that steps reads it, nothing that draws does.
class Time {
public:
    explicit Time(const IWallClock& wall) : _wall(wall) {}

    /// Called by the loop at the start of a frame.
    void Advance(double realDelta) {
        _unscaledDelta = realDelta;
        _delta = realDelta * _scale;
        _realTime += realDelta;
        _time += _delta;
        ++_frame;
    }

    double Delta() const { return _delta; }
    double UnscaledDelta() const { return _unscaledDelta; }
    /// Scaled seconds since the game started.
    double Now() const { return _time; }
    /// Real seconds since the game started.
    double RealNow() const { return _realTime; }
    std::int64_t Frame() const { return _frame; }

    double Scale() const { return _scale; }
    void SetScale(double scale) { _scale = scale; }

    UnixMillis UtcNow() const { return _wall.UtcNow(); }
    int LocalOffsetMinutes() const { return _wall.LocalOffsetMinutes(); }

private:
    const IWallClock& _wall;
    double _delta = 0;
    double _unscaledDelta = 0;
    double _time = 0;
    double _realTime = 0;
    double _scale = 1;
    std::int64_t _frame = 0;
};

}  // namespace engine
