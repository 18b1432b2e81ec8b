#pragma once

#include "artwork/Reel.h"
#include "artwork/SceneFiles.h"

#include <set>

namespace tw {

/// Turns the entries of scene files into reels. A child with a mistake is noted and left out, so that one pass finds
/// them all and the rest of the scene still plays.
class SceneCompiler {
public:
    SceneCompiler(PropIndex& props, SceneFiles& scenes) : props_(props), scenes_(scenes) {}

    /// The scene of that name, or else the prop.
    Reel compile(const std::string& name);

    /// Mistakes so far, each with file, line and child.
    const std::vector<std::string>& problems() const { return problems_; }
    /// Colour variants that were asked for but are not baked; the props' own colours stand in for them.
    const std::set<std::string>& missingVariants() const { return missingVariants_; }
    /// The names that were asked for so far: of scenes by `use`, and of pictures.
    const std::set<std::string>& usedScenes() const { return usedScenes_; }
    const std::set<std::string>& usedPictures() const { return usedPictures_; }

    /// Adds one child, a list of them, or nothing. Those that name no frames get `frames`.
    void addChildren(Reel& reel, const Entry& children, FrameRange frames = {});
    /// A child, or a list of them, as a single layer.
    Layer thing(const Entry& child);
    /// Each member of a list, or the one thing, as a layer of its own. A member `{use: scene, apart: true}` stands for
    /// each child of that scene, so that files can share a list.
    std::vector<Layer> things(const Entry& list);
    /// The named prop as a layer; `asker` is blamed if there is none.
    Layer picture(const std::string& name, const Entry& asker);
    bool hasPicture(const std::string& name) { return props_.find(name) != nullptr; }
    /// The contact shadow under a layer.
    Layer shadowOf(const Layer& standing, const Entry& asker);

private:
    Reel instantiate(const Entry& scene, const Entry::Parameters& given, const Entry& user);
    Reel use(const Entry& child);
    Reel reelOf(const Entry& entry);
    void addLooks(Reel& reel, const Entry& looks);
    Layer layerOf(const Entry& child);
    void note(const SceneError& error);

    PropIndex& props_;
    SceneFiles& scenes_;
    /// The names of the children that are being compiled, outermost first.
    std::vector<std::string> path_;
    /// What each scene gave for each set of parameters: a finale uses the same icons on every button.
    std::map<std::pair<const Entry*, std::string>, Reel> used_;
    std::vector<std::string> problems_;
    std::set<std::string> missingVariants_;
    std::set<std::string> usedScenes_;
    std::set<std::string> usedPictures_;
};

} // namespace tw
