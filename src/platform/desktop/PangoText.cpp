/*
 * Lays out text blocks through one Pango context, made on first need, and shares the results by
 * block. Measuring and character boxes both go through `layoutOf`, so asking again about an equal
 * block reuses its layout while it is kept. Separately, `restFonts` gives back the memory pages of
 * mapped font files.
 */
#include "platform/desktop/PangoText.h"

#include "platform/desktop/Owned.h"

#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

// Reaching this count sets off a clearing, but it is no hard limit: with 128 kept and 100 of them
// held elsewhere, 28 go and the new one makes 101.
constexpr std::size_t mostLayoutsKept = 128;

std::shared_ptr<PangoContext> makeContext() {
    PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    // Pango copies the options, so they may be destroyed when this function returns.
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    // The choice of fonts must follow the text, not the machine's locale.
    pango_context_set_language(context, pango_language_from_string("en"));
    return {context, g_object_unref};
}

bool isFontFile(std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
}

} // namespace

void PangoText::restFonts() {
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::string access;
        std::string offset;
        std::string device;
        std::string node;
        std::string path;
        // Addresses are hexadecimal without a prefix, and `dash` takes the sign between them. A
        // mapping without a name leaves `path` empty, so it is not chosen.
        fields >> std::hex >> start >> dash >> end >> access >> offset >> device >> node >> path;
        // Read-only and private: what goes is read again from the file, and nothing has been written to it.
        if (access == "r--p" && isFontFile(path))
            ranges.emplace_back(start, end);
    }
    // Bounds from the maps file lie on page boundaries, as `madvise` requires of its start.
    for (const auto& [start, end] : ranges)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

PangoText::PangoText() {
    pango_cairo_font_map_get_default();
}

std::shared_ptr<const TextLayout> PangoText::layoutOf(const TextBlock& block) {
    if (const auto found = layouts_.find(block); found != layouts_.end())
        return found->second;
    if (!context_)
        context_ = makeContext();
    // A layout that is on the screen is also held by the painter, and stays.
    if (layouts_.size() >= mostLayoutsKept)
        std::erase_if(layouts_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // The layout is made before the map gains its entry, so a constructor that throws leaves no
    // null layout behind.
    return layouts_[block] = std::make_shared<const TextLayout>(context_.get(), block);
}

} // namespace tw
