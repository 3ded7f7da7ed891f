/*
 * Reduces the recorded frame times to summary figures and, when the environment names a folder,
 * writes them out raw; both rely on the two vectors sharing one index per frame.
 */
#include "support/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace bench {

FrameTimes::Summary FrameTimes::Summarise() const {
    Summary summary;
    summary.frames = _micros.size();
    // With no frames the mean would divide by zero and the clamp's bounds would cross, so the
    // zeroed summary goes back.
    if (_micros.empty()) {
        return summary;
    }
    // Sorting a copy leaves the frame order intact for worstFrame and Keep.
    std::vector<float> sorted = _micros;
    std::ranges::sort(sorted);
    // The nearest rank: the smallest time that at least this share of the frames do not exceed.
    const auto rank = [&](double share) {
        // For 250 frames, 0.99 gives 247.5, rounded up to rank 248, at index 247.
        const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return static_cast<double>(sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1]);
    };
    summary.mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    summary.median = rank(0.5);
    summary.p99 = rank(0.99);
    // Among equal slowest frames the earliest is reported.
    const auto worst = std::ranges::max_element(_micros);
    summary.worst = *worst;
    summary.worstFrame = static_cast<std::size_t>(worst - _micros.begin());
    return summary;
}

void FrameTimes::Keep(const std::string& name) const {
    const char* folder = std::getenv("VENDANGE_BENCH_FRAMES");
    if (!folder || !*folder) {
        return;
    }
    std::filesystem::create_directories(folder);
    // An existing file of this name is overwritten.
    std::ofstream out(std::filesystem::path(folder) / (name + ".txt"));
    for (std::size_t i = 0; i < _micros.size(); ++i) {
        out << _micros[i] << ' ' << _starts[i] << '\n';
    }
}

}  // namespace bench
