/*
 * Opens addresses through the desktop's opener, after turning a store link into the web page of
 * the game it names. `handOver` translates and `openWebAddress` launches; a page shipped with the
 * game skips the translation and goes to the launch as a file address.
 */
#include "platform/desktop/BrowserLinks.h"

#include "platform/Url.h"

#include <glib.h>

#include <algorithm>
#include <array>

namespace tw {
namespace {

constexpr std::string_view storeScheme = "market://";
/// What follows the scheme in the one form of store link that names a game.
constexpr std::string_view details = "details?";
/// The store's web page of the game whose package id follows.
constexpr std::string_view storePage = "https://play.google.com/store/apps/details?id=";

/// The package id that a store link's query names; empty if it names none.
std::string packageIn(std::string_view query) {
    // Walks the pairs between "&" signs: in "hl=en&id=a.b" the first pair ends at 5, and the next
    // starts at 6 and gives "a.b". The first "id=" decides; a malformed escape in it reads as no
    // package.
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        if (pair.starts_with("id="))
            return percentDecode(pair.substr(3)).value_or("");
        start = end + 1;
    }
    return "";
}

} // namespace

std::optional<std::string> DesktopLinks::webAddressOf(const std::string& address) {
    if (!isStoreAddress(address))
        return address;
    const std::string_view rest = std::string_view(address).substr(storeScheme.size());
    if (!rest.starts_with(details))
        return std::nullopt;
    const std::string package = packageIn(rest.substr(details.size()));
    if (package.empty())
        return std::nullopt;
    // The id was decoded and is escaped afresh, so an "&" or "#" within it cannot add to the
    // page's query.
    return std::string(storePage) + percentEncode(package);
}

bool DesktopLinks::handOver(const std::string& address) {
    const auto web = webAddressOf(address);
    if (!web) {
        log_.warning("not opening a store link that names no game: " + address);
        return false;
    }
    return openWebAddress(*web);
}

bool BrowserLinks::showShipped(const std::string& path) {
    // Made absolute because a file address has no working folder to be relative to. Slashes are
    // kept unescaped below, so that they still part the folders.
    const std::filesystem::path page = std::filesystem::absolute(installFolder_ / path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) {
        log().warning("the game lacks its page " + path);
        return false;
    }
    return openWebAddress("file://" + percentEncode(page.string(), "/"));
}

bool BrowserLinks::openWebAddress(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // GLib takes writable strings, hence the local copies, and a null that ends the list.
    std::array<char*, 3> command{program.data(), argument.data(), nullptr};
    GError* error = nullptr;
    // Returns once the opener has started, so true does not mean that a page was shown. The child
    // is not waited for here, since GLib reaps it unless told otherwise.
    if (g_spawn_async(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error) != 0)
        return true;
    log().warning(std::string("cannot open links (") + error->message + ")");
    g_error_free(error);
    return false;
}

} // namespace tw
