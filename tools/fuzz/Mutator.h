#pragma once

#include "stage/Random.h"

#include <string>
#include <vector>

namespace tw {

/// Makes choices and damages texts, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(random_.next() * static_cast<double>(count));
    }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    const std::string& pick(const std::vector<std::string>& choices) { return choices[below(choices.size())]; }

    /// The text after a few edits: bytes changed, stretches cut, copied or repeated, and words put in.
    std::string mutated(std::string text, const std::vector<std::string>& words);

private:
    Random random_;
};

} // namespace tw
