#pragma once

#include <exception>
#include <string_view>

namespace tw {

/// Where the game's lines of diagnostics go.
class Log {
public:
    virtual ~Log() = default;

    /// Chatter for developers; no behaviour depends on it.
    virtual void debug(std::string_view line) = 0;
    /// Something the device lacks or refuses (no sound card, a full disk); the game plays on.
    virtual void warning(std::string_view line) = 0;
    /// A defect of the game: an exception that ended a handler, or a missing child, picture or sound.
    virtual void fault(std::string_view line) = 0;
};

/// Calls a handler so that an exception ends only that handler, and is reported.
template <class Handler, class... Arguments>
void callReportingFaults(Log& log, const Handler& handler, const Arguments&... arguments) {
    try {
        handler(arguments...);
    } catch (const std::exception& error) {
        log.fault(error.what());
    }
}

} // namespace tw
