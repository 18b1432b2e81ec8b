#pragma once

#include "stage/Colour.h"
#include "steps/Pulse.h"
#include "steps/Step.h"
#include "steps/kit/Places.h"

#include <optional>

namespace tw::kit {

/// A clip that is dragged in place of the pressed item, which stays where it is.
struct Proxy {
    Part clip = "obj";
    /// Done by the proxy as it is picked up, such as `to(2)`.
    Verb look{};
    /// Done by the pressed item: as a rule its frames count the pieces taken.
    Verb item = cue::stepOn();
    bool hidesShadow = false;
};

/// The frames of the mascot `smile_mc`. 0 leaves the face as it is, and a recipe without a mascot gives none.
struct Faces {
    int created = 0;
    /// During a batch change.
    int busy = 0;
    /// After a batch change and after a rub.
    int neutral = 0;
    int tilting = 0;
    int shaking = 0;
    int dropping = 0;
    int rubbing = 0;
    int segmentEnd = 0;
    /// When the item's turn is over, which is after its return.
    int afterItem = 0;
    int done = 0;
};

enum class Batch {
    /// The blocker stays up, and the next item waits, until the last slide has ended.
    plain,
    /// The next item is offered as the change begins, behind the blocker, and again when it has arrived.
    offersTwice,
    /// The blocker hides as the slides start.
    unblocksEarly,
};

/// When the tilt hint goes away. Without an accelerometer only the last of these lets it show.
enum class TiltHint { atTurn, atSegmentEnd, alwaysAtSegmentEnd };

/// A recipe's choices among the kit's options, phase by phase of an item's turn. A step changes what it does
/// differently, and so may a single item.
struct Style {
    /// Where and how the item in turn is shown to the child.
    struct Offer {
        std::optional<Spot> hand = Spot{0, -100, "item"};
        /// Marks the offered item by this glow and a pulse.
        std::optional<Glow> pulse{};
        bool pulsesBothWays = false;
        double pulseScale = Pulse::usualScale;
    };

    /// What a press on the item does, until it is dropped.
    struct Press {
        std::optional<Spot> hand = Spot{0, -100};
        std::string sound = "objpick";
        /// The item's frame while it is in hand; it goes back to frame 1 after a miss. 0 leaves it as it is.
        int heldFrame = 0;
        /// A press on the item's frame 1 only opens it, for good; the next press picks it up.
        bool opensFirst = false;
        std::optional<Proxy> proxy{};
        /// Looked for in the item, then in the step; '#' stands for the item's number. Empty leaves shadows alone.
        std::string shadow = "shadowobj";
        /// The first drop target glows from the press to the release.
        std::optional<Glow> targetGlow{};
    };

    /// Where a release counts, and what a miss does.
    struct Drop {
        Part vessel = "bowl";
        /// A release counts when `contact` overlaps any of these.
        std::vector<Part> targets{"vessel.bowlhit"};
        Part contact = "piece";
        /// Without it a missed piece stays on the pointer.
        bool missReturn = true;
        double missSeconds = 1;
        /// A missed item shows its frame 1 from the release on, not only once it is back.
        bool closesAtMiss = false;
        bool shadowAfterMiss = true;
        /// How the vessel starts the item's segment: `play`, `playNext`, `playFrom(32)`, `to(43)`, `stepOn(2)`.
        Verb vesselStart = cue::play;
    };

    /// Tilting and shaking.
    struct Pour {
        Spot tiltPark{150, -80};
        double turnAngle = -60;
        double turnSeconds = 1;
        bool tiltBack = true;
        /// The hint's frame.
        int tiltHint = 1;
        TiltHint tiltHintGoes = TiltHint::atTurn;
        Spot shakePark{10, -80};
        /// Otherwise the shake hint goes at the first shake.
        bool shakeHintStays = true;
    };

    /// A press that is held for as long as the work goes on.
    struct Hold {
        /// In milliseconds.
        double delay = 100;
        /// Each press stops all effects before it starts the held sound.
        bool restartsSound = false;
        /// Otherwise the held sound plays out after the stop frame.
        bool endsSound = true;
        /// The step's own button mode shows the hand cursor over the pad, instead of the root's.
        bool ownsCursor = false;
    };

    /// After the segment: the item's way back to its place.
    struct Return {
        bool item = true;
        /// Where the returning item shows; without it, it sets out from where it is.
        std::optional<Spot> from = Spot{120, -80};
        /// The returning item's frame; 0 leaves it as it is.
        int usedFrame = 2;
        bool shadowAfterUse = true;
    };

    // The step as a whole. Times are in milliseconds.
    double openingDelay = 500;
    double advanceDelay = 800;
    /// Ends by sliding the page's next button in, instead of advancing.
    bool endsWithNextButton = false;
    HintPlace hints{};
    Faces faces{};
    Batch batch = Batch::plain;
    /// All items start hidden, and one that is hidden when its turn comes slides in from x 1500 to its placed spot.
    bool itemsEnter = false;

    Offer offer{};
    Press press{};
    Drop drop{};
    Pour pour{};
    Hold hold{};
    Return back{};
};

/// The style of recipes 9 to 12. Items slide in one at a time and never come back; the whole vessel takes the drop,
/// and a missed piece stays on the finger.
inline Style oneByOne(int overlayParkingFrame) {
    return {.hints = {.parkingFrame = overlayParkingFrame},
            .itemsEnter = true,
            .drop = {.targets = {"vessel"}, .missReturn = false},
            .pour = {.tiltPark = {50, -80}},
            .back = {.item = false}};
}

} // namespace tw::kit
