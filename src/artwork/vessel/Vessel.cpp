#include "artwork/vessel/Vessel.h"

#include "artwork/Staging.h"
#include "artwork/vessel/Effects.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

/// Bits are strewn, and steam rises, after this share of a segment.
constexpr double bitsAndSteamFrom = 0.3;
/// Where a vessel takes drops unless its scene says: nearly as wide as its mouth, from above it to below.
constexpr double dropTargetWidth = 0.9, dropTargetAbove = 120, dropTargetBelow = 160;

struct Effect {
    std::string_view key{};
    void (*play)(const Segment&) = nullptr;
    /// It finishes a piece of work, which earns a sparkle.
    bool crowning = false;
    /// It steams.
    bool hot = false;
};

constexpr std::array<Effect, 20> allEffects{{
    {"pour", effects::pour},
    {"powder", effects::powder},
    {"shake", effects::shake},
    {"drop", effects::drop},
    {"crack", effects::crack},
    {"stack", effects::stack, true},
    {"fill", effects::fill},
    {"stir", effects::stir, true},
    {"whisk", effects::whisk, true},
    {"melt", effects::melt, true, true},
    {"bake", effects::bake, true, true},
    {"scoop", effects::scoop},
    {"head", effects::head},
    {"spread", effects::spread, true},
    {"coat", effects::coat, true},
    {"glaze", effects::glaze, true},
    {"pipe", effects::pipe, true},
    {"cut", effects::cut},
    {"roll", effects::roll, true},
    {"stamp", effects::stamp},
}};

/// What a vessel holds from the start has played before its first frame.
constexpr Span beforeTheStart{-40, -20};
constexpr int lastFrameOfAny = 5000;

/// A scene that plays by itself over the surface, also while the vessel waits.
void overlay(const Segment& segment, FrameRange frames, const std::string& scene) {
    Layer look = segment.thing(segment.entry.saying(scene).under("use"));
    look.takesInput = false;
    const Pose pose = Pose{.at = segment.dish.mouth().centre}.scaled(segment.dish.unit());
    segment.dish.show(std::move(look), Depth::Above, frames, [pose](int) { return pose; });
}

void play(Dish& dish, const Entry& entry, Span span) {
    const auto* const named =
        std::ranges::find_if(allEffects, [&](const Effect& each) { return entry.find(each.key); });
    const Effect effect = named == allEffects.end() ? Effect{} : *named;
    const Segment segment{dish, entry, effect.play ? entry[effect.key] : entry, span};
    if (effect.play)
        effect.play(segment);
    effects::strewBits(segment, span.part(bitsAndSteamFrom, 1));
    const int last = static_cast<int>(span.end);
    if (entry.flag("steam", effect.hot))
        overlay(segment, {span.part(bitsAndSteamFrom, 1).firstFrame(), last}, "effects/steam");
    if (entry.flag("sparkle", effect.crowning))
        overlay(segment, {last, last}, "effects/sparkle");
    entry.rejectUnreadKeys();
}

void putContents(Dish& dish, const Entry* contents) {
    if (!contents)
        return;
    for (const Entry& entry : contents->asList())
        play(dish, entry, beforeTheStart);
}

/// The sounds that the segment starts and stops, and the hook that hears its end, as the step's frame scripts.
void addCues(const Entry& entry, FrameRange range, const std::string& usualHook, Reel& reel) {
    if (const Entry* name = entry.find("name")) {
        if (!reel.labels.emplace(name->word(), entry.integer("start", range.first)).second)
            name->fail("two segments are named '" + name->word() + "'");
    }
    if (const Entry* hushes = entry.find("sound-stops")) {
        for (const Entry& each : hushes->asList()) {
            if (!range.contains(each.integer()))
                each.fail("the sounds stop outside the segment");
            reel.addCue({.frame = each.integer(), .hushes = true});
        }
    }
    if (const Entry* sound = entry.find("sound")) {
        const Entry* at = entry.find("sound-at");
        if (!at && !entry.find("start"))
            entry.fail("a segment's sound plays at its 'start' or 'sound-at'");
        // A list of frames is a series, as a shaker is heard at each shake.
        for (const Entry& each : (at ? *at : entry["start"]).asList()) {
            const int frame = each.integer();
            if (!range.contains(frame) && frame != range.first - 1)
                each.fail("the sound plays outside the segment");
            reel.addCue({.frame = frame, .sound = sound->word()});
        }
    }
    // The step stops the vessel where a segment ends and hears that it is over, unless the next segment or a tool
    // takes it on at once. `calls: none` stops it and tells nobody.
    const std::string hook = entry.word("calls", usualHook);
    if (!entry.flag("goes-on"))
        reel.addCue({.frame = range.last, .hook = hook == "none" ? "" : hook, .stops = true});
}

/// Returns the last frame.
int playSegments(Dish& dish, const Entry& segments, Reel& reel) {
    const std::string usualHook = dish.entry().word("calls", "tweenfun");
    int reached = 1;
    for (const Entry& entry : segments.items()) {
        const Entry* frames = entry.find("frames");
        const FrameRange range = frames ? readFrames(*frames) : FrameRange{reached + 1, entry["to"].integer()};
        if (range.last < range.first || range.last > lastFrameOfAny)
            entry.fail("the segment must end after frame " + std::to_string(range.first - 1) + ", and on a frame");
        if (const Entry* reset = entry.find("reset")) {
            dish.restart(range.first);
            putContents(dish, reset->isWord() ? dish.entry().find("contents") : reset);
        }
        addCues(entry, range, usualHook, reel);
        play(dish, entry, {range.first - 1.0, static_cast<double>(range.last)});
        reached = std::max(reached, range.last);
    }
    return reached;
}

void addByHand(Dish& dish, std::string_view key, Depth depth) {
    Reel reel;
    if (const Entry* children = dish.entry().find(key))
        dish.compiler().addChildren(reel, *children);
    for (Layer& layer : reel.layers)
        dish.show(std::move(layer), depth, {}, {});
}

Layer dropTarget(const Entry& entry, const Oval& mouth) {
    const Entry* given = entry.find("bowlhit");
    const Rect usual{mouth.at({-dropTargetWidth, 0}).x, mouth.centre.y - dropTargetAbove,
                     mouth.at({dropTargetWidth, 0}).x, mouth.centre.y + dropTargetBelow};
    Layer target = nest({.layers = {{.content = Figure{.box = given ? given->rect() : usual}}}});
    target.name = "bowlhit";
    return target;
}

} // namespace

void addVessel(Reel& reel, const Entry& entry, SceneCompiler& compiler) {
    Dish dish(compiler, entry);
    addByHand(dish, "behind", Depth::Behind);
    addByHand(dish, "inside", Depth::Inside);
    dish.keepAsWalls();
    putContents(dish, entry.find("contents"));
    reel.layers.push_back(dropTarget(entry, dish.mouth()));
    if (const Entry* segments = entry.find("segments"))
        reel.length = std::max(reel.length, playSegments(dish, *segments, reel));
    std::ranges::move(dish.layers(reel.length), std::back_inserter(reel.layers));
    // Only some effects ask for these, and a vessel may give them all the same.
    for (const char* key : {"park", "rest", "returns", "grounded"})
        entry.find(key);
}

} // namespace tw
