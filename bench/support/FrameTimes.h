#pragma once

#include <time.h>

#include <chrono>
#include <cstddef>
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

    explicit FrameTimes(std::size_t expected) { _micros.reserve(expected); }

    template <class Duration>
    void Add(Duration time) {
        _micros.push_back(std::chrono::duration<float, std::micro>(time).count());
    }
    std::size_t Count() const { return _micros.size(); }
    const std::vector<float>& Micros() const { return _micros; }
    Summary Summarise() const;
    /// Writes each frame's microseconds, one a line, to `name`.txt in the folder that VENDANGE_BENCH_FRAMES names, if
    /// it names one: what a profiler looks at to find the slow frames.
    void Keep(const std::string& name) const;

private:
    std::vector<float> _micros;
};

}  // namespace bench
