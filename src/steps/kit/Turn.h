#pragma once

#include "steps/kit/BowlStep.h"
#include "steps/kit/Use.h"

#include <span>

namespace tw::kit {

/// The digits after "item" in a node's name, if that is its name.
std::optional<int> itemNumber(const Node& node);

/// A `Use` under way: offer, press, drop test, miss return, the item's action and the item return.
class Turn : public Actor {
public:
    Turn(BowlStep& step, std::span<const Use> choices, std::optional<Spot> hand, Done done);

    void begin();

    Clip& item() const { return *item_; }
    const std::vector<Answer>& answers() const { return use_->answers_; }
    /// From the start of the item's action to the end of its segment.
    bool inAction() const { return state_ == State::inAction; }

    /// Puts the hint hand over the item, if it is on offer.
    void pointAtOffer();
    /// Takes up the item or its proxy, with sound, hint hand and drag. For actions that start at the press.
    void pickUp(bool hidesShadow = true);
    /// Waits for another press on the item, which starts its action again.
    void armAgain();
    /// The same, showing the hint hand over it.
    void askAgain();
    /// Sends the piece in hand back to where it was picked up, and offers the item again.
    void dragfun();
    /// Ends the turn, with the item return if the item has one.
    void putBack();

private:
    enum class State { entering, offered, inHand, missed, inAction, returning };

    void select(const Use& use);
    /// The offer: arms the choices, and marks the item by pulse and hand.
    void startfun();
    void armChoices();
    /// The press on an item.
    void itemfun1(const Use& use);
    void open();
    void act();
    /// A missed piece is back in its place.
    void repeatfun(const Use& missed, Clip& piece);
    /// The turn is over, and the script goes on.
    void repeatfun1();
    void showShadow(bool shown);

    BowlStep& step_;
    std::span<const Use> choices_;
    std::optional<Spot> hand_;
    Done done_;
    State state_ = State::entering;
    const Use* use_ = nullptr;
    /// The choices that are on their way back from a miss.
    std::set<const Use*> flying_;
    Ref<Clip> item_;
    Point pickUpPoint_;
    Pulse pulse_{stage()};
};

} // namespace tw::kit
