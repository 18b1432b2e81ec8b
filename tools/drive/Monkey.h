#pragma once

#include "Input.h"
#include "stage/Stage.h"

#include <deque>

namespace tw {

/// Plays without sense, and the same way for the same seed: presses, double taps, drags, releases off target, sensor
/// noise, and now and then the back key or a loss of focus. It favours what listens, where mischief can be done.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice_(seed) {}

    /// What it does before the coming frame.
    std::vector<Input> play(const Stage& stage, const Clip* step);

private:
    void plan(const Stage& stage, const Clip* step);
    Point somewhere(const Stage& stage, const Clip* step, bool pressable);

    Random dice_;
    /// One entry a frame; an empty one is a pause.
    std::deque<std::vector<Input>> plan_;
};

} // namespace tw
