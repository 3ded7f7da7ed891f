#pragma once

#include <map>
#include <string>

#include "engine/platform/IPreferences.h"

namespace engine {

/// A preferences store that lives in memory: for tests, and for tools that must not touch a save. `Commit` counts
/// the frames that wrote something, so a test can see what a frame made durable.
class MemoryPreferences : public IPreferences {
public:
    bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        auto found = _values.find(std::string(key));
        return found == _values.end() ? std::string(fallback) : found->second;
    }
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override {
        auto found = _values.find(std::string(key));
        if (found == _values.end()) {
            return fallback;
        }
        try {
            return std::stoll(found->second);
        } catch (const std::exception&) {
            return fallback;
        }
    }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = std::string(value);
        _dirty = true;
    }
    void SetInt(std::string_view key, std::int64_t value) override { SetString(key, std::to_string(value)); }
    void DeleteKey(std::string_view key) override {
        _values.erase(std::string(key));
        _dirty = true;
    }
    void DeleteAll() override {
        _values.clear();
        _dirty = true;
    }
    bool Commit() override {
        _commits += _dirty ? 1 : 0;
        _dirty = false;
        return true;
    }

    std::vector<std::pair<std::string, std::string>> Entries() const override {
        return {_values.begin(), _values.end()};
    }
    const std::map<std::string, std::string>& Values() const { return _values; }
    int Commits() const { return _commits; }

private:
    std::map<std::string, std::string> _values;
    bool _dirty = false;
    int _commits = 0;
};

}  // namespace engine
