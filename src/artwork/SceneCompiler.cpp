/*
 * Compiles entries into reels by recursion: instantiate fills in a scene's parameters, reelOf
 * gathers the layers of one entry, addChildren turns each child into layers through layerOf, which
 * calls reelOf again, and `use` leads back to instantiate. A mistake is thrown as a SceneError;
 * addChildren catches it, notes it and goes on with the next child. The shared path_ both names
 * the child in a problem and limits the depth, while used_ keeps finished scenes for the length of
 * one compile.
 */
#include "artwork/SceneCompiler.h"

#include "artwork/PropName.h"
#include "artwork/Repetition.h"
#include "artwork/Shelves.h"
#include "artwork/Staging.h"
#include "artwork/vessel/Vessel.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

using std::pair;

// Compared with the size of path_, to which a child and a `use` each add one, so a scene used by a
// child takes two of these.
constexpr std::size_t deepestNesting = 40;
/// A dragged thing must be solid under its origin, and wide enough for a small finger.
constexpr Rect itemTouchArea = Rect::around({}, 120, 120);
constexpr std::uint32_t letterOutline = 0x94552A;

Figure readFigure(const Entry& child, const Entry& area) {
    Figure figure{.form = child.flag("round") ? Figure::Form::Ellipse : Figure::Form::Box,
                  .box = area.rect(),
                  .cornerRadius = child.number("corner", 0)};
    if (const Entry* colour = child.find("colour"))
        figure.fill = colour->colour();
    if (const Entry* outline = child.find("outline")) {
        figure.stroke = outline->colour();
        figure.strokeWidth = child.number("outline-width", 4);
    }
    return figure;
}

Layer readText(const Entry& child, const Entry& text) {
    constexpr std::array aligns{pair{"left", Align::Left}, pair{"centre", Align::Centre}, pair{"right", Align::Right}};
    const Rect box = child["box"].rect();
    TextBlock block{.text = text.word(), .box = {box.width(), box.height()}, .wordWrap = child.flag("wrap")};
    TextFormat& format = block.format;
    format.size = child.number("size", format.size);
    format.bold = child.flag("bold", true);
    if (const Entry* align = child.find("align"))
        format.align = align->oneOf(aligns);
    const Entry* colour = child.find("colour");
    if (colour)
        format.colour = colour->colour();
    // Text that names neither colour nor outline gets the standard outline; naming only a colour
    // leaves the outline out. The width follows the size unless given: size 40 has an outline of
    // 10.
    if (const Entry* outline = child.find("outline"); outline || !colour) {
        format.outline = outline ? outline->colour() : Colour::rgb(letterOutline);
        format.outlineWidth = child.number("outline-width", format.size / 4);
    }
    // The block holds only the size of the box; its corner becomes the position of the layer.
    return {.content = std::move(block), .pose = {.at = {box.left, box.top}}};
}

void readPlayback(Reel& reel, const Entry& entry) {
    using Play = Reel::Play;
    if (const Entry* play = entry.find("play"))
        reel.play =
            play->oneOf(std::array{pair{"rest", Play::Rest}, pair{"once", Play::Once}, pair{"loop", Play::Loop}});
    if (const Entry* stops = entry.find("stops")) {
        for (const Entry& stop : stops->asList())
            reel.stops.push_back(stop.integer());
    }
    for (const auto& [label, frame] : entry.parameters("labels"))
        reel.labels[label] = frame.integer();
    reel.length = entry.integer("length", reel.lastNamedFrame());
}

/// The pose that puts a layer's middle (`fit`) or its foot (`stand`) on the origin.
Pose alignment(const Entry& child, const Layer& layer) {
    const Entry* fit = child.find("fit");
    const bool stands = child.flag("stand");
    const Rect box = fit || stands ? layer.bounds() : Rect{};
    if (box.empty())
        return {};
    // The smaller ratio keeps the proportions and lets both sides fit: bounds of 200 by 50 in a
    // `fit` of 100 by 100 give 0.5, not 2.
    const double scale = fit ? std::min(fit->point().x / box.width(), fit->point().y / box.height()) : 1;
    Point pivot = fit ? box.centre() : Point{};
    if (stands)
        pivot.y = layer.footprint().value_or(box).bottom;
    // Scaling happens about the layer's own origin, so the pivot is scaled too before it is taken
    // back. With a centre at (100, 25) and a scale of 0.5 the layer moves by (-50, -12.5). With
    // `stand` alone x stays as drawn.
    return {pivot * -scale, scale, scale};
}

