/*
 * Builds verbs, each an action on a step and a clip paired with a record of what it counts on.
 * Factories that take another verb copy it into their own action and pass its needs upward, so a
 * nested verb can be checked at its root without being run. Nothing happens to a step or clip
 * until `operator()` is called.
 */
#include "steps/cues/Verb.h"

#include "steps/Step.h"

namespace tw {
namespace {

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// An empty id plays nothing, so it must not be listed as a sound to look for.
Verb::Needs soundNeeded(const std::string& id) {
    return id.empty() ? Verb::Needs{} : Verb::Needs{.sounds = {id}};
}

/// The needs of a verb that another clip does, whose own frames and children are not ours to check.
Verb::Needs delegated(const Verb& verb) {
    // `stops` is left out as well: a stop done by the other clip does not halt this one.
    return {.hooks = verb.needs().hooks, .sounds = verb.needs().sounds, .stepChildren = verb.needs().stepChildren};
}

Verb::Needs withChild(Verb::Needs needs, const std::string& path) {
    needs.children.push_back(path);
    return needs;
}

} // namespace

void Verb::Needs::add(const Needs& more) {
    append(hooks, more.hooks);
    append(sounds, more.sounds);
    append(frames, more.frames);
    append(children, more.children);
    append(stepChildren, more.stepChildren);
    stops = stops || more.stops;
    doesMore = doesMore || more.doesMore;
}

Verb::Verb(const char* soundId) : Verb(cue::sound(soundId)) {}

// Only the address of `cue::stop` itself counts as a plain stop; another function, such as
// `cue::play`, counts as doing more.
Verb::Verb(void (*action)(Step&, Clip&))
    : action_(action), needs_{.stops = action == &cue::stop, .doesMore = action != &cue::stop} {}

Verb::Verb(Hook hook) : action_([hook](Step& step, Clip&) { step.call(hook); }), needs_{.hooks = {hook}} {}

// The verbs are copied into a vector, because the initializer list's own elements do not outlive
// the call.
Verb::Verb(std::initializer_list<Verb> verbs)
    : action_([all = std::vector(verbs)](Step& step, Clip& clip) {
          for (const Verb& verb : all)
              verb(step, clip);
      }) {
    for (const Verb& verb : verbs) {
        // Tested before this verb's needs are added, so `needs_.hooks` holds only those of the
        // verbs before it. `{stop, tweenfun}` leaves `doesMore` false, `{tweenfun, stop}` sets it.
        if (verb.needs().stops && !needs_.hooks.empty())
            needs_.doesMore = true;
        needs_.add(verb.needs());
    }
}

void Verb::operator()(Step& step, Clip& clip) const {
    // A default-built verb has an empty action, which would throw if called; `ifSet` without an
    // `otherwise` relies on this test.
    if (action_)
        action_(step, clip);
}

namespace cue {

void stop(Step&, Clip& clip) {
    clip.stop();
}

void play(Step&, Clip& clip) {
    clip.play();
}

void playNext(Step&, Clip& clip) {
    clip.gotoAndPlay(clip.currentFrame() + 1);
}

Verb playFrom(int frame) {
    return Verb([frame](Step&, Clip& clip) { clip.gotoAndPlay(frame); }, {.frames = {frame}});
}

Verb to(int frame) {
    return Verb([frame](Step&, Clip& clip) { clip.gotoAndStop(frame); }, {.frames = {frame}});
}

// From frame 5, `stepOn(3)` enters 6, 7 and 8; zero or less does nothing. The frames depend on
// where the clip stands, so none are listed as needs.
Verb stepOn(int frames) {
    const auto action = [frames](Step&, Clip& clip) {
        for (int done = 0; done < frames; ++done)
            clip.nextFrame();
    };
    return Verb(action, {});
}

Verb sound(std::string id) {
    return Verb([id](Step& step, Clip&) { step.playSound(id); }, soundNeeded(id));
}

Verb held(std::string id) {
    return Verb([id](Step& step, Clip&) { step.holdSound(id); }, soundNeeded(id));
}

void stopHeld(Step& step, Clip&) {
    step.root().stopCommon();
}

void stopSound(Step& step, Clip&) {
    step.root().stopSound();
}

void shown(Step&, Clip& clip) {
    clip.visible = true;
}

void hidden(Step&, Clip& clip) {
    clip.visible = false;
}

void raised(Step&, Clip& clip) {
    clip.toFront();
}

void ignoresPointer(Step&, Clip& clip) {
    clip.takesInput = false;
}

Verb placedAt(Point position) {
    return Verb([position](Step&, Clip& clip) { clip.moveTo(position); }, {});
}

Verb ownChild(std::string path, Verb verb) {
    return Verb([=](Step& step, Clip& clip) { verb(step, clip.clip(path)); }, withChild(delegated(verb), path));
}

Verb stepChild(std::string path, Verb verb) {
    Verb::Needs needs = delegated(verb);
    needs.stepChildren.push_back(path);
    return Verb([=](Step& step, Clip&) { verb(step, step.clip(path)); }, std::move(needs));
}

Verb hint(int frame) {
    // The frame belongs to the step's hint, not to the clip that does the verb, so it stays out of
    // `frames`.
    return Verb([frame](Step& step, Clip&) { step.showHint(frame); }, {});
}

void hideHint(Step& step, Clip&) {
    step.hideHint();
}

void hideHand(Step& step, Clip&) {
    step.hideHand();
}

Verb onPress(std::string path, Verb verb) {
    const auto action = [=](Step& step, Clip& clip) {
        step.armPress(clip.child(path), [verb, &step, &clip] { verb(step, clip); });
    };
    // The press is on the child, but this same clip does the verb, so its needs are passed on
    // whole, unlike in `ownChild`.
    return Verb(action, withChild(verb.needs(), path));
}

Verb onClick(std::string path, Verb verb) {
    const auto action = [=](Step& step, Clip& clip) {
        Node& area = clip.child(path);
        area.buttonMode = true;
        area.on(events::Click, &clip, "cue", [verb, &step, &clip] { verb(step, clip); });
    };
    return Verb(action, withChild(verb.needs(), path));
}

Verb later(double milliseconds, Verb verb) {
    const auto action = [=](Step& step, Clip& clip) {
        clip.after(milliseconds, [verb, &step, &clip] { verb(step, clip); });
    };
    return Verb(action, verb.needs());
}

Verb set(Flag flag) {
    return Verb([flag](Step& step, Clip&) { step.set(flag); }, {});
}

Verb ifSet(Flag flag, Verb then, Verb otherwise) {
    // Which branch runs is known only when the flag is tested, so the needs of both are gathered.
    Verb::Needs needs = then.needs();
    needs.add(otherwise.needs());
    return Verb([=](Step& step, Clip& clip) { (step.isSet(flag) ? then : otherwise)(step, clip); }, std::move(needs));
}

Verb ifItem(int number, Verb then) {
    const auto action = [=](Step& step, Clip& clip) {
        // Tested when the verb runs: `later(500, ifItem(2, v))` looks at the item after the delay,
        // `ifItem(2, later(500, v))` before it.
        if (step.str == number)
            then(step, clip);
    };
    return Verb(action, then.needs());
}

} // namespace cue
} // namespace tw
