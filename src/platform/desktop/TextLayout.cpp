/*
 * Shapes a text block with Pango at a fixed base size, then measures and paints it through one
 * matrix, placement_, that scales and shifts it into the block's coordinates. The constructor does
 * all the shaping: text first, then the fonts, which depend on the scripts in it, then the ranges
 * and the wrapping, and last the extents from which placement_ and the ink box follow. The other
 * methods only read that result. Lengths given to Pango or to the scaled pen are therefore divided
 * by the scale, and those that come back are multiplied by it.
 */
#include "platform/desktop/TextLayout.h"

#include "platform/desktop/Owned.h"

#include <pango/pangocairo.h>

#include <cstring>

namespace tw {
namespace {

// The base size in pixels. A block of size 16 is laid out at 64 and drawn at a scale of 16 / 64 =
// 0.25.
constexpr double layoutSize = 64;
// Sizes up to this one, zero and negative ones included, are drawn at it, so that the scale is
// never zero where others divide by it.
constexpr double smallestSize = 0.5;
/// The game's lettering, then what stands in for the scripts that it lacks. Thai children learn to read the looped
/// letters.
constexpr const char* families = "Quicksand,Noto Sans,Noto Sans Arabic,Noto Looped Thai,Noto Sans Devanagari,"
                                 "Noto Sans Hebrew,Noto Sans CJK SC,sans-serif";
/// Quicksand's own spacing, imposed on all fonts: some of the others would take twice the room for the same size.
constexpr double lineHeight = 1.25;
/// Outlined Latin letters are fattened by this share of the outline's width; the other fonts are heavy enough.
constexpr double fattening = 2.0 / 11;

int pangoUnits(double pixels) {
    return PixelBox::whole(pixels) * PANGO_SCALE;
}

// A box with x = 5120 and width = -2048 spans 3072 to 5120 Pango units, so it starts at 3 pixels
// and is 2 wide.
Rect rectOf(const PangoRectangle& box) {
    // A right-to-left character has a negative width.
    return Rect::sized(pango_units_to_double(std::min(box.x, box.x + box.width)), pango_units_to_double(box.y),
                       pango_units_to_double(std::abs(box.width)), pango_units_to_double(box.height));
}

bool isKana(GUnicodeScript script) {
    return script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

// Digits, punctuation and combining marks belong to the common and inherited scripts, so they
// don't make a Latin text count as another.
bool isNotLatin(GUnicodeScript script) {
    return script != G_UNICODE_SCRIPT_LATIN && script != G_UNICODE_SCRIPT_COMMON &&
           script != G_UNICODE_SCRIPT_INHERITED;
}

// Walks the text character by character and stops at the first match. The steps rely on valid
// UTF-8, which the constructor sees to.
bool holdsScript(PangoLayout* layout, bool (*matches)(GUnicodeScript)) {
    for (const char* text = pango_layout_get_text(layout); *text != '\0'; text = g_utf8_next_char(text)) {
        if (matches(g_unichar_get_script(g_utf8_get_char(text))))
            return true;
    }
    return false;
}

// Needs the layout's text to be set already, because the choice of the Japanese font looks for
// kana in it. The search from the end finds the name in the built-in list, which comes last, and
// not one in the format's own font.
void setFont(PangoLayout* layout, const TextFormat& format) {
    std::string wanted = format.font.empty() ? families : format.font + ',' + families;
    // Japanese draws some of the characters that it shares with Chinese differently.
    if (holdsScript(layout, isKana))
        wanted.replace(wanted.rfind("CJK SC"), std::strlen("CJK SC"), "CJK JP");
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), wanted.c_str());
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), pangoUnits(layoutSize));
    pango_layout_set_font_description(layout, font.get());
}

void setRanges(PangoLayout* layout, const std::vector<TextRange>& ranges, double scale) {
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    pango_attr_list_insert(list.get(), pango_attr_line_height_new_absolute(pangoUnits(layoutSize * lineHeight)));
    // Ranges are applied in order, and each replaces what earlier ones set for the same property
    // where they overlap, so the last one wins. The list takes over every attribute given to it.
    for (const TextRange& range : ranges) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(std::min<std::size_t>(range.begin, G_MAXUINT));
            attribute->end_index = static_cast<guint>(std::min<std::size_t>(range.end, G_MAXUINT));
            pango_attr_list_change(list.get(), attribute);
        };
        const auto channel = [](double value) { return static_cast<guint16>(std::clamp(value, 0.0, 1.0) * 0xFFFF); };
        if (range.size) {
            constexpr double largest = 20 * layoutSize;
            // In a block of size 16 the scale is 0.25, so a range of size 32 is laid out at 32 /
            // 0.25 = 128 and comes out at 32 again. The limits are 1 and 20 * 64 = 1280.
            const double size = std::clamp(*range.size / scale, 1.0, largest);
            add(pango_attr_size_new_absolute(pangoUnits(size)));
            // A larger or smaller range needs a line height of its own in place of the one for the
            // whole text: 128 * 1.25 = 160.
            add(pango_attr_line_height_new_absolute(pangoUnits(size * lineHeight)));
        }
        if (const auto& colour = range.colour)
            add(pango_attr_foreground_new(channel(colour->red), channel(colour->green), channel(colour->blue)));
        if (range.underline)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    pango_layout_set_attributes(layout, list.get());
}

} // namespace

