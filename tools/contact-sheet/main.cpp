#include "ContactSheet.h"
#include "drive/Numbers.h"
#include "drive/Rehearsal.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool accelerometer = std::erase(arguments, "--accelerometer") > 0;
    if (arguments.size() < 2) {
        std::cerr << "usage: contact-sheet FILE.png RECIPE [STEP...] [--accelerometer]\n"
                     "The robot plays the steps (by default all of the recipe); the PNG shows each at rest, in\n"
                     "mid-action and finished: four pictures a step, or twelve of a single one.\n";
        return 2;
    }
    try {
        const int recipe = tw::parseCount(arguments[1]);
        std::vector<int> steps;
        for (std::size_t i = 2; i < arguments.size(); ++i)
            steps.push_back(tw::parseCount(arguments[i]));
        const auto problems =
            tw::writeContactSheet(arguments[0], recipe, steps.empty() ? tw::stepsOf(recipe) : steps, accelerometer);
        for (const std::string& problem : problems)
            std::cout << problem << '\n';
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "contact-sheet: " << error.what() << '\n';
        return 1;
    }
}
