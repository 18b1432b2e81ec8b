#include "platform/desktop/BrowserLinks.h"

#include <glib.h>

#include <array>

namespace tw {

bool BrowserLinks::handOver(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    std::array<char*, 3> command{program.data(), argument.data(), nullptr};
    GError* error = nullptr;
    if (g_spawn_async(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error) != 0)
        return true;
    log_.warning(std::string("cannot open links (") + error->message + ")");
    g_error_free(error);
    return false;
}

} // namespace tw
