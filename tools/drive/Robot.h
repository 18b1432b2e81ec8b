#pragma once

#include "Ideas.h"
#include "Input.h"

#include <deque>
#include <map>

namespace tw {

/// Plays the game as a child does: it looks, tries the likeliest thing, keeps at it while that gets the step on, and
/// tries the next likeliest when it does not. It knows no recipe, and touches the game only through `Input`.
class Robot {
public:
    /// What the game is asking of the device's sensors.
    struct Senses {
        bool tilt = false;
        bool breath = false;
    };

    /// What it does before the coming frame: at most one pointer event, and sensor samples.
    std::vector<Input> play(const Stage& stage, const Clip* step, Senses senses);
    /// Drops the gesture under way, after someone else has played.
    void interrupt();

private:
    enum class Doing { Looking, Travelling, Dwelling };

    std::optional<Input> pointerEvent(const Sight& sight);
    std::optional<Input> begin(const Sight& sight);
    std::optional<Input> dwell(const Sight& sight);
    std::optional<Point> choose(const Sight& sight, std::vector<Idea> ideas);

    Doing doing_ = Doing::Looking;
    Point goal_;
    std::deque<Input> way_;
    /// What was in hand when the gesture began.
    Ref<const Node> carried_;
    int dwelt_ = 0;
    int leastDwell_ = 0;
    int framesWithoutProgress_ = 0;
    int framesWaited_ = 0;
    int framesStill_ = 0;
    std::uint64_t situation_ = 0;
    std::uint64_t motion_ = 0;

    // Its memory of this step: how often it tried each idea, in all and in each situation.
    Ref<const Clip> step_;
    std::map<std::string, int> tries_;
    std::map<std::pair<std::uint64_t, std::string>, int> triesInSituation_;
    Random whim_{1};
};

} // namespace tw
