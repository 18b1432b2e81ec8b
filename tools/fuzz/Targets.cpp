/*
 * Plays random presses, drags and keys on the stage, aimed mostly at clips that listen for them.
 */
#include "fuzz/Targets.h"

#include "platform/desktop/Offscreen.h"

namespace tw {
namespace {

void gatherButtons(const Clip& clip, std::vector<Point>& places) {
    for (const auto& node : clip.children()) {
        if (node->hasListener(events::Down) || node->hasListener(events::Up))
            places.push_back(node->stageBounds().centre());
        if (const auto* inner = dynamic_cast<const Clip*>(node.get()))
            gatherButtons(*inner, places);
    }
}

} // namespace

void meddle(ServicesBench& bench, Mutator& dice, std::size_t actions) {
    const auto anywhere = [&dice] {
        return Point{static_cast<double>(dice.below(stageWidth)), static_cast<double>(dice.below(stageHeight))};
    };
    for (; actions > 0; --actions) {
        // The random place goes in first, so the list is never empty: with four buttons found,
        // each of the five places is equally likely. The buttons are gathered again for each
        // action, as the frames in between can change them.
        std::vector<Point> places{anywhere()};
        gatherButtons(bench.stage.top(), places);
        const Point place = places[dice.below(places.size())];
        // A button's centre can lie off the stage; the press then goes to a new random place.
        const bool onScreen = stageRect.contains(place);
        bench.stage.pointerDown(onScreen ? place : anywhere());
        if (dice.oneIn(3)) {
            bench.stage.pointerMove(anywhere());
            bench.frames(1);
        }
        bench.stage.pointerUp(bench.stage.pointer());
        if (dice.oneIn(30))
            bench.stage.keyDown(keys::Back);
        // Runs 0 to 2 frames; after 0, the next action comes within the same frame.
        bench.frames(static_cast<int>(dice.below(3)));
    }
    if (dice.oneIn(10))
        Offscreen(stageWidth / 2, stageHeight / 2).paint(bench.stage);
}

std::string demoAsset(const std::string& name) {
    return bytesOf(sourceFolder() + "/assets/demo/" + name);
}

} // namespace tw
