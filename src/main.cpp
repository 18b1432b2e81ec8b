/*
 * Reads the command line, sets up the desktop and the services, and runs the application frame by
 * frame from the desktop's loop. Standard exceptions thrown on the way end in `main`, which prints
 * their message and turns them into an exit status.
 */
#include "Usage.h"
#include "app/Application.h"
#include "demo-plugin/DemoPlugin.h"
#include "platform/Files.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Machine.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <span>

namespace tw {
namespace {

constexpr int badUsage = 2;

struct Options {
    bool windowed = false;
    bool demoServices = false;
};

void play(const Options& options) {
    const auto installFolder = findInstallFolder();
    if (!installFolder)
        throw std::runtime_error("the game's assets are missing; build it with ./play, or install it again");
    ServiceSettings services = ServiceSettings::shipped();
    const Servers shippedServers = services.hasServer() ? Servers::Remote : Servers::None;
    // The demo option wins over a configured server. Setting the environment variable turns on
    // verbose mode whatever its value, even an empty one.
    Desktop desktop({.installFolder = *installFolder,
                     .windowed = options.windowed,
                     .verbose = std::getenv("TINYWHISK_DEBUG") != nullptr,
                     .servers = options.demoServices ? Servers::OnThisMachine : shippedServers});

    // Declared between the desktop and the application, so it is destroyed after the application
    // that was given its address and before the desktop whose files it was given.
    std::unique_ptr<RunningDemo> demo;
    if (options.demoServices) {
        demo = startDemo(desktop.platform().files);
        services = demoSettings(demo->url());
    }
    Application application(
        desktop.platform(), desktop.textMeasurer(),
        {.artFolder = *installFolder / "assets/art", .seed = std::random_device()(), .services = services});
    application.onStepShown(giveBackFreedHeap);
    desktop.run(application.stage(), [&] { application.runFrame(); });
}

int run(std::span<char*> arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
        // Arguments are taken in order, and help ends the run at once: an unknown option before it
        // still gives 2, one after it is not read.
        if (argument == "--help") {
            std::fputs(usage, stdout);
            return EXIT_SUCCESS;
        }
        if (argument == "--windowed") {
            options.windowed = true;
        } else if (argument == "--demo-services") {
            options.demoServices = true;
        } else {
            std::fprintf(stderr, "tinywhisk: unknown option %s\n\n%s", std::string(argument).c_str(), usage);
            return badUsage;
        }
    }
    play(options);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    try {
        return tw::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinywhisk: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
