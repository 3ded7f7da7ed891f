/*
 * Asks the system afresh on each call and keeps nothing between calls.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

UnixMillis SystemClock::UtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int SystemClock::LocalOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC: 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
