/*
 * Turns the scene's description of a child into layers with a pose, flags, frames and keyframes.
 * For each range of frames, stageLayer() first settles the layer's pose and frames and then has
 * its tracks read, because an entrance is worked out from both. Written keys and entrance keys
 * gather in one map by property, so that they end up in a single sorted track. Apart from this,
 * withMotion() wraps a whole reel in a small loop that moves it.
 */
#include "artwork/Staging.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

using std::pair;
using Tracks = std::map<Property, std::vector<Key>>;

constexpr std::array eases{pair{"smooth", Ease::InOut},     pair{"linear", Ease::Linear},     pair{"in", Ease::In},
                           pair{"out", Ease::Out},          pair{"back", Ease::BackOut},      pair{"hold", Ease::Hold},
                           pair{"bounce", Ease::BounceOut}, pair{"elastic", Ease::ElasticOut}};

enum class Entrance { Pop, Drop, Fade };
constexpr std::array entrances{pair{"pop", Entrance::Pop}, pair{"drop", Entrance::Drop}, pair{"fade", Entrance::Fade}};
constexpr int entranceFrames = 7;
constexpr double dropHeight = 140;

/// One property swinging from a value to another and back, or (`round`) running through.
struct Motion {
    std::vector<Property> properties;
    double from = 0;
    double to = 0;
    int period = 30;
    bool round = false;
};

// A single number scales both axes alike; a list gives x and y separately.
Point readScale(const Entry& scale) {
    return scale.isList() ? scale.point() : Point{scale.number(), scale.number()};
}

// The entry's own key is the frame number, and its values are added to the tracks of the
// properties they name. `offset` shifts positions alone and `delay` shifts the frame: {x: 10}
// under key 5, with offset 100 and delay 3, becomes x = 110 on frame 8.
void readKey(const Entry& values, Point offset, int delay, Tracks& tracks) {
    const Entry* easeName = values.find("ease");
    const Ease ease = easeName ? easeName->oneOf(eases) : Ease::InOut;
    const int frame = values.saying(values.key()).integer() + delay;
    const auto add = [&](Property property, double value) { tracks[property].push_back({frame, value, ease}); };
    if (!values.isMap())
        values.fail("a keyframe needs a map, such as {x: 10}");
    if (const Entry* at = values.find("at")) {
        add(Property::X, at->point().x + offset.x);
        add(Property::Y, at->point().y + offset.y);
    }
    if (const Entry* x = values.find("x"))
        add(Property::X, x->number() + offset.x);
    if (const Entry* y = values.find("y"))
        add(Property::Y, y->number() + offset.y);
    if (const Entry* scale = values.find("scale")) {
        add(Property::ScaleX, readScale(*scale).x);
        add(Property::ScaleY, readScale(*scale).y);
    }
    if (const Entry* turn = values.find("turn"))
        add(Property::Rotation, turn->number());
    if (const Entry* alpha = values.find("alpha"))
        add(Property::Alpha, alpha->number());
    // Which picture of a clip is shown runs evenly unless an ease is named, while the other
    // properties default to a smooth ease.
    if (const Entry* shown = values.find("frame"))
        tracks[Property::Frame].push_back({frame, shown->number(), easeName ? ease : Ease::Linear});
    values.rejectUnreadKeys();
}

// Ends exactly on the layer's own pose, so nothing jumps when the entrance is over. The ease sits
// on the closing key, since that is the one the movement leads to.
void addEntrance(Entrance entrance, const Pose& pose, int first, int last, Tracks& tracks) {
    const auto add = [&](Property property, double from, double to, Ease ease) {
        tracks[property].push_back({first, from, Ease::Hold});
        tracks[property].push_back({last, to, ease});
    };
    switch (entrance) {
    case Entrance::Pop:
        add(Property::ScaleX, pose.scaleX * 0.2, pose.scaleX, Ease::BackOut);
        add(Property::ScaleY, pose.scaleY * 0.2, pose.scaleY, Ease::BackOut);
        break;
    case Entrance::Drop: add(Property::Y, pose.at.y - dropHeight, pose.at.y, Ease::BounceOut); break;
    case Entrance::Fade: add(Property::Alpha, 0, pose.alpha, Ease::Out); break;
    }
}

