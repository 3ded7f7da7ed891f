#pragma once

#include "core/storage/Data.h"

namespace game::offline {

/// The time away offered in the window and not yet paid. It is kept from the moment the window is due until the
/// revenue is paid, so that a game closed with the window up offers it again at the next launch.
class OfflineData : public core::storage::Data {
public:
    static constexpr const char* Key = "offline-income";

    double OfflineTimeInSeconds = 0;

    void Describe(engine::Fields& f) override { f("OfflineTimeInSeconds", OfflineTimeInSeconds); }
};

}  // namespace game::offline
