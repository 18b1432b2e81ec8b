#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tw {

/// The line with every control character (C0, DEL, C1) and every byte that is not UTF-8 written as a visible escape,
/// such as "\x1b", so that text from a server cannot steer the terminal that shows it.
std::string printable(std::string_view line);

/// Where the game's lines of diagnostics go. Lines may hold text from outside: a sink that shows them passes them
/// through `printable`.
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
