#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace tw {
namespace {

template <class Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> opened() {
    void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    CurlLibrary curl{};
    const bool complete =
        find(library, "curl_global_init", curl.global_init) &&
        find(library, "curl_global_cleanup", curl.global_cleanup) &&
        find(library, "curl_easy_init", curl.easy_init) && find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
        find(library, "curl_easy_setopt", curl.easy_setopt) && find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
        find(library, "curl_easy_strerror", curl.easy_strerror) && find(library, "curl_free", curl.free) &&
        find(library, "curl_multi_init", curl.multi_init) && find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
        find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
        find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
        find(library, "curl_multi_perform", curl.multi_perform) && find(library, "curl_multi_poll", curl.multi_poll) &&
        find(library, "curl_multi_wakeup", curl.multi_wakeup) &&
        find(library, "curl_multi_info_read", curl.multi_info_read) && find(library, "curl_url", curl.url) &&
        find(library, "curl_url_cleanup", curl.url_cleanup) && find(library, "curl_url_get", curl.url_get) &&
        find(library, "curl_url_set", curl.url_set);
    // The library stays open for the rest of the run, since its threads and handles may outlive any one user.
    return complete ? std::optional(curl) : std::nullopt;
}

} // namespace

const CurlLibrary* curlLibrary() {
    static const std::optional<CurlLibrary> library = opened();
    return library ? &*library : nullptr;
}

} // namespace tw
