/*
 * Answers repeated measure calls for an equal text block from memory and passes the other calls
 * straight to the source, which must outlive it.
 */
#pragma once

#include "stage/Text.h"

#include <unordered_map>

namespace tw {

/// Remembers measurements, because fitting a label tries many sizes and every page fits its labels anew.
class CachedTextMeasurer final : public TextMeasurer {
public:
    explicit CachedTextMeasurer(TextMeasurer& source) : source_(source) {}

    TextMetrics measure(const TextBlock& block) override {
        if (const auto found = known_.find(block); found != known_.end())
            return found->second;
        if (known_.size() >= capacity)
            known_.clear();
        // The source measures before the entry is made, so a measurement that throws leaves no
        // empty result behind.
        return known_[block] = source_.measure(block);
    }
    Rect characterBox(const TextBlock& block, std::size_t byte) override { return source_.characterBox(block, byte); }
    void restFonts() override { source_.restFonts(); }

private:
    static constexpr std::size_t capacity = 2048;

    struct Hash {
        std::size_t operator()(const TextBlock& block) const {
            // Blocks that differ only in other fields share a hash, and the map's equality test
            // tells them apart.
            return std::hash<std::string>{}(block.text) ^ std::hash<double>{}(block.format.size);
        }
    };

    TextMeasurer& source_;
    std::unordered_map<TextBlock, TextMetrics, Hash> known_;
};

} // namespace tw
