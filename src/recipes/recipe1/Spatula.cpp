// The steps in which the spatula `knife` is dipped into a bowl, carried to a cake and held down there to spread.
#include "recipes/recipe1/Snowfall.h"
#include "recipes/recipe1/Tables.h"
#include "steps/cues/HintAnimation.h"
#include "steps/kit/Turn.h"

namespace tw::recipe1 {
namespace {

using namespace kit;

constexpr int emptyFrame = 2;
constexpr int loadedFrame = 3;
constexpr int spreadFrame = 48;

Beat showPointer(bool shown) {
    return code([shown](BowlStep& step) { step.stage().cursorVisible = shown; });
}

/// Marks where the spatula is wanted, until the beat is over.
Beat wantedAt(const Part& dish, Beat until) {
    const auto glow = [dish](std::optional<Glow> look) {
        return code([=](BowlStep& step) { step.part(dish).glow = look; });
    };
    return sequence({glow(cyanGlow), arrowOver(dish), std::move(until), glow({}), noArrow()});
}

/// The spatula takes the place of the pointer, and needs no other press from then on.
Beat takeSpatula() {
    const auto pickUp = [](BowlStep& step) { step.turn()->pickUp(); };
    const Beat taken = atPress(sequence({code(pickUp), showPointer(false), endTurn()}));
    return sequence(
        {spotlight("knife_shadow"), use("knife", taken).with(&Style::press, &Style::Press::shadow, "knife_shadow")});
}

/// Over at the first move that brings the blade to the bowl.
void objtakefun(BowlStep& step, Done done) {
    constexpr std::string_view listener = "objtakefun";
    Clip& knife = step.clip("knife");
    knife.gotoAndStop(emptyFrame);
    step.carry(knife);
    step.stage().top().on(events::Move, &step, listener, [=, &step, &knife] {
        if (!step.child("bowl").overlaps(knife.child("hit")))
            return;
        step.stage().top().off(events::Move, &step, listener);
        done();
    });
}

/// Dips the spatula, waits for its release over the cake, and spreads. `hint` is the animation of `hint_mc`.
Beat cream(const Part& cake, const Part& hint) {
    const auto replayHint = [hint](BowlStep& step) { HintAnimation::replay(step.part(hint), step.root()); };
    return sequence({
        wantedAt("bowl", code(objtakefun)),
        sound("AddSnd"),
        tell("knife", hidden),
        tell("bowl", playFrom(2)),
        waitFor(knifedragfun),
        tell("bowl", to(1)),
        wantedAt(cake, CarryOver{.into = cake, .look = to(loadedFrame), .then = DropIn{}}),
        tell("vessel", raised),
        showPointer(true),
        tell("hint_mc", shown),
        code(replayHint),
        Hold{.sound = "creamapply", .stopFrame = spreadFrame},
        waitFor(tweenfun),
        tell("hint_mc", hidden),
    });
}

BowlTable spatulaTable() {
    BowlTable table{.style = recipeStyle()};
    table.style.drop.targets = {"vessel"};
    table.style.drop.contact = "piece.hit";
    table.style.drop.vesselStart = stepOn();
    table.style.hold.endsSound = true;
    table.setUp = {tell("hint_mc", hidden)};
    return table;
}

} // namespace

/// Whipped cream on both layers.
BowlTable creamLayers() {
    BowlTable table = spatulaTable();
    table.style.endsWithNextButton = true;
    for (const char* cake : {"cake1", "cake2"})
        table.cues.push_back({cake, {{spreadFrame - 1, stopHeld}, {spreadFrame, stop, stopHeld, tweenfun}}});
    table.script = {onlyIfInstalled(), takeSpatula(), cream("cake1", "hint_mc.hi"), cream("cake2", "hint_mc.hi")};
    return table;
}

/// Frosting on the stacked cake, and then the coconut snow.
BowlTable frostAndSnow() {
    BowlTable table = spatulaTable();
    table.style.advanceDelay = 1500;
    table.cues.push_back({"cake", {{spreadFrame, stop, tweenfun}}});
    table.script = {
        onlyIfInstalled(),    takeSpatula(),           cream("cake", "hint_mc"),
        tell("bowl", hidden), tell("shadow1", hidden), Snowfall{},
    };
    return table;
}

} // namespace tw::recipe1
