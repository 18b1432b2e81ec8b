/*
 * Converts the case of UTF-8 text with GLib, after replacing malformed bytes, since its case
 * functions expect valid text.
 */
#include "platform/desktop/UnicodeCase.h"

#include "platform/desktop/Owned.h"

#include <glib.h>

namespace tw {
namespace {

std::string convert(std::string_view text, gchar* (*toCase)(const gchar*, gssize)) {
    if (text.empty())
        return {};
    // A view need not end in a null, so its length goes along; the copy does end in one.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return Owned<gchar, g_free>(toCase(valid.get(), -1)).get();
}

} // namespace

std::string UnicodeCase::upper(std::string_view text) const {
    return convert(text, g_utf8_strup);
}

std::string UnicodeCase::lower(std::string_view text) const {
    return convert(text, g_utf8_strdown);
}

} // namespace tw
