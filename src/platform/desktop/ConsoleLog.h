#pragma once

#include "platform/Log.h"

namespace tw {

/// Writes the log to standard error; debug lines only when verbose.
class ConsoleLog : public Log {
public:
    explicit ConsoleLog(bool verbose = false) : verbose_(verbose) {}

    void debug(std::string_view line) override;
    void warning(std::string_view line) override;
    void fault(std::string_view line) override;

private:
    bool verbose_;
};

} // namespace tw
