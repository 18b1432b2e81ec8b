#include "platform/desktop/PangoText.h"

#include "platform/desktop/Owned.h"

#include <pango/pangocairo.h>

namespace tw {
namespace {

constexpr std::size_t mostLayoutsKept = 128;

std::shared_ptr<PangoContext> makeContext() {
    PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    // The choice of fonts must follow the text, not the machine's locale.
    pango_context_set_language(context, pango_language_from_string("en"));
    return {context, g_object_unref};
}

} // namespace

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
    return layouts_[block] = std::make_shared<const TextLayout>(context_.get(), block);
}

} // namespace tw
