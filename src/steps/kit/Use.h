#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Style.h"

namespace tw::kit {

/// An item's turn, from its offer until it is back in its place: `use(3, TiltPour{}).bottle()`.
///
/// The action starts at the good drop (a tool's or a tap item's at the press), and the turn goes on until a cue clip
/// calls `tweenfun`. The methods say how this item differs from the step's style.
class Use {
public:
    Use(Part item, Beat action) : item_(std::move(item)), action_(std::move(action)) {}

    /// Any option: `.with(&Style::itemsEnter, true)`, `.with(&Style::pour, &Style::Pour::turnAngle, -40)`.
    template <class Option>
    Use& with(Option Style::*option, std::type_identity_t<Option> value) {
        return change([option, value](Style& style) { style.*option = value; });
    }
    template <class Phase, class Option>
    Use& with(Phase Style::*phase, Option Phase::*option, std::type_identity_t<Option> value) {
        return change([phase, option, value](Style& style) { style.*phase.*option = value; });
    }

    /// Opens as it is picked up, and closes again after a miss and after use.
    Use& bottle();
    /// The first press opens it and the second picks it up.
    Use& twoPressBottle() { return with(&Style::press, &Style::Press::opensFirst, true); }
    /// Stays in its place while a proxy is dragged, and so has no miss return and no item return.
    Use& proxy(Proxy proxy = {});
    Use& into(Part vessel) { return with(&Style::drop, &Style::Drop::vessel, std::move(vessel)); }
    Use& hand(Spot atPress) { return with(&Style::press, &Style::Press::hand, std::move(atPress)); }
    /// Where it waits to be tilted or shaken.
    Use& park(const Spot& spot) {
        return with(&Style::pour, &Style::Pour::tiltPark, spot).with(&Style::pour, &Style::Pour::shakePark, spot);
    }
    Use& silent() { return with(&Style::press, &Style::Press::sound, ""); }
    Use& noReturn() { return with(&Style::back, &Style::Return::item, false); }
    Use& noMissReturn() { return with(&Style::drop, &Style::Drop::missReturn, false); }
    /// The mascot's frame at the drop.
    Use& face(int frame);

    /// Answers a hook during this turn: `.on(mixCallFun, Hold{...})`.
    Use& on(Hook hook, Beat beat);
    /// Extras, which the turn does not wait for: at each press, at the good drop, and when a missed item has landed.
    Use& whenPressed(Beat beat) { return pressed_ = std::move(beat), *this; }
    Use& whenDropped(Beat beat) { return dropped_ = std::move(beat), *this; }
    Use& whenMissed(Beat beat) { return missed_ = std::move(beat), *this; }

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const;

private:
    friend class Turn;

    Use& change(std::function<void(Style&)> change);

    Part item_;
    Beat action_;
    std::vector<std::function<void(Style&)>> changes_;
    std::vector<Answer> answers_;
    Beat pressed_;
    Beat dropped_;
    Beat missed_;
};

inline Use use(Part item, Beat action) {
    return {std::move(item), std::move(action)};
}

/// Offers several items at once, but for those that are hidden. The one that is used is the choice.
struct OneOf {
    std::vector<Use> choices{};
    /// The hint hand at the offer; without it, as for the first choice.
    std::optional<Spot> hand{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const;
};

} // namespace tw::kit
