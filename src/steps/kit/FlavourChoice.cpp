/*
 * Lets the player pick and fill flavours in a loop until they press `next_bt`. Control goes from
 * offer() to choose() to filled(), where a timer leads back to offer(). Both presses that end a
 * phase go through endPhase(), which disarms all the buttons before anything new starts. The step
 * keeps the actor, which holds a reference to its FlavourChoice, so that object must outlive it.
 */
#include "steps/kit/FlavourChoice.h"

#include "stage/Transitions.h"
#include "steps/kit/BowlStep.h"
#include "steps/kit/Moves.h"

namespace tw::kit {
namespace {

constexpr double pauseMilliseconds = 500;
constexpr int markedFrame = 2;

class Choosing : public Actor {
public:
    Choosing(BowlStep& step, const FlavourChoice& choice, Done done)
        : Actor(step.stage()), step_(step), choice_(choice), done_(std::move(done)), panel_(step.clip("panel")),
          next_(step.clip("next_bt")) {}

    void offer() {
        step_.face(step_.style().faces.neutral);
        for (const int number : made_)
            button(number).gotoAndStop(markedFrame);
        slidePanel(choice_.panelShown);
        for (int number = 1; number <= count(); ++number)
            step_.armPress(button(number), [this, number] { choose(number); });
    }

private:
    int count() const { return static_cast<int>(choice_.flavours.size()); }
    Clip& button(int number) const { return panel_.clip("c" + std::to_string(number)); }
    void slidePanel(Point to) { tween(panel_, slideSeconds, towards(to)); }

    /// Whichever press comes first ends the phase.
    void endPhase() {
        step_.playSound("click");
        // Without this, a press on `next_bt` during the pause after a fill would still be followed
        // by the panel sliding in.
        cancel(comingOffer_);
        next_.visible = false;
        step_.disarmPress(next_);
        for (int number = 1; number <= count(); ++number)
            step_.disarmPress(button(number));
    }

    void choose(int number) {
        endPhase();
        const Flavour& flavour = choice_.flavours[static_cast<std::size_t>(number - 1)];
        made_.insert(number);
        step_.root().state().emoji1 = number;
        step_.vessel().gotoAndStop(flavour.vesselFrame);
        slidePanel(choice_.panelAway);
        // The pause is as long as the panel's slide of 0.5 seconds, so the fill starts at about
        // the time the panel has gone.
        after(pauseMilliseconds, [this, &flavour] { step_.run(flavour.fill, [this] { filled(); }); });
    }

    void filled() {
        step_.face(step_.style().faces.neutral);
        next_.visible = true;
        step_.armPress(next_, [this] {
            endPhase();
            done_();
        });
        comingOffer_ = after(pauseMilliseconds, [this] { offer(); });
    }

    BowlStep& step_;
    const FlavourChoice& choice_;
    Done done_;
    Clip& panel_;
    Clip& next_;
    std::set<int> made_;
    TimerId comingOffer_ = TimerId::None;
};

} // namespace

void FlavourChoice::run(BowlStep& step, Done done) const {
    step.keep<Choosing>(*this, std::move(done)).offer();
}

Verb::Needs FlavourChoice::needs() const {
    Verb::Needs all;
    // The pick is not known beforehand, so the needs of every flavour's fill are gathered.
    for (const Flavour& flavour : flavours)
        all.add(flavour.fill.needs());
    return all;
}

} // namespace tw::kit
