// The two steps in which the mixer gives out, is mended with a spare, and leaves a spill to wipe up.
#include "recipes/cake/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::cake {

using namespace kit;

namespace {

// Both steps use the same numbers for the mixer, the spare and the sponge, so that they can share
// the ending below.
constexpr int mixerItem = 4;
constexpr int spareItem = 5;
constexpr int spongeItem = 6;
// The frames of item 4. Reaching the broken one sets gap11 through mixerCues, and until then a
// click on the spare does nothing.
enum MixerLook { working = 1, broken = 2 };

/// How one of the two steps ends, from the mixer's first offer on.
struct Mishap {
    // Where the mixer slides back to after it has broken.
    Point mixerPlace;
    /// Of the first mix; the second differs only in its stop frame.
    Hold hold;
    // Must lie beyond the first hold's stop frame, as 114 does after 91.
    int secondStop = 0;
    int framesOn = 1;
    Spot spare;
    Point spongePlace;
    Spot spill;
};

/// The spare can be taken while the mixer is still on its way back; the hand then stays with the spare's target.
Beat mend(const Mishap& mishap) {
    // The mixer breaks before it travels, so the spare can already be clicked during the slide.
    // The last beat therefore points at the spare only if that is still on its first frame.
    const Beat comeBack = sequence({
        tell(mixerItem, to(broken)),
        showAt(mixerItem, {120, -80}),
        slide(mixerItem, mishap.mixerPlace, 1),
        tell("item4.shadow4", shown),
        when(onFrame(1, "spare"), pointTo(mishap.spare)),
    });
    // The spare, item 5, is carried onto the mixer, item 4; on landing the mixer looks whole again
    // and the spare disappears into it.
    const CarryOver fit{.hand = {0, -150, mixerItem},
                        .piece = spareItem,
                        .dropTargets = {mixerItem},
                        .then = sequence({tell(mixerItem, to(working)), tell(spareItem, hidden)})};
    // Both parts run side by side: one brings the mixer back, the other waits for drgfun, which
    // the spare raises on its second frame.
    return together({comeBack, sequence({waitFor(drgfun), fit})});
}

// Holds are copied from the one in the row, so both mixes share hint and sound. After the first,
// playNext lets the bowl run on to its next stop: in brokenBeater from 91 to 97, in flatBattery
// from 73 to 77. The second mix then ends at 114 or 97.
Beat mixMendAndWipe(const Mishap& mishap) {
    Hold first = mishap.hold;
    first.then = tell("vessel", playNext);
    Hold second = mishap.hold;
    second.stopFrame = mishap.secondStop;
    // The spill, bowl.mm, is both what is rubbed and what shows the progress.
    const RubTool wiping{.hint = wipe,
                         .threshold = 25,
                         .target = "bowl.mm",
                         .contact = "piece.hit",
                         .companion = {},
                         .progress = "bowl.mm",
                         .progressStays = true,
                         .movesPerFrame = 3,
                         .hearsAllMoves = true,
                         .hidesShadow = true,
                         .keepsHand = true};
    // The first use leaves the mixer where it is and its shadow off, because mend brings it back
    // itself and shows the shadow after the slide. The second use returns it in its working look,
    // after which it gives way to the sponge.
    return sequence({
        use(mixerItem, mixer(first, mishap.framesOn))
            .noReturn()
            .with(&Style::back, &Style::Return::shadowAfterUse, false),
        mend(mishap),
        use(mixerItem, mixer(second, mishap.framesOn)).with(&Style::back, &Style::Return::usedFrame, working),
        tell(mixerItem, hidden),
        batchChange({mixerItem}, {slide(spongeItem, mishap.spongePlace)}),
        use(spongeItem, wiping).hand(mishap.spill),
    });
}

CueRow mixerCues() {
    return {"item4", {{broken, set(gap11)}}};
}

} // namespace

BowlTable brokenBeater() {
    // Used twice: item 4 first slides in here, and comes back here when broken.
    constexpr Point mixerPlace{1017, 600};
    const TapToPour tin{.sound = "bottleopen", .animated = "item.it", .soundsOnce = true};
    BowlTable table{.style = recipeStyle()};
    // Item 3 sends the bowl straight to frame 43, which stops it and raises hhh; the tap on
    // bowl.bnn answers that hook. The spare's first frame heeds a click only while gap11 is set,
    // and its second raises the drgfun that mend waits for.
    table.cues = {{"bowl", {{43, stop, hhh}, {57, "click"}, {97, stop}}},
                  {"bowl.mm", {{3, "cleaningTable"}, {23, stopSound}}},
                  {"spare", {{1, onClick("yyy", ifSet(gap11, to(2)))}, {2, drgfun, ownChild("pin", hidden)}}},
                  mixerCues()};
    table.script = {
        slide("bowl", {607, 587}),
        slide(1, {341, 583}),
        use(1, tin).with(&Style::offer, &Style::Offer::hand, Spot{-56, -150, "item"}),
        nextItem(1, {840, 600}),
        use(2, tin).with(&Style::offer, &Style::Offer::hand, Spot{76, -150, "item"}),
        nextItem(2, {992, 596}),
        use(3, DropIn{.vesselStart = to(43)}).noReturn().on(hhh, vesselTap("bowl.bnn", {0, -380}, "objpick")),
        nextItem(3, mixerPlace),
        mixMendAndWipe({.mixerPlace = mixerPlace,
                        .hold = {.hint = holdMixer, .sound = "mixer", .stopFrame = 91},
                        .secondStop = 114,
                        .spare = fixedAt(1030, 195),
                        .spongePlace = {160, 628},
                        .spill = fixedAt(418, 560)}),
    };
    return table;
}

BowlTable flatBattery() {
    constexpr Point mixerPlace{1140, 590};
    BowlTable table{.style = recipeStyle()};
    // Frame 28 raises funf, which item 2 answers with a tap on bowl.mmp. The stops at 43 and 50 go
    // with item 3, which pours more than once.
    table.cues = {{"bowl", {{28, stop, funf}, {{43, 50}, stop, itemfun1}, {77, stop}}},
                  {"bowl.mm", {{3, "cleaningTable"}, {23, stopSound}}},
                  {"spare",
                   {{1, onClick("mmK1", ifSet(gap11, {ownChild("mmK1", hidden), to(2)}))},
                    {2, drgfun, ownChild("pink", hidden)}}},
                  mixerCues()};
    // No slide brings the mixer in after item 3, so mixerPlace first counts when the broken mixer
    // comes back.
    table.script = {
        slide("bowl", {605, 615}),
        slide(1, {337, 623}),
        use(1, TapToPour{.sound = "bottleopen"}).with(&Style::offer, &Style::Offer::hand, Spot{-70, -150, "item"}),
        nextItem(1, {835, 615}),
        use(2, TapToPour{}).on(funf, vesselTap("bowl.mmp", {0, -250}, "click")),
        nextItem(2, {945, 610}),
        use(3, TapToPour{.poursAgain = true, .hint = tapAgain}),
        batchChange({3}, {}),
        mixMendAndWipe({.mixerPlace = mixerPlace,
                        .hold = {.hint = holdCreamMixer, .sound = "stir4", .stopFrame = 73},
                        .secondStop = 97,
                        .framesOn = 2,
                        .spare = fixedAt(725, 185),
                        .spongePlace = {270, 628},
                        .spill = fixedAt(433, 550)}),
    };
    return table;
}

} // namespace tw::cake
