#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The value below which that share of the values lies.
double percentile(std::vector<double> values, double share);

/// Prints one line of a report; `where` is the step that set a record.
void printFigure(std::string_view what, double value, const std::string& where = {});

/// The most memory, in MiB, that the process has held since the last call, which starts the count again from what it
/// holds now.
double takePeakMemory();

/// Prints the memory that the process holds now, and the most that it has held.
void printMemory();

} // namespace tw