TextLayout::TextLayout(PangoContext* context, const TextBlock& block)
    : layout_(pango_layout_new(context), g_object_unref), format_(block.format), hasRanges_(!block.ranges.empty()) {
    PangoLayout* const layout = layout_.get();
    const double scale = (format_.size > smallestSize ? format_.size : smallestSize) / layoutSize;
    const double room = block.box.width - 2 * TextBlock::gutter;
    const bool left = format_.align == Align::Left;
    const bool centred = format_.align == Align::Centre;

    pango_layout_set_text(layout, Owned<gchar, g_free>(g_utf8_make_valid(block.text.c_str(), -1)).get(), -1);
    setFont(layout, format_);
    setRanges(layout, block.ranges, scale);
    pango_layout_set_alignment(layout, left ? PANGO_ALIGN_LEFT : centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
    if (block.wordWrap) {
        // The room is in the block's coordinates: 200 at a scale of 0.25 is 800 for Pango. At
        // least 1 is kept, since Pango takes a negative width for no wrapping at all.
        pango_layout_set_width(layout, pangoUnits(std::max(1.0, room / scale)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }

    PangoRectangle ink{};
    PangoRectangle lines{};
    pango_layout_get_extents(layout, &ink, &lines);
    const double spare = block.wordWrap || left ? 0 : room - rectOf(lines).width() * scale;
    placement_ = {scale, 0, 0, scale, TextBlock::gutter + (centred ? spare / 2 : spare), TextBlock::gutter};
    // Half of the outline lies outside the letters, and one pixel more is added around: an outline
    // 4 wide grows the box by 3. A text without ink, such as blanks, keeps the default box.
    if (!rectOf(ink).empty())
        ink_ = placement_.apply(rectOf(ink)).grown(1 + (format_.outline ? format_.outlineWidth / 2 : 0));
}

TextMetrics TextLayout::metrics() const {
    PangoRectangle lines{};
    pango_layout_get_extents(layout_.get(), nullptr, &lines);
    return {rectOf(lines).width() * placement_.a, rectOf(lines).height() * placement_.d,
            pango_layout_get_line_count(layout_.get())};
}

// The offset counts bytes in the text that the layout holds. One at or past its end gives an empty
// box.
Rect TextLayout::characterBox(std::size_t byte) const {
    if (byte >= std::strlen(pango_layout_get_text(layout_.get())))
        return {};
    PangoRectangle box{};
    pango_layout_index_to_pos(layout_.get(), static_cast<int>(byte), &box);
    return placement_.apply(rectOf(box));
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

void TextLayout::draw(cairo_t* pen) const {
    const PenState state(pen);
    transform(pen, placement_);
    // Keeps the path, so that it can be stroked again and filled. The pen is scaled, so the width
    // is divided: 4 at a scale of 0.25 is 16 here and 4 on the surface.
    const auto stroke = [&](const Colour& colour, double width) {
        setColour(pen, colour);
        cairo_set_line_width(pen, width / placement_.a);
        cairo_stroke_preserve(pen);
    };
    const bool outlined = format_.outline && format_.outlineWidth > 0;
    if (outlined) {
        pango_cairo_layout_path(pen, layout_.get());
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        stroke(*format_.outline, format_.outlineWidth);
    }
    // With one colour for all, the outline's path serves for the letters too, painted over the
    // outline's inner half. An outline 11 wide fattens Latin letters by a stroke of 2; a width of
    // 0 strokes nothing. The fill uses the colour that this stroke has set.
    if (outlined && !hasRanges_) {
        stroke(format_.colour, holdsScript(layout_.get(), isNotLatin) ? 0 : format_.outlineWidth * fattening);
        cairo_fill(pen);
        return;
    }
    // Drops the path kept by the outline's stroke. Pango then paints the layout itself, since only
    // it knows the colours and underlines of the ranges.
    cairo_new_path(pen);
    setColour(pen, format_.colour);
    pango_cairo_show_layout(pen, layout_.get());
}

} // namespace tw
