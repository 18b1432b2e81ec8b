/*
 * Gives tests a stage whose text sizes come from plain arithmetic instead of a font. TestStage is
 * its own measurer: that base is listed before Stage, so it is already built when Stage's
 * constructor receives it and is destroyed after Stage.
 */
#pragma once

#include "stage/Stage.h"
#include "stage/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tw {

/// Sets every byte half as wide as the text's size, and lines 1.25 times as high. It does not wrap.
class FixedWidthMeasurer : public TextMeasurer {
public:
    // The width is the furthest right edge less the gutter: at size 20, "ab\nc" gives width 20,
    // two lines and height 50. Empty text still counts as one line.
    TextMetrics measure(const TextBlock& block) override {
        TextMetrics metrics;
        for (std::size_t byte = 0; byte < block.text.size(); ++byte) {
            const Rect box = characterBox(block, byte);
            if (block.text[byte] != '\n')
                metrics.width = std::max(metrics.width, box.right - TextBlock::gutter);
        }
        metrics.lines = 1 + static_cast<int>(std::ranges::count(block.text, '\n'));
        metrics.height = metrics.lines * block.format.size * 1.25;
        return metrics;
    }

    Rect characterBox(const TextBlock& block, std::size_t byte) override {
        if (byte >= block.text.size())
            return {};
        const std::string_view before = std::string_view(block.text).substr(0, byte);
        // With no earlier line break, rfind gives npos and adding 1 wraps it to 0, so the column
        // is the byte itself.
        const auto column = static_cast<double>(byte - (before.rfind('\n') + 1));
        const auto row = static_cast<double>(std::ranges::count(before, '\n'));
        const Size cell{block.format.size / 2, block.format.size * 1.25};
        return Rect::sized(TextBlock::gutter + column * cell.width, TextBlock::gutter + row * cell.height, cell.width,
                           cell.height);
    }
};

/// A stage without a device, on which any fault fails the test.
class TestStage : private FixedWidthMeasurer, public Stage {
public:
    explicit TestStage(std::uint64_t seed = 1) : Stage(static_cast<TextMeasurer&>(*this), seed) {
        onFault = [](const std::string& message) { ADD_FAILURE() << message; };
    }

    void frames(int count) {
        while (count-- > 0)
            runFrame();
    }
    // Rounds up, so even a tiny positive wait runs a frame.
    void wait(double milliseconds) { frames(static_cast<int>(std::ceil(milliseconds * framesPerSecond / 1000))); }
    void tap(Point at) {
        pointerDown(at);
        pointerUp(at);
    }
    void drag(Point from, Point to) {
        pointerDown(from);
        // A single jump to the end, with no points between.
        pointerMove(to);
        pointerUp(to);
    }
};

} // namespace tw
