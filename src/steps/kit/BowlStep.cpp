/*
 * Plays a table of beats on a scene. The constructor prepares the scene, runs the set-up beats
 * and, after the opening delay, the script, whose end concludes the step. Beats work through the
 * public methods: they carry a piece, wait for its drop, start the vessel and wait for hooks.
 * Hooks called by the cues come back through `hear`, which passes them to an answer, the turn
 * under way or a waiting beat. All of these share `style_`, `turn_` and `dummy_mc`, and once
 * `concluded_` is set hooks are ignored.
 */
#include "steps/kit/BowlStep.h"

#include "steps/StepList.h"
#include "steps/kit/Flow.h"
#include "steps/kit/Turn.h"

#include <algorithm>
#include <utility>

namespace tw::kit {
namespace {

constexpr std::string_view releaseListener = "itemfuns1";
constexpr std::string_view sensingListener = "sensing";
constexpr double nextButtonX = 970;
constexpr double nextButtonSeconds = 1;

const Beat* findAnswer(const std::vector<Answer>& answers, Hook hook) {
    const auto found = std::ranges::find(answers, hook, &Answer::hook);
    return found == answers.end() ? nullptr : &found->beat;
}

} // namespace

BowlStep::BowlStep(const StepContext& context, std::string_view scene, BowlTable table)
    : Step(context, scene), table_(std::move(table)), style_(table_.style) {
    hintPlace = style_.hints;
    // Taken before any beat runs, so that placedSpot gives the scene's own layout even after
    // pieces have been dragged about.
    for (const auto& node : children())
        placedSpots_[node->name] = node->position();
    for (const CueRow& row : table_.cues)
        attach(row.clip, row.cues);
    attachSceneCues();

    std::vector<Hook> hooks = needs().hooks;
    // The step handles these three itself, so it must listen for them even when no beat lists
    // them.
    hooks.insert(hooks.end(), {tweenfun, repeatfun1, itemfun1});
    for (const Hook hook : hooks)
        on(hook, [this, hook] { hear(hook); });

    hideWhatWaits();
    face(style_.faces.created);
    run(sequence(table_.setUp));
    after(style_.openingDelay, [this] { run(sequence(table_.script), [this] { endTest(); }); });
}

BowlStep::~BowlStep() = default;

void BowlStep::hideWhatWaits() {
    for (const auto& node : children()) {
        if (node->name.starts_with("loader") || (style_.itemsEnter && itemNumber(*node)))
            node->visible = false;
    }
}

Verb::Needs BowlStep::needs() const {
    Verb::Needs all = needsOf(table_.script);
    all.add(needsOf(table_.setUp));
    all.add(needsOf(table_.answers));
    all.sounds.push_back(table_.style.press.sound);
    std::erase(all.sounds, "");
    return all;
}

void BowlStep::run(const Beat& beat, Done done) {
    // Beats may call `done` without testing it, so a missing one becomes a callback that does
    // nothing.
    if (!done)
        done = [] {};
    const auto action = beat.run_;
    if (!action) {
        done();
        return;
    }
    // Nothing is taken out of this set while the step lives, and running the same beat again adds
    // no second entry.
    kept_.insert(action);
    (*action)(*this, std::move(done));
}

Clip& BowlStep::part(const Part& which) {
    // "vessel.ice1" splits into the head "vessel" and the rest "ice1", which is looked up inside
    // the vessel. A head that is none of the special words is not split off: "bowl1.mc" is looked
    // up whole from the step.
    const std::string_view wanted = which.path;
    const std::size_t dot = wanted.find('.');
    const std::string_view head = wanted.substr(0, dot);
    Clip* base = nullptr;
    if (head.empty())
        base = this;
    else if (head == "vessel")
        base = &vessel();
    else if (head == "item")
        base = turn_ ? &turn_->item() : nullptr;
    else if (head == "piece")
        base = dummy_mc.get();
    else
        return clip(wanted);

    // Happens for "item" when no turn is under way and for "piece" before anything has been
    // carried.
    if (!base)
        throw MissingPart("'" + path() + "' has no " + std::string(head) + " just now");
    return dot == std::string_view::npos ? *base : base->clip(wanted.substr(dot + 1));
}

Point BowlStep::locate(const Spot& spot) {
    const Point offset{spot.x, spot.y};
    if (!spot.from)
        return offset;
    const Clip& anchor = part(spot.from);
    // A direct child's position is already in the step's coordinates; a clip deeper down has to be
    // converted by way of the stage.
    return offset + (anchor.parent() == this ? anchor.position() : fromStage(anchor.toStage({})));
}

void BowlStep::pointTo(const std::optional<Spot>& spot) {
    if (spot)
        pointAt(locate(*spot), spot->from ? &part(spot->from) : nullptr);
}

void BowlStep::face(int frame) {
    if (frame != 0)
        clip("smile_mc").gotoAndStop(frame);
}

void BowlStep::carry(Clip& piece) {
    dummy_mc = piece;
    piece.visible = true;
    piece.toFront();
    stage().startDrag(piece);
}

void BowlStep::awaitDrop(Done dropped, Done missed) {
    if (style_.press.targetGlow)
        part(style_.drop.targets.front()).glow = style_.press.targetGlow;
    dummy_mc->on(events::Up, this, releaseListener, [this, dropped, missed] { itemfuns1(dropped, missed); });
}

void BowlStep::itemfuns1(const Done& dropped, const Done& missed) {
    if (style_.press.targetGlow)
        part(style_.drop.targets.front()).glow.reset();
    // Touching one of the targets is enough, and it is the contact part that must touch, which
    // need not be the whole piece.
    const bool counts = std::ranges::any_of(
        style_.drop.targets, [this](const Part& target) { return part(target).overlaps(part(style_.drop.contact)); });
    if (!counts && !missed)
        return;

    stage().stopDrag();
    // The listener goes before the callbacks run, because they may call awaitDrop again for the
    // same piece, and removing it afterwards would take away the new one.
    dummy_mc->off(events::Up, this, releaseListener);
    if (counts) {
        hideHand();
        dropped();
    } else {
        missed();
    }
}

void BowlStep::pour() {
    dummy_mc->visible = false;
    vessel().toFront();
    const Verb vesselStart = style_.drop.vesselStart; // a cue that it reaches may end the turn, and so change the style
    vesselStart(*this, vessel());
}

void BowlStep::sense(std::function<void(const Acceleration&)> handler) {
    sensing_ = context().accelerometer.listen(std::move(handler));
}

void BowlStep::senseEachFrame(Callback handler) {
    on(events::EnterFrame, this, sensingListener, std::move(handler));
}

void BowlStep::stopSensing() {
    sensing_.cancel();
    off(events::EnterFrame, this, sensingListener);
}

void BowlStep::awaitHook(Hook hook, Done done) {
    // Erasing uses the early call up, so it serves one wait only; several early calls of a hook
    // also count as one. A second wait for the same hook replaces the callback of the first.
    if (unanswered_.erase(hook) > 0)
        done();
    else
        awaited_[hook] = std::move(done);
}

const Beat* BowlStep::answerTo(Hook hook) const {
    const Beat* own = turn_ ? findAnswer(turn_->answers(), hook) : nullptr;
    return own ? own : findAnswer(table_.answers, hook);
}

// Offers a hook to its takers in a fixed order and stops at the first: an answer, the item in
// action, a beat waiting in awaitHook. With none of them it is remembered for a later wait. An
// answered tweenfun or repeatfun1 does not end the segment here, so the answer has to do that if
// it is wanted.
void BowlStep::hear(Hook hook) {
    if (concluded_)
        return;
    // The vessel now waits for something other than a shake.
    stopSensing();

    if (const Beat* answer = answerTo(hook)) {
        run(*answer);
        return;
    }
    // Read before endSegment, which puts the item back; the test after that call needs to know how
    // things stood when the hook came.
    const bool inAction = turn_ && turn_->inAction();
    if (hook == itemfun1 && inAction) {
        turn_->askAgain();
        return;
    }
    // Set before endSegment, so that the change is in force when it calls putBack.
    if (hook == repeatfun1 && inAction)
        style_.back.item = false;
    if (hook == tweenfun || hook == repeatfun1) {
        endSegment();
        if (inAction)
            return;
    }
    // The entry leaves the map before its callback runs, so the callback may wait for the same
    // hook again.
    if (auto waiting = awaited_.extract(hook))
        waiting.mapped()();
    else
        unanswered_.insert(hook);
}

// Beats that finish without a hook, such as the cream spreading, call this directly, so it stops
// the sensing itself instead of relying on `hear`.
void BowlStep::endSegment() {
    hideHint();
    stopSensing();
    vessel().stop();
    if (turn_ && turn_->inAction())
        turn_->putBack();
}

void BowlStep::endTest() {
    // A vessel on the wrong frame is reported, but the step still ends. Nothing is checked if a
    // beat has already concluded the step.
    if (table_.end && !concluded_ && !passes(*table_.end)) {
        stage().reportFault("the script of '" + path() + "' ended on frame " +
                            std::to_string(part(table_.end->of).currentFrame()) + " instead of " +
                            std::to_string(table_.end->frame));
    }
    conclude();
}

void BowlStep::conclude() {
    // A beat may conclude the step while its script still runs on to endTest; only the first call
    // has an effect.
    if (std::exchange(concluded_, true))
        return;
    face(style_.faces.done);
    if (style_.endsWithNextButton)
        root().nxt_btn().tween(root().nxt_btn(), nextButtonSeconds, {.x = nextButtonX});
    else
        finish(style_.advanceDelay);
}

ListEntry bowlStep(std::function<BowlTable()> makeTable) {
    return {.make = [makeTable = std::move(makeTable)](const StepPlace& place) {
        // Captures by value, because `place` is only a reference and the factory is called after
        // this function has returned.
        return StepFactory([scene = place.scene, makeTable](const StepContext& context) {
            return std::make_shared<BowlStep>(context, scene, makeTable());
        });
    }};
}

} // namespace tw::kit
