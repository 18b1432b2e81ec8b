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
    void beginApart() override { ++apartDepth_; }
    void endApart() override;

    std::shared_ptr<const TextLayout> layoutOf(const TextBlock& block);

private:
    struct Hash {
        std::size_t operator()(const TextBlock& block) const { return std::hash<std::string>{}(block.text); }
    };
    using Layouts = std::unordered_map<TextBlock, std::shared_ptr<const TextLayout>, Hash>;

    /// A context on a font map, made with its first text, and the layouts made in it.
    struct Fonts {
        std::shared_ptr<PangoContext> context;
        Layouts layouts;
    };

    /// On the thread's own font map, which every text on the thread shares, so that a picture without any text does
    /// not wait for the fonts.
    Fonts shared_;
    /// On a font map of their own, while measuring apart.
    Fonts apart_;
    int apartDepth_ = 0;

    std::shared_ptr<const TextLayout> layoutIn(Fonts& fonts, const TextBlock& block);
};

} // namespace tw
