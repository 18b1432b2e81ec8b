#include "Usage.h"
#include "app/Application.h"
#include "demo-server/DemoPlugin.h"
#include "platform/Files.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Machine.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <span>

namespace tw {
namespace {

constexpr int badUsage = 2;

/// Starts the demo server from its plug-in beside the program, which stays open for the rest of the run.
std::unique_ptr<RunningDemo> startDemo(const Files& files) {
    const std::filesystem::path plugin = programFolder() / demoPluginFile;
    void* const library = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const entry = library != nullptr ? dlsym(library, demoPluginEntry) : nullptr;
    if (entry == nullptr) {
        const char* const reason = dlerror();
        throw std::runtime_error(std::string("the demo services are missing (") + (reason != nullptr ? reason : "") +
                                 "); build the game again, or install it again");
    }
    return std::unique_ptr<RunningDemo>(reinterpret_cast<StartDemo*>(entry)(files));
}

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
    Desktop desktop({.installFolder = *installFolder,
                     .windowed = options.windowed,
                     .verbose = std::getenv("TINYWHISK_DEBUG") != nullptr,
                     .servers = options.demoServices ? Servers::OnThisMachine : shippedServers});

    std::unique_ptr<RunningDemo> demo;
    if (options.demoServices) {
        demo = startDemo(desktop.platform().files);
        services = demoSettings(demo->url());
    }
    Application application(
        desktop.platform(), desktop.textMeasurer(),
        {.artFolder = *installFolder / "assets/art", .seed = std::random_device()(), .services = services});
    desktop.run(application.stage(), [&] { application.runFrame(); });
}

int run(std::span<char*> arguments) {
    Options options;
    for (const std::string_view argument : arguments) {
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
