#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace tw {
namespace {

double mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// The most that `takePeakMemory` has seen before its last count started again.
double highestMemory = 0;

} // namespace

double percentile(std::vector<double> values, double share) {
    const auto nth = values.begin() + static_cast<long>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

void printFigure(std::string_view what, double value, const std::string& where) {
    std::printf("%-44s %7.2f%s\n", std::string(what).c_str(), value,
                where.empty() ? "" : ("  (" + where + ")").c_str());
}

double takePeakMemory() {
    const double peak = mebibytes("VmHWM:");
    highestMemory = std::max(highestMemory, peak);
    // Writing 5 there sets the process's peak to what it holds now. Where the system refuses it, each step's peak is
    // the highest so far, which is said once.
    static bool refusalSaid = false;
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    if (!clearRefs && !refusalSaid) {
        refusalSaid = true;
        std::fputs("benchmark: the peak can't be set back here; each step's peak is the highest so far\n", stderr);
    }
    return peak;
}

void printMemory() {
    printFigure("resident memory, MiB", mebibytes("VmRSS:"));
    printFigure("its peak, MiB", std::max(highestMemory, mebibytes("VmHWM:")));
}

} // namespace tw
