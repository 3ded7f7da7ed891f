#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The key-value preferences store: text and integer entries. Writes are cheap (they land in memory) and are made
/// durable by `Commit`, which the engine calls once at the end of every frame, so a kill at any moment leaves the
/// store as it was after some whole frame. A failed commit is reported once and tried again next frame.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes what changed since the last commit as one transaction. Returns false while writes are failing.
    virtual bool Commit() = 0;

    /// Every entry, sorted by key; integers as their digits. For tools that compare or show a save.
    virtual std::vector<std::pair<std::string, std::string>> Entries() const = 0;
};

}  // namespace engine
