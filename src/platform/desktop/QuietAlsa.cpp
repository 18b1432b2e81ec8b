#include "platform/desktop/QuietAlsa.h"

#include <dlfcn.h>

namespace tw {
namespace {

void ignoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                 ...) {}

} // namespace

void quietenAlsa() {
    // Looked up rather than linked, since it is SDL that decides whether ALSA is used at all.
    using SetHandler = int (*)(decltype(&ignoreError));
    if (void* const setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreError);
}

} // namespace tw
