// Feeds the consent interpreter or the cross-promotion client hostile input. Meant for the "sanitize" preset.
#include "fuzz/Targets.h"

#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdio>

namespace {

/// A case that takes longer counts as a hang, and the alarm ends the program.
constexpr unsigned longestCaseSeconds = 30;

/// Looks for leaks now and then, so that one can be traced to its case.
void checkForLeaks([[maybe_unused]] std::uint64_t caseNumber) {
#ifdef __SANITIZE_ADDRESS__
    if (caseNumber % 100 == 0 && __lsan_do_recoverable_leak_check() != 0)
        throw std::runtime_error("one of the last 100 cases leaked");
#endif
}

} // namespace

int main(int count, char** arguments) {
    using namespace tw;
    using Clock = std::chrono::steady_clock;
    const std::string target = count >= 3 ? arguments[1] : "";
    if (target != "script" && target != "promo") {
        std::puts("Usage: fuzz script|promo SECONDS [FIRST_CASE]\n"
                  "A case is made from its number alone: \"fuzz script 0 N\" repeats case N.");
        return 2;
    }
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(arguments[2]));
    std::uint64_t number = count > 3 ? std::strtoull(arguments[3], nullptr, 10) : 1;

    std::setvbuf(stdout, nullptr, _IONBF, 0); // a sanitizer ends the program without flushing
    ServicesBench bench;
    std::chrono::duration<double> slowest{};
    do {
        std::printf("\rcase %llu ", static_cast<unsigned long long>(number));
        alarm(longestCaseSeconds);
        const auto start = Clock::now();
        Mutator dice(number);
        bench.stage.random() = Random(number++);
        try {
            (target == "script" ? fuzzConsentScript : fuzzCrossPromotion)(bench, dice);
            if (!bench.device.log.faults.empty())
                throw std::runtime_error(bench.device.log.faults.front());
            checkForLeaks(number);
        } catch (const std::exception& error) {
            std::printf("failed: %s\n", error.what());
            return 1;
        }
        bench.wipe();
        if (Clock::now() - start > slowest)
            std::printf("is the slowest so far: %.2f s\n", (slowest = Clock::now() - start).count());
    } while (Clock::now() < end);
    std::puts("was the last; all held");
}
