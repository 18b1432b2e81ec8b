#pragma once

#include "stage/Node.h"
#include "stage/Timeline.h"

#include <stdexcept>

namespace tw {

class TextField;

/// Thrown when code asks for a child or a label that the artwork lacks.
struct MissingPart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node with children and numbered frames, counted from 1. Like a film it plays, and loops, until it is stopped.
///
/// A frame's script runs whenever the playhead enters that frame: at once, inside the call that moved it. Only the
/// script of the frame that a clip is born on waits, until the clip is on the stage and the running handler is over.
class Clip : public Node {
public:
    explicit Clip(Stage& stage, std::shared_ptr<const Timeline> timeline = {});
    ~Clip() override;

    /// From back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Puts the node above the other children, taking it from its old parent if it has one.
    template <class T>
    T& addChild(std::shared_ptr<T> node) {
        return addChildAt(std::move(node), children_.size());
    }
    template <class T>
    T& addChildAt(std::shared_ptr<T> node, std::size_t index) {
        T& added = *node;
        adopt(std::move(node), index);
        return added;
    }
    /// The same for a node that stands somewhere on a tree already.
    void addChild(Node& node);
    /// Makes a `T` from the stage and the arguments, and adds it.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(std::make_shared<T>(stage(), std::forward<Arguments>(arguments)...));
    }
    /// Does nothing for a node that is not a child.
    void removeChild(Node& node);
    void removeChildren();
    std::size_t childIndex(const Node& node) const;
    void setChildIndex(Node& node, std::size_t index);
    /// Whether the node is this clip or anywhere below it.
    bool contains(const Node& node) const;

    /// A descendant by the names on the way to it, such as "bowl.hit"; null when there is none.
    Node* find(std::string_view path) const;
    Clip* findClip(std::string_view path) const { return dynamic_cast<Clip*>(find(path)); }
    /// The same, throwing `MissingPart`.
    template <class T = Node>
    T& child(std::string_view path) const {
        if (auto* found = dynamic_cast<T*>(find(path)))
            return *found;
        throwMissing("child", path);
    }
    Clip& clip(std::string_view path) const { return child<Clip>(path); }
    TextField& textField(std::string_view path) const;

    /// Gives the clip its frames and builds the children of the first, behind any that code has added.
    void setTimeline(std::shared_ptr<const Timeline> timeline);
    const Timeline* timeline() const { return timeline_.get(); }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_ ? timeline_->totalFrames : 1; }
    /// The last label at or before the current frame, or "".
    std::string_view currentLabel() const;
    int frameOf(std::string_view label) const;
    bool playing() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// A frame beyond either end is that end. A jump to the current frame runs no script.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    void nextFrame() { gotoAndStop(frame_ + 1); }

    /// Builds the children that a frame to come will place anew, as it will pose them, and keeps them off the stage
    /// until the clip changes frame: the painter prepares their large pictures beforehand, so that the frame that
    /// shows them need not wait for them.
    void foresee(int frame);
    /// Those children, from back to front.
    const std::vector<std::shared_ptr<Node>>& foreseen() const { return foreseen_; }

    void setScript(int frame, Callback script) { scripts_[frame] = std::move(script); }
    bool hasScript(int frame) const { return scripts_.contains(frame); }
    /// Runs the waiting first scripts of this clip and all below it now, children first.
    void startScripts();

    Kind kind() const final { return Kind::Clip; }
    Rect bounds(const Matrix& transform) const override;
    bool covers(Point local) const override;
    /// The child that masks the others, if any.
    const Node* mask() const;

protected:
    Node* targetWithin(Point local) override;
    /// Called when a frame's children are in place, before its script; not for the frame that the clip is born on.
    virtual void frameEntered() {}

private:
    friend class Stage;

    [[noreturn]] void throwMissing(std::string_view what, std::string_view which) const;
    void adopt(std::shared_ptr<Node> node, std::size_t index);
    /// Lets go of the children without telling them.
    void releaseChildren();
    static void announce(Node& node, EventType type);

    void advance();
    void jump(int frame, bool thenPlay);
    void placeChildren(int previousFrame);
    Node& place(int layer);
    void runScript();

    std::vector<std::shared_ptr<Node>> children_;
    std::shared_ptr<const Timeline> timeline_;
    /// The living child of each placement.
    std::vector<Ref<Node>> placed_;
    std::vector<std::shared_ptr<Node>> foreseen_;
    std::map<int, Callback> scripts_;
    int frame_ = 1;
    bool playing_ = true;
    bool started_ = false;
    bool getsAdvanced_ = false;
    int nestedJumps_ = 0;
};

} // namespace tw
