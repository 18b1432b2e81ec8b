/*
 * Walks the visible tree once, on construction, and boils it down to a list of nodes and two sums,
 * one for how far the step has got and one for what slides. Most queries then search that list,
 * while the dragged node and the taker of a press are asked of the stage itself. The nodes are
 * kept as bare pointers, so a Sight must not outlive the scene it looked at.
 */
#include "Sight.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

/// These come and go without the step getting any further.
constexpr std::string_view hints[] = {"hand_mc",  "hand_mc1", "glove",  "smile",
                                      "smile_mc", "try_mc",   "yes_mc", "wrong_mc"};

const Clip* asClip(const Node& node) {
    return node.kind() == Node::Kind::Clip ? static_cast<const Clip*>(&node) : nullptr;
}

/// A term of a sum that, being a sum, does not depend on the order of the children.
std::uint64_t digest(const Node& node, double value) {
    // The value is part of the seed, so a clip that goes from frame 3 to frame 4 swaps its whole
    // term in the sum.
    Random scrambler(std::hash<std::string>{}(node.name) ^ std::hash<double>{}(value));
    return std::hash<double>{}(scrambler.next());
}

} // namespace

Sight::Sight(const Stage& stage, const Clip* step) : stage_(stage), step_(step) {
    look(stage.top(), false);
}

void Sight::look(const Node& node, bool inStep) {
    // A hidden node takes its whole subtree along, so hiding a named clip of the step removes its
    // terms and changes the situation.
    if (!node.visible)
        return;
    if (!node.name.empty() || isPressable(node))
        nodes_.push_back(&node);
    // What can be pressed may pulse for ever, so there only a change of place counts.
    if (stage_.isTweening(node))
        motion_ += digest(node, isPressable(node) ? node.x + stageWidth * node.y : stage_.now());

    const Clip* clip = asClip(node);
    if (!clip)
        return;
    // The flag turns on at the step and holds for all below it, until a hint clip turns it off for
    // itself and its children.
    inStep = (inStep || clip == step_) && std::ranges::find(hints, node.name) == std::end(hints);
    // A playing clip counts as 0 whatever its frame, or an endless animation would pass for
    // progress.
    if (inStep && !node.name.empty())
        situation_ += digest(node, clip->playing() ? 0 : clip->currentFrame());
    for (const auto& child : clip->children())
        look(*child, inStep);
}

const Node* Sight::held() const {
    const Node* dragged = stage_.dragged();
    return dragged && dragged->shown() ? dragged : nullptr;
}

std::optional<Point> Sight::hand() const {
    for (const Node* node : nodes_) {
        if (node->name.starts_with("hand_mc") && node->stageBounds().overlaps(stageRect))
            return node->toStage({});
    }
    return std::nullopt;
}

bool Sight::someoneListensTo(EventType type) const {
    return std::ranges::any_of(nodes_, [type](const Node* node) { return node->hasListener(type); });
}

std::optional<Point> Sight::pointToPress(const Node& node, Point wish) const {
    const Rect box = node.stageBounds().intersected(stageRect);
    if (box.empty())
        return std::nullopt;
    constexpr int cells = 9;
    std::vector<Point> points{onScreen(wish)};
    // These are the middles of the cells: in a box 90 wide the columns lie 5, 15 and so on to 85
    // from its left edge.
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column)
            points.push_back(onScreen(
                {box.left + box.width() * (column + 0.5) / cells, box.top + box.height() * (row + 0.5) / cells}));
    }
    std::ranges::stable_sort(points, {}, [wish](Point p) { return std::hypot(p.x - wish.x, p.y - wish.y); });
    for (const Point point : points) {
        const Node* taker = &stage_.targetAt(point);
        // Climbs to the first pressable ancestor. A button inside the node is met before the node
        // and so rules the point out.
        while (taker && taker != &node && !isPressable(*taker))
            taker = taker->parent();
        if (taker == &node)
            return point;
    }
    return std::nullopt;
}

bool isPressable(const Node& node) {
    return node.hasListener(events::Down) || node.hasListener(events::Click);
}

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

bool isWithinAny(const Node& node, std::span<const std::string_view> names) {
    return std::ranges::find(names, node.name) != names.end() || (node.parent() && isWithinAny(*node.parent(), names));
}

const Node* descendantNamed(const Node& node, std::string_view name) {
    if (const Clip* clip = asClip(node)) {
        for (const auto& child : clip->children()) {
            if (const Node* found = child->name == name ? child.get() : descendantNamed(*child, name))
                return found;
        }
    }
    return nullptr;
}

double distance(Point point, const Rect& box) {
    // Clamping yields the nearest point of the box, so a point inside is at distance 0, and (0, 0)
    // is 5 away from a box with left 3 and top 4.
    return std::hypot(point.x - std::clamp(point.x, box.left, box.right),
                      point.y - std::clamp(point.y, box.top, box.bottom));
}

Point onScreen(Point point) {
    return {std::round(std::clamp(point.x, 1.0, stageWidth - 2.0)),
            std::round(std::clamp(point.y, 1.0, stageHeight - 2.0))};
}

} // namespace tw
