#pragma once

#include "platform/desktop/Surface.h"
#include "stage/Text.h"

using PangoLayout = struct _PangoLayout;   // NOLINT(bugprone-reserved-identifier)
using PangoContext = struct _PangoContext; // NOLINT(bugprone-reserved-identifier)

namespace tw {

/// A text shaped by Pango, with bidirectional order and font fallback. All positions are in the block's coordinates.
///
/// Every text is laid out unhinted at one size and then scaled. So it looks the same on every display, and trying a
/// hundred sizes on a label loads its fonts once.
class TextLayout {
public:
    TextLayout(PangoContext* context, const TextBlock& block);

    TextMetrics metrics() const;
    Rect characterBox(std::size_t byte) const;
    /// How many characters no installed font can draw.
    int missingGlyphs() const;
    /// The box around all that `draw` paints, which may reach beyond the block's box.
    Rect inkBox() const { return ink_; }
    void draw(cairo_t* pen) const;

private:
    std::shared_ptr<PangoLayout> layout_;
    TextFormat format_;
    bool hasRanges_;
    /// From Pango's pixels to the block's coordinates.
    Matrix placement_;
    Rect ink_;
};

} // namespace tw
