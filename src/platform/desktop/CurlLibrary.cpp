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
// Each field is named for its function, less the library's prefix.
#define TW_FIND(field) find(library, "curl_" #field, curl.field)
    const bool complete = TW_FIND(global_init) && TW_FIND(global_cleanup) && TW_FIND(easy_init) &&
                          TW_FIND(easy_cleanup) && TW_FIND(easy_setopt) && TW_FIND(easy_getinfo) &&
                          TW_FIND(easy_strerror) && TW_FIND(free) && TW_FIND(multi_init) && TW_FIND(multi_cleanup) &&
                          TW_FIND(multi_add_handle) && TW_FIND(multi_remove_handle) && TW_FIND(multi_perform) &&
                          TW_FIND(multi_poll) && TW_FIND(multi_wakeup) && TW_FIND(multi_info_read) && TW_FIND(url) &&
                          TW_FIND(url_cleanup) && TW_FIND(url_get) && TW_FIND(url_set);
#undef TW_FIND
    // The library stays open for the rest of the run, since its threads and handles may outlive any one user.
    return complete ? std::optional(curl) : std::nullopt;
}

} // namespace

const CurlLibrary* curlLibrary() {
    static const std::optional<CurlLibrary> library = opened();
    return library ? &*library : nullptr;
}

} // namespace tw
