/*
 * Measures layers and reels while they are still plain data, and offers small helpers for building
 * them. The measuring methods descend through nested reels, and each level applies its own pose on
 * the way back, so results are in the coordinates of the layer's parent. Footprints build on the
 * bounds once a layer is turned.
 */
#include "artwork/Reel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {
namespace {

// Besides lying far beyond ordinary frames, this marks a track from `followParent`, and
// `lastNamedFrame` recognises it by this number. An ordinary track must not end on it.
constexpr int farFrame = 100'000;
/// The lowest share of a prop, whose width is taken for that of its foot.
constexpr double footShare = 0.25;

const Prop* propOf(const Layer& layer) {
    const auto* prop = std::get_if<std::shared_ptr<const Prop>>(&layer.content);
    return prop ? prop->get() : nullptr;
}

const Reel* reelOf(const Layer& layer) {
    const auto* reel = std::get_if<std::shared_ptr<const Reel>>(&layer.content);
    return reel ? reel->get() : nullptr;
}

// In the prop's own coordinates. A "foot" anchor is half the width, to either side of 0; without
// one, the silhouette's lowest rows are searched for their outermost solid cells.
Rect footprintOf(const Prop& prop) {
    const Rect& box = prop.image->bounds;
    const auto* baseAnchor = prop.anchor("base", 1);
    const double base = baseAnchor ? baseAnchor->front() : box.bottom - 8;
    if (const auto* foot = prop.anchor("foot", 1))
        return {-foot->front(), base, foot->front(), base};

    const Silhouette& grid = prop.image->silhouette;
    int left = grid.columns;
    int right = 0;
    // With 8 rows this starts at 8 * 0.75 = 6 and covers rows 6 and 7.
    for (int row = static_cast<int>(grid.rows * (1 - footShare)); row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (grid.solid[row * grid.columns + column]) {
                left = std::min(left, column);
                right = std::max(right, column + 1);
            }
        }
    }
    const double cell = box.width() / grid.columns;
    // `right` is one past the last solid column. With cells 5 wide and columns 2 to 6 solid, the
    // foot runs from 10 to 35 right of the box's left edge.
    return {box.left + left * cell, base, box.left + right * cell, base};
}

} // namespace

Rect Layer::bounds() const {
    Rect box;
    if (const Prop* prop = propOf(*this)) {
        box = prop->image->bounds;
    } else if (const auto* figure = std::get_if<Figure>(&content)) {
        box = figure->bounds();
    } else if (const auto* text = std::get_if<TextBlock>(&content)) {
        box = {0, 0, text->box.width, text->box.height};
    } else if (const Reel* reel = reelOf(*this)) {
        // Every child counts, even if it is hidden or not there on the first frame.
        for (const Layer& layer : reel->layers)
            box = box.united(layer.bounds());
    }
    return pose.matrix().apply(box);
}

std::pair<const Prop*, Matrix> Layer::firstProp() const {
    if (const Reel* reel = reelOf(*this)) {
        for (const Layer& layer : reel->layers) {
            // A shadow is passed over only as a child; a layer that itself holds one still returns
            // it. The product applies the child's matrix first, then this pose.
            if (const auto [prop, matrix] = layer.firstProp(); prop && prop->name != contactShadow)
                return {prop, pose.matrix() * matrix};
        }
    }
    return {propOf(*this), pose.matrix()};
}

std::optional<Point> Layer::anchor(std::string_view anchorName) const {
    const auto [prop, matrix] = firstProp();
    const auto* numbers = prop ? prop->anchor(anchorName, 2) : nullptr;
    if (!numbers)
        return {};
    return matrix.apply(Point{numbers->front(), numbers->back()});
}

std::optional<Rect> Layer::footprint() const {
    std::optional<Rect> foot;
    if (const Prop* prop = propOf(*this); prop && prop->name != contactShadow) {
        foot = footprintOf(*prop);
    } else if (const Reel* reel = reelOf(*this)) {
        for (const Layer& layer : reel->layers) {
            // Only children present on frame 1 count. The greatest `bottom` is the lowest on
            // screen, and the earlier child wins a tie.
            const auto other = layer.frames.contains(1) ? layer.footprint() : std::nullopt;
            if (other && (!foot || other->bottom > foot->bottom))
                foot = other;
        }
    }
    if (!foot)
        return {};
    if (pose.turn != 0) { // It no longer stands on its foot.
        const Rect box = bounds();
        // At a turn of 90 degrees the base lies at 0.96 - 0.14 = 0.82 of the box's height, at 180
        // degrees at 0.96. The bounds already include the pose, so it is not applied again.
        const double base =
            std::lerp(box.top, box.bottom, 0.96 - 0.14 * std::abs(std::sin(pose.turn * std::numbers::pi / 180)));
        return Rect{std::lerp(box.left, box.right, 0.15), base, std::lerp(box.left, box.right, 0.85), base};
    }
    const Point one = pose.matrix().apply(Point{foot->left, foot->bottom});
    const Point other = pose.matrix().apply(Point{foot->right, foot->bottom});
    // A negative `scaleX` swaps the two ends, hence `min` and `max`. Without a turn both have the
    // same height, so `one.y` serves for both.
    return Rect{std::min(one.x, other.x), one.y, std::max(one.x, other.x), one.y};
}

int Reel::lastNamedFrame() const {
    int last = length;
    for (const Layer& layer : layers) {
        // A layer without an end counts with its first frame, or `endless` would become the
        // result.
        last = std::max(last, layer.frames.last == endless ? layer.frames.first : layer.frames.last);
        for (const Track& track : layer.tracks) {
            // A following track names no frame of its own, so the nested reel's length counts
            // instead. Such a track must sit on a layer that holds a reel, and no track may be
            // without keys.
            const bool follows = track.keys.back().frame == farFrame;
            last = std::max(last, follows ? reelOf(layer)->length : track.keys.back().frame);
        }
    }
    for (const auto& [label, frame] : labels)
        last = std::max(last, frame);
    for (const int frame : stops)
        last = std::max(last, frame);
    return last;
}

void Reel::addCue(SceneCue cue) {
    const auto endsThere = [&cue](const SceneCue& other) { return other.frame == cue.frame && other.stops; };
    if (!cue.stops || std::ranges::none_of(cues, endsThere))
        cues.push_back(std::move(cue));
}

Layer nest(Reel reel) {
    return {.content = std::make_shared<const Reel>(std::move(reel))};
}

Track followParent() {
    // Both keys have a value equal to their frame, so a straight line between them gives frame 37
    // on frame 37.
    return {Property::Frame, {{1, 1}, {farFrame, farFrame}}};
}

} // namespace tw
