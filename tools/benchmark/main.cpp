/*
 * Sorts the command line into options and recipe numbers, then hands them to one of two
 * benchmarks. Each option is erased as it is looked up, so options may stand anywhere and what
 * remains must be recipes. The window benchmark gets the recipes alone, so the other options have
 * no effect there.
 */
#include "Benchmark.h"
#include "WindowBenchmark.h"
#include "drive/Numbers.h"
#include "shell/RecipeTable.h"

#include <iostream>
#include <numeric>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto given = [&](const char* option) { return std::erase(arguments, option) > 0; };
    const int scale = given("--double") ? 2 : 1;
    const bool inWindow = given("--window");
    // These lookups must come before the loop below, which parses each word that is left as a
    // recipe number.
    tw::BenchmarkOptions options{.width = tw::stageWidth * scale,
                                 .height = tw::stageHeight * scale,
                                 .rounds = given("--once") ? 1 : 2,
                                 .steps = given("--steps"),
                                 .slowFrames = given("--slow-frames")};
    try {
        for (const std::string& recipe : arguments)
            options.recipes.push_back(tw::parseCount(recipe));
        if (options.recipes.empty()) {
            options.recipes.resize(tw::recipeCount);
            // With no recipe named, all are played: 1, 2 and so on up to `recipeCount`.
            std::iota(options.recipes.begin(), options.recipes.end(), 1);
        }
        if (inWindow)
            tw::runWindowBenchmark(options.recipes);
        else
            tw::runBenchmark(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "benchmark: " << error.what()
                  << "\nusage: benchmark [--double] [--once] [--steps] [--slow-frames] [--window] [RECIPE...]\n";
        return 1;
    }
}