/// A child that shows its parent's frame, as a vessel inside a clip that is keyed by hand, gives its frame scripts to
/// the parent.
void takeCuesOf(const Layer& child, Reel& parent) {
    if (const auto* reel = std::get_if<std::shared_ptr<const Reel>>(&child.content)) {
        for (const SceneCue& cue : (*reel)->cues)
            parent.addCue(cue);
        // Inserting keeps the frame of a label that the parent already has.
        parent.labels.insert((*reel)->labels.begin(), (*reel)->labels.end());
    }
}

bool isStill(const Reel& reel) {
    // Callers put the single layer in place of the whole reel, so whatever a plain layer would not
    // have, such as a name, tracks or a pose, rules this out.
    if (reel.length != 1 || reel.layers.size() != 1)
        return false;
    const Layer& only = reel.layers.front();
    const Pose& pose = only.pose;
    return only.name.empty() && only.className.empty() && only.tracks.empty() && only.takesInput && !only.hidden &&
           pose.alpha == 1 && pose.matrix() == Matrix{};
}

/// A reel as one layer: its only layer where nothing would be lost, or the reel nested.
Layer asLayer(Reel reel) {
    return isStill(reel) ? reel.layers.front() : nest(std::move(reel));
}

} // namespace

Reel SceneCompiler::compile(const std::string& name) {
    // The keys of used_ are addresses of entries, which are void once SceneFiles has aged them, so
    // nothing may be kept from one compile to the next. Problems and the sets of names do add up
    // over calls.
    path_.clear();
    used_.clear();
    try {
        if (const Entry* scene = scenes_.find(name))
            return instantiate(*scene, {}, *scene);
        // The untinted name is tested, so a prop whose colour variant is missing still compiles;
        // picture then falls back to its own colours.
        if (hasPicture(PropName::parse(name).untinted().text()))
            return {.layers = {picture(name, {})}};
        problems_.push_back("there is no scene or prop '" + name + "'");
    } catch (const SceneError& error) {
        note(error);
    }
    return {};
}

void SceneCompiler::addChildren(Reel& reel, const Entry& children, FrameRange frames) {
    // Each member goes through its own call and so its own try: a mistake in one leaves its
    // neighbours in place.
    if (children.isList()) {
        for (const Entry& child : children.items())
            addChildren(reel, child, frames);
        return;
    }
    const std::size_t depth = path_.size();
    try {
        if (children.isNothing())
            return;
        for (const auto& [child, offset, delay] : copiesOf(children.isWord() ? children.under("prop") : children)) {
            // Skipped before the name is pushed, so that path_ needs no pop here.
            if (child.word("if", "true") == "false")
                continue;
            path_.push_back(child.word("name", {}));
            if (path_.size() > deepestNesting)
                child.fail("a scene uses itself");
            for (Layer& layer : stageLayer(layerOf(child), child, frames, offset, delay)) {
                // The cues have to be copied before the layer is moved into the reel.
                if (child.flag("sync"))
                    takeCuesOf(layer, reel);
                reel.layers.push_back(std::move(layer));
            }
            // Comes after everything that reads the child, staging and `sync` included, since a
            // key not asked for by now counts as a mistake.
            child.rejectUnreadKeys();
            path_.pop_back();
        }
    } catch (const SceneError& error) {
        // The throw may have left names of deeper children on path_. note needs them to say where
        // the mistake is, so they are cut off only afterwards.
        note(error);
        path_.resize(depth);
    }
}

Layer SceneCompiler::thing(const Entry& child) {
    Reel reel;
    addChildren(reel, child);
    return asLayer(std::move(reel));
}

