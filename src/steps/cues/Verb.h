#pragma once

#include "stage/Geometry.h"
#include "steps/cues/Hook.h"

#include <functional>
#include <string>
#include <vector>

namespace tw {

class Clip;
class Step;

/// One action of a frame script, done by a clip of a step. A sound id and a hook are verbs as they stand; the others
/// are in `tw::cue` below.
class Verb {
public:
    using Action = std::function<void(Step&, Clip&)>;

    /// What the verb counts on, so that a test can check the tables against steps, scenes and sounds.
    struct Needs {
        std::vector<Hook> hooks{};
        std::vector<std::string> sounds{};
        /// Frames and children of the clip that does the verb.
        std::vector<int> frames{};
        std::vector<std::string> children{};
        std::vector<std::string> stepChildren{};
        /// It stops the clip's playhead.
        bool stops = false;
        /// It does more than stop and then call hooks at once: something else, that under a condition or later, or a
        /// stop after a hook, which stops what the hook started.
        bool doesMore = false;

        void add(const Needs& more);
    };

    /// Does nothing.
    Verb() = default;
    Verb(const char* soundId);
    Verb(Hook hook);
    Verb(void (*action)(Step&, Clip&));
    Verb(Action action, Needs needs) : action_(std::move(action)), needs_(std::move(needs)) { needs_.doesMore = true; }
    /// Several verbs, done in order.
    Verb(std::initializer_list<Verb> verbs);

    void operator()(Step& step, Clip& clip) const;
    const Needs& needs() const { return needs_; }

private:
    Action action_;
    Needs needs_;
};

namespace cue {

// The playhead.
void stop(Step&, Clip&);
/// Plays on from the frame that the clip stands on, whose script does not run again.
void play(Step&, Clip&);
/// Enters the next frame at once and plays on.
void playNext(Step&, Clip&);
Verb playFrom(int frame);
/// Goes to the frame and stops there.
Verb to(int frame);
/// Enters each of the next frames in turn and stops on the last.
Verb stepOn(int frames = 1);

// Sound. An empty id plays nothing.
Verb sound(std::string id);
Verb held(std::string id);
void stopHeld(Step&, Clip&);
void stopSound(Step&, Clip&);

// Looks.
void shown(Step&, Clip&);
void hidden(Step&, Clip&);
/// Comes above its siblings.
void raised(Step&, Clip&);
void ignoresPointer(Step&, Clip&);
Verb placedAt(Point position);

/// Has a child of the clip, or of the step, do the verb: `ownChild("arrow_mc", hidden)`.
Verb ownChild(std::string path, Verb verb);
Verb stepChild(std::string path, Verb verb);
/// Shows the step's hint on that frame.
Verb hint(int frame);
void hideHint(Step&, Clip&);
void hideHand(Step&, Clip&);

/// Waits for one press on a child of the clip.
Verb onPress(std::string path, Verb verb);
/// Answers every click on a child of the clip, for as long as that child lasts.
Verb onClick(std::string path, Verb verb);
Verb later(double milliseconds, Verb verb);

Verb set(Flag flag);
Verb ifSet(Flag flag, Verb then, Verb otherwise = {});
/// Only while the step's `str`, the number of the item last pressed, is this one.
Verb ifItem(int number, Verb then);

} // namespace cue
} // namespace tw
