/*
 * Turns the plain data of a reel into a timeline whose placements can build their nodes on a
 * stage. Each layer becomes a function that makes the bare node for its content and then applies
 * the layer's pose and flags. Nested reels become films in the same step, so the whole tree is
 * converted before any clip exists. Loading then hands a clip the shared timeline and adds the
 * scripts that stop it.
 */
#include "artwork/Film.h"

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace tw {
namespace {

using Maker = std::function<std::shared_ptr<Node>(Stage&)>;

/// Gives, for each kind of content, the function that builds its node.
struct MakerOf {
    // References suffice here, as the visitor is used only during the visit. The functions it
    // returns live longer and capture copies.
    const std::string& className;
    const std::shared_ptr<const ClipClasses>& classes;

    Maker operator()(const std::shared_ptr<const Prop>& prop) const {
        return [image = prop ? prop->image : nullptr](Stage& stage) { return std::make_shared<Picture>(stage, image); };
    }
    Maker operator()(const Figure& figure) const {
        return [figure](Stage& stage) { return std::make_shared<Shape>(stage, figure); };
    }
    Maker operator()(const TextBlock& block) const {
        return [block](Stage& stage) { return std::make_shared<TextField>(stage, block); };
    }
    Maker operator()(const std::shared_ptr<const Reel>& reel) const {
        // The film is captured, not built on each call, so all clips from this function share one
        // timeline.
        return [film = Film(*reel, classes), name = className, known = classes](Stage& stage) {
            const auto factory = known->find(name);
            if (factory == known->end() && !name.empty())
                stage.reportFault("there is no clip class '" + name + "'");
            auto clip =
                factory == known->end() ? std::make_shared<Clip>(stage) : factory->second(stage, film.timeline());
            // A factory's clip may already have the timeline and scripts of its own; `load` adds
            // only what is lacking.
            film.load(*clip);
            return clip;
        };
    }
};

Placement placementOf(const Layer& layer, const std::shared_ptr<const ClipClasses>& classes) {
    auto make = [bare = std::visit(MakerOf{layer.className, classes}, layer.content), name = layer.name,
                 pose = layer.pose, hidden = layer.hidden, takesInput = layer.takesInput,
                 isMask = layer.isMask](Stage& stage) {
        auto node = bare(stage);
        node->name = name;
        node->moveTo(pose.at);
        node->scaleX = pose.scaleX;
        node->scaleY = pose.scaleY;
        node->rotation = pose.turn;
        node->alpha = pose.alpha;
        // A node that its maker has hidden stays hidden, whatever the layer says.
        node->visible = node->visible && !hidden;
        node->takesInput = node->takesInput && takesInput;
        node->isMask = isMask;
        return node;
    };
    return {std::move(make), layer.frames.first, layer.frames.last, layer.fresh, layer.tracks};
}

} // namespace

Film::Film(const Reel& reel, const std::shared_ptr<const ClipClasses>& classes)
    : stops_(reel.stops), rests_(reel.play == Reel::Play::Rest) {
    Timeline timeline{.totalFrames = reel.length, .labels = reel.labels, .cues = reel.cues};
    for (const Layer& layer : reel.layers)
        timeline.placements.push_back(placementOf(layer, classes));
    timeline_ = std::make_shared<const Timeline>(std::move(timeline));

    // Unless it loops, a reel also stops on its last frame: with a length of 24 and no stops, 24
    // is added. A stop on frame 1 prevents that, but is noticed only as the first in the list.
    const bool stopsOnFirst = !stops_.empty() && stops_.front() == 1;
    if (reel.play != Reel::Play::Loop && reel.length > 1 && !stopsOnFirst)
        stops_.push_back(reel.length);
}

void Film::load(Clip& clip) const {
    if (clip.timeline() != timeline_.get())
        clip.setTimeline(timeline_);
    for (const int frame : stops_) {
        if (!clip.hasScript(frame))
            clip.setScript(frame, [&clip] { clip.stop(); });
    }
    if (rests_)
        clip.stop();
}

} // namespace tw