std::vector<Layer> SceneCompiler::things(const Entry& list) {
    std::vector<Layer> layers;
    for (const Entry& member : list.asList()) {
        if (!member.isMap() || !member.flag("apart")) {
            layers.push_back(thing(member));
            continue;
        }
        const std::size_t before = layers.size();
        try {
            // use returns a copy of the reel it keeps, so moving the layers out does not harm
            // later uses of the scene.
            for (Layer& layer : use(member).layers)
                layers.push_back(asLayer({.layers = {std::move(layer)}}));
            member.rejectUnreadKeys();
        } catch (const SceneError& error) {
            note(error);
            // Left out as any other child with a mistake, and in its place nothing, so that the list is not also
            // found empty.
            if (layers.size() == before)
                layers.push_back(nest({}));
        }
    }
    return layers;
}

Layer SceneCompiler::picture(const std::string& name, const Entry& asker) {
    usedPictures_.insert(name);
    if (auto prop = props_.find(name))
        return {.content = std::move(prop)};
    auto untinted = props_.find(PropName::parse(name).untinted().text());
    if (untinted) {
        // A missing variant is no problem as long as the plain prop exists; it is only listed.
        missingVariants_.insert(name);
    } else {
        try {
            // Thrown and caught on the spot, so that the problem carries the asker's place while
            // the child lives on with an empty picture.
            asker.fail("there is no prop '" + name + "'");
        } catch (const SceneError& error) {
            note(error);
        }
    }
    return {.content = std::move(untinted)};
}

Layer SceneCompiler::shadowOf(const Layer& standing, const Entry& asker) {
    constexpr double pictureRadius = 100;
    const Rect foot = standing.footprint().value_or(Rect{});
    const double scale = (foot.width() * 0.6 + 18) / pictureRadius;
    Layer shadow = picture(contactShadow, asker);
    // A foot 120 wide gives a scale of 0.9 both ways. From a scale of 1.5, at 220 wide, the height
    // grows more slowly than the width: 320 wide gives 2.1 by 1.86.
    shadow.pose = {{foot.centre().x + 10 * scale, foot.bottom - 3}, scale, std::min(scale, 0.6 + scale * 0.6)};
    shadow.takesInput = false;
    return shadow;
}

Reel SceneCompiler::instantiate(const Entry& scene, const Entry::Parameters& given, const Entry& user) {
    Entry::Parameters parameters = scene.parameters("params");
    for (const auto& [name, value] : given) {
        if (!parameters.contains(name))
            value.fail("the scene has no parameter '" + name + "' under params");
        parameters[name] = value;
    }
    // Checked after the given values have replaced the defaults, so a value that still reads
    // `required` was not supplied. The user is blamed, not the scene.
    for (const auto& [name, value] : parameters) {
        if (value.isWord() && value.word() == "required")
            user.fail("the scene needs the parameter '" + name + "'");
    }
    if (!scene.isMap()) {
        Reel reel;
        addChildren(reel, scene);
        reel.length = reel.lastNamedFrame();
        return reel;
    }
    const Entry filled = scene.with(parameters, {"params", "define"});
    Reel reel = reelOf(filled);
    filled.rejectUnreadKeys();
    return reel;
}

Reel SceneCompiler::use(const Entry& child) {
    const Entry& name = child["use"];
    // A name is first looked up under the asker's own file: `door` used in the file `barn` means
    // `barn/door` if there is one, and only then `door`.
    const std::string sibling = name.file() + '/' + name.word();
    const std::string& fullName = scenes_.find(sibling) ? sibling : name.word();
    usedScenes_.insert(fullName);
    const Entry* scene = scenes_.find(fullName);
    if (!scene)
        name.fail("there is no scene '" + name.word() + "'");
    // The empty name counts towards the depth but is left out of messages. A scene that uses
    // itself never gets as far as being stored in used_, so this limit is what ends the recursion.
    path_.emplace_back();
    if (path_.size() > deepestNesting)
        name.fail("a scene uses itself");
    const Entry* given = child.find("with");
    // The child itself is not part of the key, as instantiate needs it only to blame it; the same
    // scene with the same `with` is compiled once.
    const std::pair request{scene, given ? given->fingerprint() : ""};
    auto found = used_.find(request);
    if (found == used_.end())
        found = used_.emplace(request, instantiate(*scene, child.parameters("with"), child)).first;
    path_.pop_back();
    return found->second;
}

