#include "platform/desktop/PangoText.h"

#include "platform/desktop/Owned.h"

#include <pango/pangocairo.h>

namespace tw {
namespace {

constexpr std::size_t mostLayoutsKept = 128;

std::shared_ptr<PangoContext> makeContext(bool ownFonts) {
    PangoFontMap* const fonts = ownFonts ? pango_cairo_font_map_new() : pango_cairo_font_map_get_default();
    PangoContext* const context = pango_font_map_create_context(fonts);
    if (ownFonts)
        g_object_unref(fonts); // The context holds it.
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

/// Cairo keeps the scaled fonts that were last let go, up to this many, and with each its face and font file, mapped.
/// It also holds the latest one made until the next is made.
constexpr int scaledFontsHeldBack = 256;

/// Has Cairo let go of the faces that only unused scaled fonts hold, by making and letting go of as many others, which
/// stand for no file; the first of them takes the place of the latest one made.
void dropUnusedFaces() {
    const Owned<cairo_font_face_t, cairo_font_face_destroy> blank(cairo_user_font_face_create());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    for (int size = 0; size <= scaledFontsHeldBack; ++size) {
        cairo_matrix_t scale;
        cairo_matrix_init_scale(&scale, size + 1, size + 1);
        cairo_scaled_font_destroy(cairo_scaled_font_create(blank.get(), &scale, &identity, options.get()));
    }
}

} // namespace

PangoText::PangoText() {
    pango_cairo_font_map_get_default();
}

void PangoText::endApart() {
    if (--apartDepth_ > 0 || !apart_.context)
        return;
    // The font map goes with the last layout and context, and Pango's faces with it; Cairo's stay held back.
    apart_ = {};
    dropUnusedFaces();
}

std::shared_ptr<const TextLayout> PangoText::layoutOf(const TextBlock& block) {
    if (const auto found = shared_.layouts.find(block); found != shared_.layouts.end())
        return found->second;
    if (apartDepth_ == 0)
        return layoutIn(shared_, block);
    if (const auto found = apart_.layouts.find(block); found != apart_.layouts.end())
        return found->second;
    return layoutIn(apart_, block);
}

std::shared_ptr<const TextLayout> PangoText::layoutIn(Fonts& fonts, const TextBlock& block) {
    if (!fonts.context)
        fonts.context = makeContext(&fonts == &apart_);
    // A layout that is on the screen is also held by the painter, and stays.
    if (fonts.layouts.size() >= mostLayoutsKept)
        std::erase_if(fonts.layouts, [](const auto& entry) { return entry.second.use_count() == 1; });
    return fonts.layouts[block] = std::make_shared<const TextLayout>(fonts.context.get(), block);
}

} // namespace tw
