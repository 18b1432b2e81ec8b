/*
 * Reads the command line, has the robot play either steps of one recipe or the finales of several,
 * and prints the problems it met. The options are erased first, so the remaining words can be read
 * by position: the PNG, then the recipe and its steps, or with `--bites` recipes only. The exit
 * code is 0 for a run without problems, 1 for problems or an exception, and 2 for too few
 * arguments.
 */
#include "ContactSheet.h"
#include "drive/Numbers.h"
#include "drive/Rehearsal.h"
#include "shell/RecipeTable.h"

#include <iostream>
#include <numeric>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool accelerometer = std::erase(arguments, "--accelerometer") > 0;
    const bool bites = std::erase(arguments, "--bites") > 0;
    if (arguments.size() < (bites ? 1 : 2)) {
        std::cerr << "usage: contact-sheet FILE.png RECIPE [STEP...] [--accelerometer]\n"
                     "       contact-sheet --bites FILE.png [RECIPE...]\n"
                     "The robot plays the steps (by default all of the recipe); the PNG shows each at rest, in\n"
                     "mid-action and finished: four pictures a step, or twelve of a single one.\n"
                     "With --bites it plays the finales (by default all twelve), and shows each dish before the\n"
                     "first bite, in mid-bite, and after the sixth and the seventh.\n";
        return 2;
    }
    try {
        std::vector<int> numbers;
        // Without `--bites`, word 1 is the recipe and is parsed further down, so the steps begin
        // at word 2.
        for (std::size_t i = bites ? 1 : 2; i < arguments.size(); ++i)
            numbers.push_back(tw::parseCount(arguments[i]));
        std::vector<std::string> problems;
        if (bites) {
            if (numbers.empty()) {
                numbers.resize(tw::recipeCount);
                std::iota(numbers.begin(), numbers.end(), 1);
            }
            problems = tw::writeBiteSheet(arguments[0], numbers);
        } else {
            const int recipe = tw::parseCount(arguments[1]);
            problems = tw::writeContactSheet(arguments[0], recipe, numbers.empty() ? tw::stepsOf(recipe) : numbers,
                                             accelerometer);
        }
        for (const std::string& problem : problems)
            std::cout << problem << '\n';
        // The sheet has been written by now, so a code of 1 can come with a finished PNG.
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "contact-sheet: " << error.what() << '\n';
        return 1;
    }
}
