#pragma once

#include "steps/Step.h"

namespace tw::mirelo11 {

/// The garden's carrots `item4` to `item6`. The spade `objjj` is carried to each in turn, three swipes dig it up, and
/// it is carried to the basket `buget`.
class CarrotBed {
public:
    explicit CarrotBed(Step& step) : step_(step) {}

    void begin(Callback onHarvested);

private:
    Clip& carrot() const;
    /// Offers the spade for the next carrot.
    void netfunction();
    void awaitSwipe();
    /// Puts the carrot that has been dug up on the finger.
    void autommitemfun1();
    void carrotInBasket();
    /// The garden has a hint hand of its own, which stands over the target meanwhile.
    void carry(Clip& piece, Clip& target, Callback onLanding);
    void pointAbove(const Node& node);

    static constexpr int firstCarrot = 4;
    static constexpr int lastCarrot = 6;

    Step& step_;
    Callback onHarvested_;
    /// The number of the garden item that is being dug up.
    int orderstr_ = firstCarrot;
};

} // namespace tw::mirelo11
