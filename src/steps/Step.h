#pragma once

#include "root/Root.h"
#include "root/StepContext.h"
#include "stage/Stage.h"
#include "steps/cues/Cue.h"

#include <set>

namespace tw {

/// Where a step shows the gesture that it waits for.
struct HintPlace {
    /// A child of the step that is always on show and blank on its frame 1. Empty for the page's hint overlay.
    std::string insideStep{};
    /// The frame on which the hidden overlay is kept; 0 leaves it where it stands.
    int parkingFrame = 0;
};

/// One screen of a recipe: a scene, the cue clips that pace it, and a single hand-over to the next step.
///
/// Its delays, tweens and listeners end with it. The hint hand `hand_mc` and the input blocker `stop_mc` are optional
/// children of the scene; the blocker starts hidden.
class Step : public Clip {
public:
    Step(const StepContext& context, std::string_view scene);

    const StepContext& context() const { return context_; }
    /// The scene that it was made from, such as "mirelo8/level2".
    const std::string& scene() const { return scene_; }
    Root& root() const { return context_.root; }

    /// The number of the item last pressed.
    int str = 1;

    /// Gives a child that exists now its frame scripts. For one that the scene makes anew, call it each time.
    void attach(const std::string& path, std::vector<Cue> cues);
    /// Gives each named clip that exists now, whose scene writes frame scripts and that has none yet, those scripts.
    void attachSceneCues();
    const std::vector<CueRow>& cueRows() const { return cueRows_; }

    using Clip::on;
    /// Says what a hook does, in place of whatever it did before.
    void on(Hook hook, Callback answer) { hooks_[hook] = std::move(answer); }
    bool answers(Hook hook) const { return hooks_.contains(hook); }
    /// Throws `MissingPart` for a hook that the step does not answer.
    void call(Hook hook);

    void set(Flag flag) { flags_.insert(flag); }
    bool isSet(Flag flag) const { return flags_.contains(flag); }

    /// A one-shot effect, and a held sound that `Root::stopCommon` ends. An empty id plays nothing.
    void playSound(std::string_view id) const;
    void holdSound(std::string_view id) const;

    /// Waits for ONE press on the node, which shows the hand cursor meanwhile. Arming it again replaces the answer.
    void armPress(Node& node, Callback answer);
    void disarmPress(Node& node);
    /// Shows the piece and drags it until it is released over the target; then it hides. A release elsewhere ends the
    /// drag and runs `onMiss`, or without one leaves the piece on the pointer.
    void carryTo(Node& piece, Node& target, Callback onLanding, Callback onMiss = {});

    /// Shows the hint hand there, above the other children. If it would hover over `meant`, its child `glove` reaches
    /// down to touch it.
    void pointAt(Point position, const Node* meant = nullptr);
    void hideHand();

    /// Shows or hides the input blocker, at the depth where it stands.
    void block(bool blocked);
    bool blocked() const { return blocked_; }

    HintPlace hintPlace;
    /// Shows the hint of that frame and, as a rule, starts its animation over.
    void showHint(int frame, bool replay = true);
    void hideHint();
    Clip& hintClip() const;

    /// Calls the recipe's advance operation after the delay. Only the first call counts.
    void finish(double delayMilliseconds);
    bool finished() const { return finished_; }

protected:
    /// Runs once, when the step is on show and the frame-1 scripts of its children have run.
    virtual void start() {}

private:
    StepContext context_;
    std::string scene_;
    std::vector<CueRow> cueRows_;
    std::map<Hook, Callback> hooks_;
    std::set<Flag> flags_;
    bool begun_ = false;
    bool blocked_ = false;
    bool finished_ = false;
};

} // namespace tw
