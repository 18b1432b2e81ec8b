#pragma once

#include "steps/Step.h"

namespace tw::mirelo11 {

/// The garden's moles `item1` to `item3` pop up at random, until five taps on them have filled the counter `loader1`.
class Moles : public Actor {
public:
    explicit Moles(Step& step);

    void arm();
    /// Starts the popping.
    void begin(Callback onGone);

private:
    Clip& mole(int number) const;
    Clip& counter() const { return step_.clip("dragbg.loader1"); }
    /// Pops a mole up, unless it is out already.
    void viewfun();
    /// A press on a mole.
    void mmitemfun1(Clip& pressed);
    void endPopping();

    Step& step_;
    Callback onGone_;
    /// The order of the moles; the first is the next to pop.
    std::vector<int> genarr_;
    /// The popping interval.
    TimerId sid_ = TimerId::None;
};

} // namespace tw::mirelo11
