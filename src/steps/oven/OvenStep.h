#pragma once

#include "steps/Countdown.h"
#include "steps/Step.h"
#include "steps/oven/OvenClip.h"

namespace tw {

/// Where the hint hand points in an oven step.
struct OvenHands {
    // On the stage.
    Point button{};
    Point place{1036, 483};
    // From the oven's origin.
    Point openDoor{};
    Point firstDoor{50, -100};
    Point bakedDoor{50, -30};
    Point cavity{-10, -100};
    Point bakedTray{-10, -100};
    // From the tray's origin.
    Point tray{0, -200};
};

/// One recipe's oven step.
struct OvenRow {
    std::string scene;
    /// The frame scripts of the oven clip `ovan`.
    std::vector<Cue> cues{};
    OvenHands hands{};
    /// Of the oven's fly-in and the tray's zoom-in.
    double entranceSeconds = 1;
    bool blocksEntrance = true;
    /// Played when a tray is picked up, and when the baked one is set down.
    std::string pickSound{};
    std::string setDownSound{};
    /// What the baked tray's scale gains in hand.
    double growth = 0.3;
    /// The oven's frame at the end of the countdown; 0 leaves it alone.
    int frameWhenBaked = 0;
    /// The door stays open, and the step advances from the baked tray's landing instead of `finalfun`.
    bool endsAtLanding = false;
    double advanceDelay = 800;
};

/// The player puts the tray into the oven, bakes it through a countdown, and takes it out. The oven clip answers the
/// taps on door and button; the step runs the entrance, the two drags, the countdown and the hint hand.
///
/// Ovens that play differently override the virtual members, or answer a hook in their own way.
class OvenStep : public Step {
public:
    OvenStep(const StepContext& context, OvenRow row);

protected:
    /// Flies the oven in, and runs `presentTray`.
    void start() override;
    /// Ends the entrance: the hand at the door, the tray zooming in.
    void presentTray();
    /// Offers the tray `item1`.
    void startfun();
    virtual void countdownEnded();
    /// The baked tray has hidden, and `item3` shows in its stead.
    virtual void bakedTrayLanded();

    void pointAtOven(Point offset) { pointAt(oven().position() + offset); }

    const OvenRow& row() const { return row_; }
    Clip& oven() const { return clip("ovan"); }
    Clip& tray() const { return clip("item1"); }
    Countdown& countdown() { return countdown_; }

private:
    /// The frames of recipe 8's mascot.
    enum class Face { Neutral = 1, Waiting = 2, Eager = 3, Baking = 6, Proud = 9 };

    /// Flies the oven in.
    void twenf();
    void pickUpTray();
    void trayLanded();
    void returnTray(Point home);
    /// Blocks the oven and starts the countdown.
    void timerfun();
    /// Offers the oven's baked tray `item2`.
    void startfun1();
    void pickUpBakedTray(Node& bakedTray);
    void showFace(Face face);

    OvenRow row_;
    Countdown countdown_;
};

} // namespace tw
