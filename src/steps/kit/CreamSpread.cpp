/*
 * Puts the tool on the pointer and lets its moves over the cake rub holes into the bare top until
 * all six hot spots have been touched. `run` prepares the holder, tool and meter, then hands over
 * to a Spreading actor, which closes the segment and calls `done` itself. The step keeps that
 * actor, whose callbacks use it long after `run` has returned. The actor refers to the beat's
 * settings without copying them, which relies on the step keeping each beat that it has run.
 */
#include "steps/kit/CreamSpread.h"

#include "steps/kit/BowlStep.h"

#include <bitset>

namespace tw::kit {
namespace {

constexpr std::size_t hotSpots = 6;
/// The tool trails the finger, so that the child sees the cream appear.
constexpr Point toolOffset{100, 30};
constexpr double fadeSeconds = 0.5;
constexpr int emptyHolderFrame = 2;

class Spreading : public Actor {
public:
    Spreading(BowlStep& step, const CreamSpread& spread, Done done)
        : Actor(step.stage()), step_(step), spread_(spread), done_(std::move(done)), cake_(step.vessel()),
          tool_(*step.dummy_mc) {}

    /// Lays the erase mask on the bare top, and lets moves count.
    void eatFun() {
        // The node gets the same mask object that startDrawing erases from, so later holes need no
        // new assignment.
        cake_.child("ercake").eraseMask = mask_;
        tool_.takesInput = false;
        if (spread_.startDelay > 0)
            step_.root().clip().buttonMode = true;
        cake_.on(events::Move, this, &Spreading::startDrawing);
    }

private:
    /// Each move over the cake.
    void startDrawing() {
        // With the pointer at (400, 300) the tool stands at (500, 330). The hole opens at the
        // pointer, while the hot spots are tested against the tool's `hit`.
        tool_.moveTo(step_.pointer() + toolOffset);
        stage().startDrag(tool_, false);
        mask_->erase(stage().pointer(), spread_.radius);
        if (spread_.meter)
            step_.part(spread_.meter).visible = true;
        for (std::size_t spot = 0; spot < hotSpots; ++spot) {
            if (cake_.child("h" + std::to_string(spot + 1)).overlaps(tool_.child("hit")))
                touch(spot);
        }
        if (touched_.all())
            end();
    }

    void touch(std::size_t spot) {
        // Read before the bit is set, or no touch would ever count as new. The meter moves once
        // for each new spot, so three spots take it from frame 1 to frame 4.
        const bool isNew = !touched_[spot];
        touched_.set(spot);
        if (isNew || spread_.soundsOnEveryTouch) {
            step_.root().stopCommon();
            step_.holdSound("creamapply");
        }
        if (isNew && spread_.meter)
            step_.part(spread_.meter).clip("mc").nextFrame();
    }

    void end() {
        // All the bits stay set, so a further move would run this ending a second time.
        cake_.off(events::Move, this);
        clearBareTop();
        stage().stopDrag();
        tool_.takesInput = true;
        tool_.visible = false;
        tool_.gotoAndStop(spread_.doneFrame);
        if (spread_.meter)
            step_.part(spread_.meter).visible = false;
        if (spread_.endsSound)
            step_.root().stopCommon();
        step_.root().clip().buttonMode = false;
        step_.hideHand();
        // Closes this segment before `done_`, which may start the next one; the other way round,
        // that one would be stopped.
        step_.endSegment();
        done_();
    }

    /// The holes stay while it fades, or the cream that was spread would vanish for a moment.
    void clearBareTop() {
        Node& bareTop = cake_.child("ercake");
        const auto gone = [&bareTop] {
            bareTop.alpha = 0;
            bareTop.eraseMask.reset();
        };
        if (cake_.currentFrame() == 1)
            gone();
        else
            tween(bareTop, fadeSeconds, {.alpha = 0}, gone);
    }

    BowlStep& step_;
    const CreamSpread& spread_;
    Done done_;
    Clip& cake_;
    Clip& tool_;
    std::shared_ptr<EraseMask> mask_ = std::make_shared<EraseMask>();
    std::bitset<hotSpots> touched_;
};

} // namespace

void CreamSpread::run(BowlStep& step, Done done) const {
    if (holder) {
        // Changes only the style in force; restoreStyle brings back the table's value.
        step.style().back.item = false;
        step.playSound(step.style().press.sound);
        step.part(holder).gotoAndStop(emptyHolderFrame);
    }
    step.part(tool).gotoAndStop(toolFrame);
    step.carry(step.part(tool));
    if (meter)
        step.part(meter).clip("mc").gotoAndStop(1);
    step.showHint(hint);
    step.pointTo(hand);

    // Has to follow the carry above, because the actor takes its tool from `dummy_mc` when it is
    // made.
    Spreading& spreading = step.keep<Spreading>(*this, std::move(done));
    if (startDelay > 0)
        spreading.after(startDelay, [&spreading] { spreading.eatFun(); });
    else
        spreading.eatFun();
}

} // namespace tw::kit
