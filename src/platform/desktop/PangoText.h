#pragma once

#include "platform/desktop/TextLayout.h"

#include <unordered_map>

namespace tw {

/// Lays text out with the machine's fonts, and keeps the latest layouts.
class PangoText : public TextMeasurer {
public:
    /// Starts reading the machine's font configuration on Pango's own thread, so that the first text waits less.
    PangoText();

    TextMetrics measure(const TextBlock& block) override { return layoutOf(block)->metrics(); }
    Rect characterBox(const TextBlock& block, std::size_t byte) override { return layoutOf(block)->characterBox(byte); }
    /// The fonts stay open, mapped: only the pages that the machine holds of their files go.
    void restFonts() override;

    std::shared_ptr<const TextLayout> layoutOf(const TextBlock& block);

private:
    struct Hash {
        std::size_t operator()(const TextBlock& block) const { return std::hash<std::string>{}(block.text); }
    };

    /// Made with the first text, so that a picture without any does not wait for the fonts.
    std::shared_ptr<PangoContext> context_;
    std::unordered_map<TextBlock, std::shared_ptr<const TextLayout>, Hash> layouts_;
};

} // namespace tw
