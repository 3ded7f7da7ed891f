#pragma once

#include <time.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// The time this thread has spent on a core.
inline std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The time of each frame of a run, kept in room reserved beforehand so that keeping one costs a clock read and a
/// store, and what a player feels of them: the usual frame, the slow one in a hundred and the slowest.
class FrameTimes {
public:
    struct Summary {
        double mean = 0;             // microseconds
        double median = 0;           // microseconds
        double p99 = 0;              // microseconds: 99 frames in a hundred take no longer
        double worst = 0;            // microseconds
        std::size_t worstFrame = 0;  // its index among the frames kept
        std::size_t frames = 0;
    };

    explicit FrameTimes(std::size_t expected) {
        _micros.reserve(expected);
        _starts.reserve(expected);
    }

    /// A frame that began at `start` on the steady clock and took `time`.
    template <class Duration>
    void Add(std::chrono::steady_clock::time_point start, Duration time) {
        _micros.push_back(std::chrono::duration<float, std::micro>(time).count());
        _starts.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count());
    }
    std::size_t Count() const { return _micros.size(); }
    const std::vector<float>& Micros() const { return _micros; }
    Summary Summarise() const;
    /// Writes each frame's microseconds and the nanosecond on the steady clock it began at, a line each, to `name`.txt
    /// in the folder that VENDANGE_BENCH_FRAMES names, if it names one: what a profiler's samples, stamped on the same
    /// clock (`perf record -k CLOCK_MONOTONIC`), are matched with to find what the slow frames spend.
    void Keep(const std::string& name) const;

private:
    std::vector<float> _micros;
    std::vector<std::int64_t> _starts;
};

}  // namespace bench
