/*
 * Passes the command line on to the sheet writer, and reports through the exit code whether the
 * sheet was drawn without a fault.
 */
#include "SceneSheet.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

constexpr const char* usage = R"(usage: preview OUT.png SCENE[,SCENE...] [CHILD] [FRAMES] [SETTING...]

  CHILD     whose frames are drawn, such as bowl or item4.it; the picture is cropped to it (default: the scene)
  FRAMES    1,20,40 or 1-271/15 or all (default: 1)
  SETTING   item1=729,560 moves a child, item1=2 sends it to a frame, stop_mc=hide hides it;
            crop=LEFT,TOP,RIGHT,BOTTOM   crop=stage   columns=N   wait=FRAMES (lets idle clips play)
)";

} // namespace

// The try block spans the whole function, so a malformed number or an unknown option value that
// throws ends in a message and a failure code.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        std::cerr << usage;
        return EXIT_FAILURE;
    }
    // The link gives the program's own path, whatever the working directory: from X/bin/preview,
    // two steps up lead to X, and the artwork is in X/assets/art.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto request = tw::SheetRequest::parse({arguments.begin() + 1, arguments.end()});
    return writeSceneSheet(request, build / "assets/art", arguments[0]) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return EXIT_FAILURE;
}
