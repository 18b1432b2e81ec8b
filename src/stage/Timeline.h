#pragma once

#include "stage/Ease.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Node;
class Stage;

/// What a keyframe can set. `Visible` is on from 0.5; `Frame` sends a child clip to that frame and stops it.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible, Frame };

double valueOf(const Node& node, Property property);
void setValue(Node& node, Property property, double value);

/// A value on a frame. The ease shapes the way there from the key before.
struct Key {
    int frame = 1;
    double value = 0;
    Ease ease = Ease::Linear;
};

/// The keyframes of one property, in frame order and at least one. The first and last values hold beyond the ends.
struct Track {
    Property property = Property::X;
    std::vector<Key> keys{};

    double valueAt(int frame) const;
};

/// One child of a timeline and the frames on which it exists.
struct Placement {
    /// Builds the child, with its name and its resting pose.
    std::function<std::shared_ptr<Node>(Stage&)> make{};
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    /// A fresh child is built anew on each frame; any other keeps its state and listeners while its frames last.
    bool fresh = false;
    /// A track writes its property only when its value changes, so code may move a child that rests.
    std::vector<Track> tracks{};

    bool existsOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

/// A frame script that a clip's scene writes itself.
struct SceneCue {
    int frame = 1;
    /// A sound that starts on the frame.
    std::string sound{};
    /// The hook that hears that a segment ends on the frame; none where nothing is told.
    std::string hook{};
    /// A segment ends on the frame, and the clip stops there.
    bool stops = false;
    /// The sounds that play stop on the frame, before any that it starts.
    bool hushes = false;

    bool operator==(const SceneCue&) const = default;
};

/// The frames of a clip: shared by all clips of one artwork, and never changed once made.
struct Timeline {
    int totalFrames = 1;
    /// From back to front.
    std::vector<Placement> placements{};
    std::map<std::string, int, std::less<>> labels{};
    /// The frame scripts that its scene writes, in the scene's order.
    std::vector<SceneCue> cues{};

    /// Where its scene says that a piece of the clip's work is done, for whoever plays it to stop and answer.
    std::vector<int> segmentEnds() const;
};

} // namespace tw
