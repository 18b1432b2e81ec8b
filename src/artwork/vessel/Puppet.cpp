/*
 * Samples a puppet's pose function frame by frame and thins the samples into keyframe tracks. A
 * window, if set, becomes a mask nested with the look, and the pose is recorded on that nest, so
 * both move together. `holding` builds poses that such functions can return.
 */
#include "artwork/vessel/Puppet.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr double unseenChange = 1e-4;

/// Adds a value for the next frame, dropping the key before if it lies on the straight way here.
void append(std::vector<Key>& keys, int frame, double value) {
    // With keys (0, 0) and (1, 5), adding (2, 10) finds 5 halfway, so the middle key goes.
    if (keys.size() >= 2) {
        const Key& from = keys[keys.size() - 2];
        const double share = static_cast<double>(keys.back().frame - from.frame) / (frame - from.frame);
        if (std::abs(std::lerp(from.value, value, share) - keys.back().value) < unseenChange)
            keys.pop_back();
    }
    keys.push_back({frame, value});
}

void record(Layer& layer, int length, const std::function<Pose(int)>& poseAt) {
    using enum Property;
    // The order must match that of the values listed in the loop.
    std::vector<Track> tracks{{X}, {Y}, {ScaleX}, {ScaleY}, {Rotation}, {Alpha}};
    for (int frame = layer.frames.first; frame <= std::min(layer.frames.last, length); ++frame) {
        const Pose pose = poseAt(frame);
        auto track = tracks.begin();
        for (const double value : {pose.at.x, pose.at.y, pose.scaleX, pose.scaleY, pose.turn, pose.alpha})
            append((track++)->keys, frame, value);
    }
    // A property that keeps one value gets no track, so the first frame's pose has to carry it.
    layer.pose = poseAt(layer.frames.first);
    std::ranges::copy_if(tracks, std::back_inserter(layer.tracks), [](const Track& track) {
        return std::ranges::any_of(track.keys, [&](const Key& key) { return key.value != track.keys.front().value; });
    });
}

} // namespace

Layer Puppet::keyed(int length) const {
    Layer layer = look;
    if (window) {
        // A unit square, so that the box's width and height serve directly as its scale.
        Layer mask{.content = Figure{.box = {0, 0, 1, 1}, .fill = Colour{}}, .frames = frames, .isMask = true};
        record(mask, length, [this](int frame) {
            const Rect box = window(frame);
            return Pose{{box.left, box.top}, std::max(box.width(), unseenChange), box.height()};
        });
        layer = nest({.layers = {look, std::move(mask)}, .length = length});
        layer.tracks.push_back(followParent());
    }
    layer.frames = frames;
    record(layer, length, pose);
    return layer;
}

Pose holding(const Layer& look, std::string_view anchor, Point target, double turn) {
    const Rect box = look.bounds();
    const Point point = look.anchor(anchor).value_or(Point{box.centre().x, box.bottom});
    // The anchor is turned first, then subtracted: unturned, anchor (10, 20) on target (100, 50)
    // gives (90, 30).
    return {.at = target - Matrix::pose({}, 1, 1, turn).apply(point), .turn = turn};
}

} // namespace tw
