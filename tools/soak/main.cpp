/*
 * Soaks the given recipes with rising seeds until enough events have been played, then exits with
 * 0 if nothing failed, 1 after failures and 2 on an exception.
 */
#include "Soak.h"
#include "drive/Numbers.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        if (argc < 4)
            throw std::invalid_argument("too few arguments");
        const int events = tw::parseCount(argv[1]);
        auto seed = tw::parseNumber<std::uint64_t>(argv[2]);
        tw::SoakResult total;
        // The total is checked only between seeds, so every recipe gets the same seeds and the
        // count may overshoot. A failure doesn't end the run.
        for (; total.events < events; ++seed) {
            for (int argument = 3; argument < argc; ++argument) {
                const tw::SoakResult result = tw::soakRecipe(tw::parseCount(argv[argument]), seed, std::cout);
                total.events += result.events;
                total.failures += result.failures;
            }
        }
        std::cout << total.events << " events of the monkey's, " << total.failures << " failures\n";
        return total.failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << "\nusage: soak EVENTS FIRST-SEED RECIPE...\n";
        return 2;
    }
}
