/*
 * Records plays to files in a folder, or plays the files there again and compares. The arguments
 * become one `Options`, which `record` or `check` works through; errors travel up to `main` as
 * exceptions. The exit code is 0 for success, 1 for a difference or a failure, and 2 for an
 * invalid argument.
 */
#include "Recording.h"
#include "drive/Numbers.h"
#include "shell/RecipeTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

namespace {

constexpr const char* usage = R"(usage: replay record FOLDER [--shots] [--no-sensors] [RECIPE...]
       replay check FOLDER [--shots] [RECIPE...]
record has the robot play each recipe (all, by default) from its first step to the start page, and writes what it did
and what the game did to FOLDER/recipe-NN.txt. check plays the recordings in FOLDER (those of the recipes given, or all)
to a new game, and fails at the first frame at which the game answers differently. --shots adds the pictures on show
after each advance to both.
)";

struct Options {
    bool record = false;
    std::filesystem::path folder;
    bool shots = false;
    bool sensors = true;
    // Empty means all recipes.
    std::vector<int> recipes;
};

Options readOptions(std::span<char*> arguments) {
    if (arguments.size() < 2)
        throw std::invalid_argument("too few arguments");
    const std::string_view command = arguments[0];
    if (command != "record" && command != "check")
        throw std::invalid_argument("unknown command " + std::string(command));
    Options options{.record = command == "record", .folder = arguments[1]};
    // Flags and recipe numbers can be mixed in any order. With `check`, "--no-sensors" is no flag
    // and goes to `parseCount` like any other word, as each recording says itself whether there
    // were sensors.
    for (const std::string_view argument : arguments.subspan(2)) {
        if (argument == "--shots")
            options.shots = true;
        else if (argument == "--no-sensors" && options.record)
            options.sensors = false;
        else
            options.recipes.push_back(tw::parseCount(argument));
    }
    for (const int recipe : options.recipes) {
        if (recipe < 1 || recipe > tw::recipeCount)
            throw std::invalid_argument("there is no recipe " + std::to_string(recipe));
    }
    return options;
}

std::filesystem::path fileOf(const Options& options, int recipe) {
    return options.folder / tw::Recording::fileName(recipe, options.sensors);
}

/// The recordings in the folder, of the recipes asked for.
std::vector<std::filesystem::path> recordingsIn(const Options& options) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(options.folder)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting gives the same order of reports on
    // each run.
    std::ranges::sort(files);
    // Without this, a check of an empty folder would pass.
    if (files.empty())
        throw std::runtime_error("no recordings in " + options.folder.string());
    return files;
}

int record(const Options& options) {
    std::filesystem::create_directories(options.folder);
    // Going through the numbers and not the list given means that "3 1 3" records 1 and then 3,
    // each once.
    for (int recipe = 1; recipe <= tw::recipeCount; ++recipe) {
        if (!options.recipes.empty() && std::ranges::find(options.recipes, recipe) == options.recipes.end())
            continue;
        // The play is complete before the file is opened, so if the robot gets stuck, an earlier
        // recording stays as it was.
        const tw::Recording recording = tw::Recording::make(recipe, options.sensors, options.shots);
        const std::filesystem::path file = fileOf(options, recipe);
        std::ofstream out(file);
        recording.write(out);
        // This catches a failed opening too, since writing to such a stream leaves it failed.
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
        // The last entry is the end, so its frame is the length of the play.
        std::cout << file.string() << ": " << recording.entries.back().frame << " frames\n";
    }
    return 0;
}

int check(const Options& options) {
    int failures = 0;
    for (const std::filesystem::path& file : recordingsIn(options)) {
        std::ifstream in(file);
        const tw::Recording recording = tw::Recording::read(in);
        // Goes by the recipe named inside the file, not by the file's name, so recordings with and
        // without sensors are both played.
        if (!options.recipes.empty() && std::ranges::find(options.recipes, recording.recipe) == options.recipes.end())
            continue;
        const std::optional<std::string> difference = tw::replay(recording, options.shots);
        // `endl` flushes, so each result shows before the next replay starts.
        std::cout << file.string() << ": " << difference.value_or("the same") << std::endl;
        // A difference is counted and the remaining files are still played, whereas an unreadable
        // recording throws and ends the check.
        failures += difference ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = readOptions({argv + 1, argv + argc});
        return options.record ? record(options) : check(options);
    } catch (const std::invalid_argument& error) {
        // This handler has to stand before the general one, which would otherwise catch these
        // errors as well. An invalid value in a recording also arrives here.
        std::cerr << "replay: " << error.what() << '\n' << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
