#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "support/FrameTimes.h"

namespace bench {

/// The summary of a run's frames as the benchmark's counters, `prefix` before each name, in microseconds; the
/// worst frame's moment in game seconds (each frame kept `secondsApart` after the last), for a profiler to look at.
inline void Report(benchmark::State& state, const FrameTimes::Summary& summary, double secondsApart,
                   const std::string& prefix = "") {
    state.counters[prefix + "frames"] = static_cast<double>(summary.frames);
    state.counters[prefix + "mean_us"] = summary.mean;
    state.counters[prefix + "median_us"] = summary.median;
    state.counters[prefix + "p99_us"] = summary.p99;
    state.counters[prefix + "worst_us"] = summary.worst;
    state.counters[prefix + "worst_at_s"] = static_cast<double>(summary.worstFrame) * secondsApart;
}

}  // namespace bench
