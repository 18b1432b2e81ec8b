/*
 * Turns each line into its `printable` form and writes it to standard error, warnings and faults
 * behind a prefix.
 */
#include "platform/desktop/ConsoleLog.h"

#include <cstdio>

namespace tw {
namespace {

void print(const char* prefix, std::string_view line) {
    // `%s` needs a terminating null, which a string view need not have; this string supplies it.
    const std::string shown = printable(line);
    std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
}

} // namespace

void ConsoleLog::debug(std::string_view line) {
    if (verbose_)
        print("", line);
}

void ConsoleLog::warning(std::string_view line) {
    print("tinywhisk: ", line);
}

void ConsoleLog::fault(std::string_view line) {
    print("tinywhisk: fault: ", line);
}

} // namespace tw
