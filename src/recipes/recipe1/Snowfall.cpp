/*
 * Drops flakes on a timer, lets the pointer carry a pressed one and moves the meter on when it is
 * let go over the cake. A press sets `held_` and adds the stage's release listener, a drop on the
 * cake clears both, and the drop that fills the meter stops the spawning and calls `done_`.
 */
#include "recipes/recipe1/Snowfall.h"

#include "artwork/Artwork.h"
#include "recipes/recipe1/Tables.h"

namespace tw::recipe1 {
namespace {

constexpr double spawnMilliseconds = 1000;
constexpr double spread = 500;
constexpr double fallenY = 850;
constexpr double fallSeconds = 9;
constexpr int catchesPerHaze = 3;
constexpr double hazeStep = 0.15;
/// The meter's bar, along x.
constexpr double barStep = 98;
constexpr double barFull = -24;

class Snowing : public Actor {
public:
    Snowing(kit::BowlStep& step, kit::Done done)
        : Actor(step.stage()), step_(step), done_(std::move(done)), sky_(step.clip("mc")) {
        // The spread has raised the cake. The flakes fall behind the meter.
        for (const char* name : {"smoke", "mc", "loader_mc"})
            step.child(name).toFront();
        step.child("loader_mc").visible = true;
        step.showHint(catchHint);
        cid_ = every(spawnMilliseconds, [this] { snowfun(); });
    }

private:
    /// Lets one flake fall.
    void snowfun() {
        Clip& flake = sky_.addChild(step_.context().artwork.create(step_.scene() + "/snow"));
        flake.name = "snow";
        flake.moveTo({stageWidth / 2.0 + stage().random().between(-spread, spread), 0});
        tween(flake, fallSeconds, {.y = fallenY});
        flake.buttonMode = true;
        flake.on(events::Down, this, "balclick", [this, &flake] { balclick(flake); });
    }

    /// A press on a flake.
    void balclick(Clip& flake) {
        if (held_)
            return;
        step_.playSound("objpick");
        held_ = flake;
        // Otherwise the fall would go on writing `y` while the pointer carries the flake.
        stage().cancelTweensOf(flake);
        // Counted on the catch, not on the drop: the 3rd, 6th and 9th flakes thicken the haze.
        if (++count1_ % catchesPerHaze == 0)
            step_.child("smoke").alpha += hazeStep;
        step_.carry(flake);
        stage().top().on(events::Up, this, &Snowing::balhit);
    }

    /// Each release with a flake in hand.
    void balhit() {
        // A miss keeps the flake in hand and the listener on, so the next release is tested again.
        if (!held_->overlaps(step_.child("cake")))
            return;
        step_.playSound("objsound");
        stage().stopDrag();
        // Has to go together with `held_`, which `balhit` reads without a check.
        stage().top().off(events::Up, this);
        held_->visible = false;
        held_ = {};
        step_.clip("cake.drift").nextFrame();

        Node& bar = step_.child("loader_mc.mc");
        // From -150 one drop gives -52, and the next is clamped from 46 to -24, which ends the
        // beat.
        bar.x = std::min(bar.x + barStep, barFull);
        if (bar.x < barFull)
            return;
        // Without this the timer would go on adding flakes to the emptied sky.
        cancel(cid_);
        step_.hideHint();
        sky_.removeChildren();
        done_();
    }

    kit::BowlStep& step_;
    kit::Done done_;
    Clip& sky_;
    Ref<Clip> held_;
    /// The flakes caught so far.
    int count1_ = 0;
    /// The spawn interval.
    TimerId cid_ = TimerId::None;
};

} // namespace

void Snowfall::run(kit::BowlStep& step, kit::Done done) const {
    step.keep<Snowing>(std::move(done));
}

} // namespace tw::recipe1
