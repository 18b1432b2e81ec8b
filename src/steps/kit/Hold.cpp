#include "steps/kit/Hold.h"

#include "steps/kit/BowlStep.h"
#include "steps/kit/DropIn.h"

namespace tw::kit {
namespace {

/// A hold is hinted at or under way; one that is asked for meanwhile is over at once.
struct HoldUnderWay {
    bool on = false;
};

class Holding : public Actor {
public:
    // The cue at the stop frame may end the turn before the hold ends, so what depends on the turn is noted now.
    Holding(BowlStep& step, const Hold& hold, Done done)
        : Actor(step.stage()), step_(step), hold_(hold), done_(std::move(done)), style_(step.style().hold),
          clip_(step.part(hold.clip)), pad_(hold.wholeScreen ? stage().top() : step.clip("stop_mc")),
          lamp_(hold.lamp ? &step.part(hold.lamp) : nullptr) {}

    /// Arms the pad.
    void mixCallingFun() {
        cursorOwner().buttonMode = true;
        if (!hold_.wholeScreen) {
            step_.block(false);
            pad_.visible = true;
            pad_.toFront();
        }
        pad_.on(events::Down, this, &Holding::startFun);
        stage().top().on(events::Up, this, &Holding::stopFun);
        step_.on(events::EnterFrame, this, &Holding::mixCallFun1);
    }

private:
    Clip& cursorOwner() const { return style_.ownsCursor ? step_ : step_.root().clip(); }

    void setMixing(bool mixing) {
        mixVar_ = mixing;
        if (lamp_)
            lamp_->gotoAndStop(mixing ? 2 : 1);
    }

    /// A press on the pad.
    void startFun() {
        if (style_.restartsSound)
            step_.root().stopCommon();
        step_.holdSound(hold_.sound);
        setMixing(true);
    }

    /// A release anywhere.
    void stopFun() {
        step_.root().stopCommon();
        setMixing(false);
    }

    /// Each display frame.
    void mixCallFun1() {
        if (!mixVar_)
            return;
        clip_.nextFrame();
        if (clip_.currentFrame() >= hold_.stopFrame)
            end();
    }

    void end() {
        setMixing(false);
        cursorOwner().buttonMode = false;
        step_.hideHint();
        if (style_.endsSound)
            step_.root().stopCommon();
        // A batch change that the cue has just begun keeps its blocker.
        step_.block(step_.blocked());
        pad_.off(events::Down, this);
        stage().top().off(events::Up, this);
        step_.off(events::EnterFrame, this);
        step_.lasting<HoldUnderWay>().on = false;
        step_.face(hold_.faceAfter);
        step_.run(hold_.then, done_);
    }

    BowlStep& step_;
    const Hold& hold_;
    Done done_;
    Style::Hold style_;
    Clip& clip_;
    Clip& pad_;
    Ref<Clip> lamp_;
    /// A finger is down on the pad.
    bool mixVar_ = false;
};

} // namespace

void Hold::run(BowlStep& step, Done done) const {
    if (step.part(clip).currentFrame() >= stopFrame) {
        done();
        return;
    }
    if (hint != 0)
        step.showHint(hint);
    bool& holding = step.lasting<HoldUnderWay>().on;
    if (holding) {
        done();
        return;
    }
    holding = true;
    step.face(face);

    Holding& held = step.keep<Holding>(*this, std::move(done));
    if (step.style().hold.delay > 0)
        held.after(step.style().hold.delay, [&held] { held.mixCallingFun(); });
    else
        held.mixCallingFun();
}

Beat mixer(Hold hold, int framesOn) {
    return DropIn{.vesselStart = stepOn(framesOn), .then = std::move(hold)};
}

} // namespace tw::kit
