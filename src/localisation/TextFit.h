#pragma once

#include <optional>
#include <string>

namespace tw {

class TextField;

/// How a text is fitted into its field's box.
struct TextFit {
    /// Counts only the lines made by breaking at blanks, not those that the text brings with it.
    int maxLines = 1;
    int largestSize = 0;
    /// The height in the field's parent on which the text is centred; without it the field stays where it is.
    std::optional<double> centreLine{};
};

/// Shows the text in bold, broken at blanks, at the largest size that fits; then changes that size by `sizeAdditive`.
void fitText(TextField& field, std::string text, const TextFit& fit, int sizeAdditive);

} // namespace tw
