/*
 * Applies one or more random edits to a text, each drawn from the object's one random stream, so
 * the number and order of the draws decide what a seed gives.
 */
#include "fuzz/Mutator.h"

namespace tw {
namespace {

constexpr std::size_t longestResult = 256 << 10;

} // namespace

std::string Mutator::mutated(std::string text, const std::vector<std::string>& words) {
    for (std::size_t edits = 1 + below(oneIn(4) ? 30 : 4); edits > 0; --edits) {
        // One past the last character is a valid place, so an empty text can still grow.
        const std::size_t at = below(text.size() + 1);
        const std::size_t length = 1 + below(oneIn(8) ? 400 : 12);
        switch (below(7)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(at, text.substr(below(text.size() + 1), length)); break;
        case 3: text.replace(at, length, pick(words)); break;
        case 4: {
            const std::string piece = oneIn(2) ? pick(words) : text.substr(at, length);
            std::string run;
            // The size is tested before each copy, so the last one can pass the limit; the cut
            // after the switch corrects that.
            for (std::size_t copies = below(oneIn(6) ? 5000 : 5); copies > 0 && run.size() < longestResult; --copies)
                run += piece;
            text.insert(at, run);
            break;
        }
        case 5: text.resize(oneIn(8) ? at : text.size()); break;
        default: text.insert(at, pick(words)); break;
        }
        text.resize(std::min(text.size(), longestResult));
    }
    return text;
}

} // namespace tw
