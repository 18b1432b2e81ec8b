#pragma once

#include <cstdint>

namespace tw {

/// Random numbers that are the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but never, 1.
    double next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }
    /// One of 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t state_;
};

} // namespace tw
