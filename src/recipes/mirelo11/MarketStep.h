#pragma once

#include "steps/shopping/ShoppingStep.h"

namespace tw::mirelo11 {

/// The carrot cake's shop and, on the scene's frame 2, the garden `dragbg`. There the player taps five moles as they
/// pop up, and then digs up three carrots and carries each to the basket.
class MarketStep : public ShoppingStep {
public:
    explicit MarketStep(const StepContext& context);

private:
    void listDone() override;
    void offerNext(Callback answer);
    void enterGarden();
    /// The garden's child `item<number>`: moles 1 to 3, carrots 4 to 6.
    Clip& gardenItem(int number) const;

    /// Arms the moles.
    void commanDrag();
    /// Pops a mole up, unless it is out already.
    void viewfun();
    /// A press on a mole.
    void mmitemfun1(Clip& mole);
    void endPopping();

    /// Offers the spade for the next carrot.
    void netfunction();
    void awaitSwipe();
    /// Puts the carrot that has been dug up on the finger.
    void autommitemfun1();
    void carrotInBasket();
    /// Drags the piece until it is released over the target.
    void carry(Clip& piece, Clip& target, Callback landed);
    void pointAbove(const Node& node);

    /// The order of the moles; the first is the next to pop.
    std::vector<int> genarr_;
    /// The popping interval.
    TimerId sid_ = TimerId::None;
    /// The number of the garden item that is being dug up.
    int orderstr_ = 1;
};

} // namespace tw::mirelo11
