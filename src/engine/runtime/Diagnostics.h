#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Where the engine reports what went wrong without stopping play. An exception that leaves a callback, a routine
/// or a tween ends only that one: the dispatcher catches it and hands it here, it is printed to standard error and
/// counted, and play goes on. Tests and play scripts fail on any count above zero.
/// The log switch silences ordinary log lines; errors are always printed.
class Diagnostics {
public:
    void Report(std::string_view where, std::exception_ptr error);
    void Error(std::string_view message);
    void Log(std::string_view message);
    /// Bad input that play survives (a damaged record, a failed request): always printed, never counted.
    void Warning(std::string_view message);

    void SetLogEnabled(bool enabled) { _logEnabled = enabled; }
    bool LogEnabled() const { return _logEnabled; }
    int ErrorCount() const { return _errors; }

    /// Also receives every error line; play scripts print them beside their own output.
    void SetErrorHook(std::function<void(std::string_view)> hook) { _hook = std::move(hook); }

    /// Runs `action`, reporting an exception under `where` instead of letting it through. Returns false on failure.
    template <class F>
    bool Guard(std::string_view where, F&& action) {
        try {
            action();
            return true;
        } catch (...) {
            Report(where, std::current_exception());
            return false;
        }
    }

private:
    bool _logEnabled = true;
    int _errors = 0;
    std::function<void(std::string_view)> _hook;
};

}  // namespace engine
