/*
 * Wraps `DemoServices` in the interface that the program knows, and exports one function with C
 * linkage to create it.
 */
#include "demo-plugin/DemoPlugin.h"

#include "demo-server/DemoServices.h"

#include <type_traits>

namespace tw {
namespace {

class PluginDemo final : public RunningDemo {
public:
    explicit PluginDemo(const Files& files) : services_(files) {}

    std::string url() const override { return services_.url(); }

private:
    DemoServices services_;
};

} // namespace
} // namespace tw

extern "C" __attribute__((visibility("default"))) tw::RunningDemo* tinywhiskStartDemo(const tw::Files& files) {
    // The program owns it, across the plug-in's edge.
    return new tw::PluginDemo(files); // NOLINT(cppcoreguidelines-owning-memory)
}

// The program finds the entry by name and casts it, so no compiler compares the two signatures
// there.
static_assert(std::is_same_v<decltype(tinywhiskStartDemo), tw::StartDemo>);