// The order of the steps is the order of the layers, from back to front: what is used comes first,
// children last. Shadow and touch area are put in at the front of the list and so lie beneath the
// rest.
Reel SceneCompiler::reelOf(const Entry& entry) {
    Reel reel;
    if (entry.find("use"))
        reel = use(entry);
    if (entry.find("vessel"))
        addVessel(reel, entry, *this);
    if (const Entry* prop = entry.find("prop"))
        reel.layers.push_back(picture(prop->word(), *prop));
    if (const Entry* area = entry.find("area"))
        reel.layers.push_back({.content = readFigure(entry, *area)});
    if (const Entry* shelves = entry.find("shelves"))
        addShelves(*this, reel, *shelves);
    const Entry* item = entry.find("item");
    if (const Entry* looks = item ? item : entry.find("looks"))
        addLooks(reel, *looks);
    if (const Entry* children = entry.find("children"))
        addChildren(reel, *children);

    const std::string shadowName = entry.word("shadow", item ? "shadowobj" : "false");
    if (shadowName != "false") {
        // Measured before the touch area is added, so that only what is seen shapes the shadow.
        // The reel is nested as a copy because it is still being built.
        Layer shadow = shadowOf(nest(reel), entry);
        if (shadowName != "true") {
            // A word other than `true` names the shadow; the wrapping reel carries that name and
            // leaves the picture's pose inside.
            shadow = nest({.layers = {shadow}});
            shadow.name = shadowName;
        }
        reel.layers.insert(reel.layers.begin(), std::move(shadow));
    }
    if (item)
        reel.layers.insert(reel.layers.begin(), {.content = Figure{.box = itemTouchArea}});
    readPlayback(reel, entry);
    if (const Entry* motion = entry.find("motion"))
        reel = withMotion(std::move(reel), *motion);
    return reel;
}

void SceneCompiler::addLooks(Reel& reel, const Entry& looks) {
    const auto isRange = [](const Entry& look) { return std::isdigit(look.key()[0]) != 0; };
    // Keys that all begin with a digit are ranges of frames. Any other map is a single look and
    // takes the path below, as a list of one.
    if (looks.isMap() && std::ranges::all_of(looks.items(), isRange)) {
        for (const Entry& look : looks.items()) {
            const FrameRange frames = readFrames(look.saying(look.key()));
            addChildren(reel, look, frames);
            // A range without an end adds only its first frame to the length, as `endless` is no
            // frame to count up to.
            reel.length = std::max(reel.length, frames.last == endless ? frames.first : frames.last);
        }
        return;
    }
    int frame = 0;
    for (const Entry& look : looks.asList()) {
        // The third member of the list shows in frame 3 alone, and a member that is nothing leaves
        // its frame blank.
        ++frame;
        addChildren(reel, look, {frame, frame});
    }
    reel.length = std::max(reel.length, frame);
}

Layer SceneCompiler::layerOf(const Entry& child) {
    const Entry* text = child.find("text");
    const std::string name = child.word("name", {});
    const std::string className = child.word("class", {});
    Layer layer;
    if (text) {
        layer = readText(child, *text);
    } else {
        Reel reel = reelOf(child);
        const Pose aligned = alignment(child, nest(reel));
        if (!isStill(reel)) {
            layer = nest(std::move(reel));
            layer.pose = aligned;
        } else if (name.empty() && className.empty() && aligned.matrix() == Matrix{} && !child.flag("sync")) {
            // Passed on without a reel around it, as there is nothing for one to carry. `sync`
            // rules this out because takeCuesOf looks only into nested reels.
            layer = reel.layers.front();
        } else {
            // isStill has made sure that the pose replaced here was the plain one. Kept inside the
            // nested reel, the alignment leaves the outer layer's pose free for staging.
            reel.layers.front().pose = aligned;
            layer = nest(std::move(reel));
        }
    }
    layer.name = name;
    layer.className = className;
    return layer;
}

void SceneCompiler::note(const SceneError& error) {
    std::string child;
    // Unnamed levels are skipped: `stall`, an empty name and `sign` give `stall.sign`.
    for (const std::string& name : path_) {
        if (!name.empty())
            child += (child.empty() ? "" : ".") + name;
    }
    const std::string problem = error.what() + (child.empty() ? "" : " (child " + child + ")");
    // Copies of one child often meet the same mistake; it is listed once.
    if (std::ranges::find(problems_, problem) == problems_.end())
        problems_.push_back(problem);
}

} // namespace tw
