#include "steps/kit/StirTool.h"

#include "steps/kit/Turn.h"

#include <utility>

namespace tw::kit {
namespace {

constexpr double motorRestartMilliseconds = 2000;
constexpr int stillFramesToSilence = 10;

/// A stir tool's sound starts at the next move inside its box. One tool leaves this to the next.
struct SoundArming {
    bool armed = true;
};

class Stirring : public Actor {
public:
    Stirring(BowlStep& step, const StirTool& stir, Done done)
        : Actor(step.stage()), step_(step), stir_(stir), done_(std::move(done)), lastPointer_(stage().pointer()) {
        stage().top().on(events::Move, this, &Stirring::movefun);
        if (stir.releaseStopsSound)
            stage().top().on(events::Up, this, &Stirring::itemfuns2);
        if (stir.soundRule == StirSound::motor)
            step.on(events::EnterFrame, this, &Stirring::checkMovement);
    }

private:
    /// Each move with the tool in hand.
    void movefun() {
        Clip& stirred = step_.part(stir_.advances);
        step_.dummy_mc->toFront();
        if (stir_.box.contains(step_.pointer())) {
            if (stir_.front)
                step_.part(stir_.front).toFront();
            if (step_.part(stir_.area).overlaps(step_.part(stir_.contact)))
                touch(stirred);
            startSound();
        } else {
            silence();
        }
        if (stirred.currentFrame() >= stir_.stopFrame)
            end(stirred);
    }

    void touch(Clip& stirred) {
        // A clip that runs on by itself may have reached the stop frame already.
        if (++mixCnt_ < stir_.movesPerFrame || stirred.currentFrame() >= stir_.stopFrame)
            return;
        mixCnt_ = 0;
        if (stir_.follower)
            step_.part(stir_.follower).gotoAndStop(stirred.currentFrame());
        stirred.nextFrame();
    }

    void startSound() {
        if (!std::exchange(step_.lasting<SoundArming>().armed, false))
            return;
        if (stir_.soundRule == StirSound::perEntry)
            step_.root().stopCommon();
        step_.holdSound(stir_.sound);
        if (stir_.soundRule == StirSound::motor) {
            cancel(soundcontinue_);
            soundcontinue_ = after(motorRestartMilliseconds, [this] { step_.lasting<SoundArming>().armed = true; });
        }
    }

    void silence() {
        step_.lasting<SoundArming>().armed = true;
        step_.root().stopCommon();
    }

    /// A release, which leaves the tool in hand.
    void itemfuns2() { step_.root().stopCommon(); }

    /// Each display frame: the motor stops when the pointer rests.
    void checkMovement() {
        const Point pointer = stage().pointer();
        stillFrames_ = std::exchange(lastPointer_, pointer) == pointer ? stillFrames_ + 1 : 0;
        if (stillFrames_ >= stillFramesToSilence)
            silence();
    }

    void end(Clip& stirred) {
        stage().top().off(events::Move, this);
        stage().top().off(events::Up, this);
        step_.off(events::EnterFrame, this);
        if (stir_.soundRule == StirSound::motor) {
            cancel(soundcontinue_);
            step_.lasting<SoundArming>().armed = true;
        }
        stage().stopDrag();
        if (stir_.tool)
            step_.dummy_mc->visible = false;
        step_.hideHand();
        step_.hideHint();
        step_.root().clip().buttonMode = false;
        step_.root().stopCommon();

        const Turn* turn = step_.turn();
        stirred.gotoAndStop(stir_.stopFrame + 1);
        if (stir_.endsTurn && step_.turn() == turn)
            step_.endSegment();
        done_();
    }

    BowlStep& step_;
    const StirTool& stir_;
    Done done_;
    /// The delay after which the motor may sound again.
    TimerId soundcontinue_ = TimerId::None;
    /// Touching moves since the last frame.
    int mixCnt_ = 0;
    Point lastPointer_;
    int stillFrames_ = 0;
};

} // namespace

void StirTool::run(BowlStep& step, Done done) const {
    if (tool)
        step.style().press.proxy = Proxy{.clip = tool, .item = hidden};
    step.turn()->pickUp(false);
    // The box lies above the vessel, so the glove must not reach down out of it.
    if (const auto& hand = step.style().press.hand)
        step.pointAt(step.locate(*hand));
    if (toolFrame != 0)
        step.dummy_mc->gotoAndStop(toolFrame);
    if (front) {
        step.part(front).visible = true;
        step.part(front).toFront();
    }
    step.showHint(hint);
    step.keep<Stirring>(*this, std::move(done));
}

} // namespace tw::kit
