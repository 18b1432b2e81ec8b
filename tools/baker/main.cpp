/*
 * Reads the command line and either bakes the art folder into an output folder or draws a sheet of
 * chosen pictures. Wrong arguments, an exception and a job that returns false all end in a failing
 * exit status.
 */
#include "Bakery.h"
#include "PropSheet.h"
#include "Scenes.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace tw::baker;

constexpr const char* usage = R"(usage: baker bake ART_FOLDER OUTPUT_FOLDER
       baker sheet OUT.png PROP|FILE|FOLDER...     (run from the project's folder)
)";

bool bake(const std::filesystem::path& art, const std::filesystem::path& output) {
    const char* sharedCache = std::getenv("TINYWHISK_BAKE_CACHE");
    const PropLibrary library(art);
    // Without the variable, the cache lies beside the output rather than in it: "out" gets
    // "out-cache".
    Bakery bakery(library, output, sharedCache != nullptr ? sharedCache : output.string() + "-cache");
    bool baked = bakery.bakeLibrary();
    // The scenes must be in place before variantsWanted compiles them, and the library baked
    // before its index is asked for.
    mirrorScenes(art / "scenes", output / "scenes");
    // After a failed library the variants are skipped, but finish still runs.
    baked = baked && bakery.bake(variantsWanted(output / "scenes", bakery.index()));
    bakery.finish();
    return baked;
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "bake") {
        return bake(arguments[1], arguments[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (arguments.size() >= 3 && arguments[0] == "sheet") {
        const bool drawn =
            writePropSheet(PropLibrary("assets/art"), {arguments.begin() + 2, arguments.end()}, arguments[1]);
        return drawn ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    std::cerr << usage;
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "baker: " << error.what() << '\n';
    return EXIT_FAILURE;
}
