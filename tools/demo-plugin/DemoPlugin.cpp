/*
 * Loads the demo plug-in at run time and turns its entry's result into an owned object. The
 * library is never closed, because the object's code, its destructor included, lives there.
 */
#include "demo-plugin/DemoPlugin.h"

#include "platform/desktop/Machine.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace tw {

std::unique_ptr<RunningDemo> startDemo(const Files& files) {
    const std::filesystem::path plugin = programFolder() / demoPluginFile;
    void* const library = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* const entry = library != nullptr ? dlsym(library, demoPluginEntry) : nullptr;
    if (entry == nullptr) {
        // Covers a failed `dlopen` and a failed `dlsym` alike; a string can't be built from a null
        // reason.
        const char* const reason = dlerror();
        throw std::runtime_error(std::string("the demo services are missing (") + (reason != nullptr ? reason : "") +
                                 "); build the game again, or install it again");
    }
    return std::unique_ptr<RunningDemo>(reinterpret_cast<StartDemo*>(entry)(files));
}

} // namespace tw
