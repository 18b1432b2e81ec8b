#pragma once

#include "stage/Stage.h"

#include <cstdint>
#include <span>

namespace tw {

/// What the robot can tell by looking at the stage in one frame. It changes nothing.
class Sight {
public:
    /// `step` is null off the recipe pages.
    Sight(const Stage& stage, const Clip* step);

    const Stage& stage() const { return stage_; }
    const Clip* step() const { return step_; }
    /// Every shown node that has a name or a listener, parents first.
    std::span<const Node* const> nodes() const { return nodes_; }

    /// What follows the pointer, if it can be seen.
    const Node* held() const;
    /// The tip of the hint hand, if it is on the screen.
    std::optional<Point> hand() const;
    bool someoneListensTo(EventType type) const;

    /// Changes when the step gets on: a resting clip goes to another frame, or something shows or hides.
    std::uint64_t situation() const { return situation_; }
    /// Changes while something slides.
    std::uint64_t motion() const { return motion_; }

    /// A whole-numbered point at which a press reaches the node and no pressable thing inside it; the nearest to
    /// `wish` of those tried.
    std::optional<Point> pointToPress(const Node& node, Point wish) const;

private:
    void look(const Node& node, bool inStep);

    const Stage& stage_;
    const Clip* step_;
    std::vector<const Node*> nodes_;
    std::uint64_t situation_ = 0;
    std::uint64_t motion_ = 0;
};

bool isPressable(const Node& node);
bool isWithin(const Node& node, const Node& ancestor);
/// Whether the node or one of its ancestors has one of the names.
bool isWithinAny(const Node& node, std::span<const std::string_view> names);
/// The first node of that name below the given one, at any depth.
const Node* descendantNamed(const Node& node, std::string_view name);
double distance(Point point, const Rect& box);
/// The nearest whole-numbered point on the stage.
Point onScreen(Point point);

} // namespace tw
