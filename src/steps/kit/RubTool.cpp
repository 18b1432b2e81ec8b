/*
 * Turns pointer moves with a picked-up tool into frames of a progress clip, and ends the rub at
 * the threshold frame. run() picks the tool up and keeps a Rubbing actor, which counts moves until
 * end() takes its listener off and calls `done`. The piece has to be in hand before the actor is
 * made, since the constructor may listen to `dummy_mc`.
 */
#include "steps/kit/RubTool.h"

#include "steps/kit/Turn.h"

namespace tw::kit {
namespace {

class Rubbing : public Actor {
public:
    Rubbing(BowlStep& step, const RubTool& rub, Done done)
        : Actor(step.stage()), step_(step), rub_(rub), done_(std::move(done)),
          heard_(rub.hearsAllMoves ? stage().top() : *step.dummy_mc) {
        resetProgress();
        heard_.on(events::Move, this, &Rubbing::itemmovefuns);
    }

private:
    void resetProgress() {
        if (rub_.progressStays)
            return;
        Clip& progress = step_.part(rub_.progress);
        progress.visible = false;
        progress.gotoAndStop(1);
    }

    /// Each move with the tool in hand.
    void itemmovefuns() {
        // Moves off the target are not counted, but do not clear the count either. With 3 moves
        // per frame and a threshold of 10, a progress clip set back to frame 1 needs 9 steps, so
        // 27 moves.
        if (!step_.part(rub_.target).overlaps(step_.part(rub_.contact)) || ++movecnt1_ < rub_.movesPerFrame)
            return;
        movecnt1_ = 0;
        step_.face(step_.style().faces.rubbing);
        Clip& progress = step_.part(rub_.progress);
        progress.visible = true;
        progress.nextFrame();
        if (rub_.companion)
            step_.part(rub_.companion).nextFrame();
        if (progress.currentFrame() >= rub_.threshold)
            end();
    }

    void end() {
        heard_.off(events::Move, this);
        stage().stopDrag();
        step_.face(step_.style().faces.neutral);
        resetProgress();
        step_.hideHand();
        step_.hideHint();
        if (rub_.jumpFrame != 0) {
            step_.dummy_mc->visible = false;
            step_.part(rub_.companion).gotoAndStop(rub_.jumpFrame);
        } else {
            flyBack();
        }
        done_();
    }

    void flyBack() {
        if (rub_.companion)
            step_.part(rub_.companion).gotoAndStop(1);
        // This is a reference into the step's own style, so what is set here stays set after the
        // rub.
        Style::Return& back = step_.style().back;
        back.item = true;
        back.from.reset();
        back.usedFrame = 0;
        step_.endSegment();
    }

    BowlStep& step_;
    const RubTool& rub_;
    Done done_;
    Clip& heard_;
    /// Moves over the target since the last frame.
    int movecnt1_ = 0;
};

} // namespace

void RubTool::run(BowlStep& step, Done done) const {
    step.turn()->pickUp(hidesShadow);
    if (!keepsHand)
        step.hideHand();
    step.showHint(hint, replaysHint);
    step.keep<Rubbing>(*this, std::move(done));
}

} // namespace tw::kit
