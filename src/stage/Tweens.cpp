/*
 * Moves numeric properties of nodes along the stage's clock. Starting a tween first takes its
 * properties away from older tweens of the same node, so no two running tweens drive the same
 * property. Each run sets the values that are due and only then delivers completions, because a
 * callback may start or cancel tweens and so change the map being walked.
 */
#include "stage/Tweens.h"

#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace tw {

TweenId Tweens::start(Actor& owner, Node& target, double seconds, const Tween& to, Callback onComplete) {
    const std::pair<Property, std::optional<double>> wanted[] = {
        {Property::X, to.x},           {Property::Y, to.y},         {Property::ScaleX, to.scaleX},
        {Property::ScaleY, to.scaleY}, {Property::Alpha, to.alpha}, {Property::Rotation, to.rotation}};
    std::vector<Change> changes;
    for (const auto& [property, value] : wanted) {
        if (value) {
            takeOver(target, property);
            changes.push_back({property, *value});
        }
    }
    const TweenId id{++started_};
    // Seconds become the clock's milliseconds: a delay of 0.5 starts the move 500 after now.
    running_.emplace(id, Running{owner, target, stage_.now() + to.delay * 1000, seconds * 1000, to.ease,
                                 std::move(changes), std::move(onComplete)});
    return id;
}

/// An older tween carries on with its other properties; left with none it ends without completing.
void Tweens::takeOver(const Node& target, Property property) {
    for (auto entry = running_.begin(); entry != running_.end();) {
        Running& older = entry->second;
        const bool lostOne =
            older.target.get() == &target &&
            std::erase_if(older.changes, [property](const Change& change) { return change.property == property; }) > 0;
        entry = lostOne && older.changes.empty() ? running_.erase(entry) : std::next(entry);
    }
}

void Tweens::cancelAllOf(const Node& target) {
    std::erase_if(running_, [&](const auto& entry) { return entry.second.target.get() == &target; });
}

// A tween that still waits out its delay counts as well.
bool Tweens::moves(const Node& target) const {
    return std::ranges::any_of(running_, [&](const auto& entry) { return entry.second.target.get() == &target; });
}

void Tweens::run() {
    std::erase_if(running_, [](const auto& entry) { return !entry.second.owner || !entry.second.target; });
    std::vector<TweenId> arrived;
    for (auto& [id, tween] : running_) {
        if (!stage_.hasReached(tween.startTime))
            continue;
        const bool done = stage_.hasReached(tween.startTime + tween.duration);
        // A late tick lands exactly on the end value. Taking 1 here also keeps a duration of 0
        // from being divided by.
        const double share = done ? 1 : eased(tween.ease, (stage_.now() - tween.startTime) / tween.duration);
        for (Change& change : tween.changes) {
            if (!change.from)
                change.from = valueOf(*tween.target, change.property);
            setValue(*tween.target, change.property, std::lerp(*change.from, change.to, share));
        }
        if (done)
            arrived.push_back(id);
    }
    for (const TweenId id : arrived) {
        // The tween leaves the map before its callback runs. Owner and target are tested again,
        // since an earlier completion in this loop may have destroyed them.
        const auto ended = running_.extract(id); // empty when an earlier completion replaced it
        if (ended && ended.mapped().onComplete && ended.mapped().owner && ended.mapped().target)
            stage_.deliver(ended.mapped().onComplete);
    }
}

} // namespace tw