std::vector<Track> readTracks(const Entry& child, const Layer& layer, Point offset, int delay) {
    Tracks tracks;
    if (const Entry* keys = child.find("keys")) {
        for (const Entry& values : keys->items())
            readKey(values, offset, delay, tracks);
    }
    if (const Entry* enter = child.find("enter")) {
        const auto [first, last] = layer.frames;
        // From frame 10 the usual entrance settles on 17, or on 12 if the layer ends there. A
        // layer of one frame has no time for it and gets no entrance keys.
        const int settled = std::min(last, first + child.integer("over", entranceFrames));
        if (settled > first)
            addEntrance(enter->oneOf(entrances), layer.pose, first, settled, tracks);
    }
    std::vector<Track> result;
    for (auto& [property, keys] : tracks) {
        // Keys may be written in any order, and those of the entrance come after them, so they are
        // sorted by frame here. Keys on the same frame keep the order in which they were added.
        std::ranges::stable_sort(keys, {}, &Key::frame);
        result.push_back({property, std::move(keys)});
    }
    if (child.flag("sync"))
        result.push_back(followParent());
    return result;
}

} // namespace

FrameRange readFrames(const Entry& range) {
    const std::string& text = range.word();
    const auto dash = text.find('-');
    // Without a dash, substr() up to npos takes the whole text, so "5" gives 5 to 5. "5-" has no
    // end, and "0-3" and "9-4" are refused, as frames count from 1 and may not run backwards.
    const int first = range.saying(text.substr(0, dash)).integer();
    int last = first;
    if (dash != std::string::npos)
        last = dash + 1 == text.size() ? endless : range.saying(text.substr(dash + 1)).integer();
    if (first < 1 || last < first)
        range.fail("'" + text + "' is no range of frames");
    return {first, last};
}

std::vector<Layer> stageLayer(Layer layer, const Entry& child, FrameRange usual, Point offset, int delay) {
    const Entry* scaleEntry = child.find("scale");
    const Point scale = scaleEntry ? readScale(*scaleEntry) : Point{1, 1};
    const Pose placed{child.point("at") + offset, scale.x, scale.y, child.number("turn", 0), child.number("alpha", 1)};
    const Pose own = layer.pose;
    // The layer's own position is carried through the child's placement and the scales multiply,
    // but turn and alpha are replaced by the child's. A layer at (10, 0), placed at (100, 50) with
    // scale 2 and no turn, lands at (120, 50).
    layer.pose = {placed.matrix().apply(own.at), own.scaleX * scale.x, own.scaleY * scale.y, placed.turn, placed.alpha};
    layer.fresh = child.flag("fresh");
    layer.hidden = child.flag("hidden");
    layer.takesInput = child.flag("input", true);
    layer.isMask = child.flag("mask");

    std::vector<FrameRange> ranges{usual};
    if (const Entry* frames = child.find("frames")) {
        ranges.clear();
        std::ranges::transform(frames->asList(), std::back_inserter(ranges), readFrames);
    }
    std::vector<Layer> layers;
    for (const auto& [first, last] : ranges) {
        // A delay moves a single frame as a whole, but only the start of a longer range: with a
        // delay of 3, frame 5 becomes 8, and 5-30 becomes 8-30.
        layer.frames = {first + delay, last == first ? last + delay : last};
        layer.tracks = readTracks(child, layer, offset, delay);
        layers.push_back(layer);
    }
    return layers;
}

// The first nest() makes the reel one layer that can carry tracks, and the second puts that layer
// into a loop of its own length. The last key lies one frame past the loop, where it matches frame
// 1, so the seam does not show: spin stands at 356 degrees on frame 90 and starts again at 0.
Reel withMotion(Reel reel, const Entry& motion) {
    using enum Property;
    const std::array motions{pair{"pulse", Motion{{ScaleX, ScaleY}, 1, 1.08, 30}}, pair{"bob", Motion{{Y}, 0, -14, 26}},
                             pair{"sway", Motion{{Rotation}, -5, 5, 48}},
                             pair{"spin", Motion{{Rotation}, 0, 360, 90, true}},
                             pair{"twinkle", Motion{{ScaleX, ScaleY, Alpha}, 1, 0.4, 36}}};
    const auto [properties, from, to, period, round] = motion.oneOf(motions);
    Layer moved = nest(std::move(reel));
    for (const Property property : properties) {
        moved.tracks.push_back(
            {property, {{1, from}, {period + 1, round ? to : from, round ? Ease::Linear : Ease::InOut}}});
        // The turning point goes between the two end keys: pulse is at 1 on frame 1, at 1.08 on
        // frame 16 and back at 1 on frame 31.
        if (!round)
            moved.tracks.back().keys.insert(moved.tracks.back().keys.begin() + 1, {period / 2 + 1, to, Ease::InOut});
    }
    return {.layers = {nest({.layers = {std::move(moved)}, .length = period, .play = Reel::Play::Loop})}};
}

} // namespace tw
