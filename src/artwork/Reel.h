#pragma once

#include "artwork/PropIndex.h"
#include "stage/Shape.h"
#include "stage/Text.h"
#include "stage/Timeline.h"

#include <variant>

namespace tw {

struct Reel;

inline constexpr int endless = std::numeric_limits<int>::max();
/// The prop that lies under whatever stands.
inline constexpr const char* contactShadow = "contact-shadow";

/// How a child stands in its parent.
struct Pose {
    Point at{};
    double scaleX = 1;
    double scaleY = 1;
    double turn = 0;
    double alpha = 1;

    Matrix matrix() const { return Matrix::pose(at, scaleX, scaleY, turn); }
    Pose scaled(double factor) const { return {at, scaleX * factor, scaleY * factor, turn, alpha}; }
};

struct FrameRange {
    int first = 1;
    int last = endless;

    bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// One child of a scene, as plain data that can still be measured and changed.
struct Layer {
    std::variant<std::shared_ptr<const Prop>, Figure, TextBlock, std::shared_ptr<const Reel>> content{};
    Pose pose{};
    FrameRange frames{};
    std::string name{};
    std::string className{};
    bool fresh = false;
    bool hidden = false;
    bool takesInput = true;
    bool isMask = false;
    std::vector<Track> tracks{};

    /// In the parent, at rest.
    Rect bounds() const;
    /// The first prop in it, however deep, and the way from its coordinates to the parent's.
    std::pair<const Prop*, Matrix> firstProp() const;
    /// A two-number anchor of that prop, in the parent.
    std::optional<Point> anchor(std::string_view anchorName) const;
    /// Where its lowest prop touches the ground, as a box without height.
    std::optional<Rect> footprint() const;
};

/// A clip of a scene, as plain data.
struct Reel {
    enum class Play { Rest, Once, Loop };

    /// From back to front.
    std::vector<Layer> layers{};
    int length = 1;
    Play play = Play::Rest;
    std::vector<int> stops{};
    std::map<std::string, int, std::less<>> labels{};
    /// The sounds of a vessel's segments, and the ends of those that do not go on, each frame once.
    std::vector<SceneCue> cues{};

    /// The last frame that any layer, key, label or stop names.
    int lastNamedFrame() const;
    /// Adds a cue, but not a second end on one frame.
    void addCue(SceneCue cue);
};

/// A layer that shows these as a nested clip.
Layer nest(Reel reel);

/// The track that makes a nested clip show the same frame as its parent.
Track followParent();

} // namespace tw
