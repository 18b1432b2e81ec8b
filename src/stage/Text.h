#pragma once

#include "stage/Colour.h"
#include "stage/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tw {

enum class Align { Left, Centre, Right };

/// How a whole text is set.
struct TextFormat {
    /// A font family; empty for the game's own lettering.
    std::string font{};
    double size = 28;
    bool bold = true;
    Colour colour{};
    Align align = Align::Centre;
    /// A border behind the letters. Its stroke straddles their edge, and counts for no measurement.
    std::optional<Colour> outline{};
    double outlineWidth = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A stretch of the text, in bytes, that is set differently from the rest.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<double> size{};
    std::optional<Colour> colour{};
    bool underline = false;

    bool operator==(const TextRange&) const = default;
};

/// All that decides what a text looks like. The box has its top left corner at the origin.
struct TextBlock {
    /// The lines keep this far from the box's left, right and top edges.
    static constexpr double gutter = 2;

    /// UTF-8; a line feed breaks the line.
    std::string text{};
    TextFormat format{};
    std::vector<TextRange> ranges{};
    Size box{100, 100};
    /// Breaks lines that are wider than the box.
    bool wordWrap = false;

    bool operator==(const TextBlock&) const = default;
};

/// The widest line's width, all lines' height, and their number.
struct TextMetrics {
    double width = 0;
    double height = 0;
    int lines = 0;
};

/// Lays text out with the device's fonts.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual TextMetrics measure(const TextBlock& block) = 0;
    /// The box of the character that starts at that byte, in the block's coordinates; empty past the end.
    virtual Rect characterBox(const TextBlock& block, std::size_t byte) = 0;
    /// Gives the memory of the fonts' files back to the machine, after texts that will seldom show again. Nothing
    /// changes: each part comes back as it is next read.
    virtual void restFonts() {}
};

} // namespace tw
