/*
 * Prints errors, warnings and log lines to standard error; a caught exception is turned into text
 * by `Report` and goes on through `Error`, the one path that counts and calls the hook.
 */
#include "engine/runtime/Diagnostics.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {

std::string Describe(std::exception_ptr error) {
    if (!error) {
        return "unknown error";
    }
    try {
        // An `exception_ptr` cannot be inspected directly, so the exception is thrown again here
        // and caught by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

}  // namespace

void Diagnostics::Report(std::string_view where, std::exception_ptr error) {
    std::string message(where);
    message += ": ";
    message += Describe(error);
    Error(message);
}

void Diagnostics::Error(std::string_view message) {
    ++_errors;
    std::string line = "error: ";
    line += message;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (_hook) {
        // The hook gets the line with its prefix but without the newline.
        _hook(line);
    }
}

void Diagnostics::Log(std::string_view message) {
    if (!_logEnabled) {
        return;
    }
    // Standard output stays for the play-script tool's own results; log lines go beside the errors.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Diagnostics::Warning(std::string_view message) {
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
