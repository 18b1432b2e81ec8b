// The rules of recipe 1's own steps, played by pointer and sensors on their real scenes.
#include "platform/desktop/MicrophoneInput.h"
#include "recipes/Recipes.h"
#include "stage/TextField.h"
#include "support/DiskSoundCard.h"
#include "support/RecipeSteps.h"
#include "support/StepBench.h"

#include <functional>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Joins a sound card that plays recordings from disk with a bench that runs one step at a time.
// The bench's root records sounds and advances, which the tests read in place of a running game.
class ChocolateCake : public DiskSoundCardTest, public StepBench {
protected:
    // Steps are opened by class name, so the recipes are registered first. The hint overlay gets
    // its artwork here because some tests look inside it.
    ChocolateCake() {
        registerRecipes(registry);
        artwork.fill(root.hintOverlay(), "overlays/gamepage");
    }

    /// Opens a step and waits until it takes input.
    void open(std::string_view scene) {
        StepBench::open(playing(1, scene).className);
        stage.wait(600);
    }
    void tapHand() { stage.tap(hand()); }
    /// Creams the cake in step 11, after which the coconut falls.
    void creamTheCake() {
        open("recipe1/level11");
        // The knife goes to the bowl first; the second drag then starts at the bowl and ends on
        // the cake, where it is held.
        stage.drag(originOf("knife"), originOf("bowl"));
        stage.wait(600);
        stage.drag(originOf("bowl"), originOf("cake"));
        hold(46);
    }
    std::string heat() const { return step->textField("heat.heat_txt").text; }
};

TEST_F(ChocolateCake, TheShopTurnsItsPageOnceAndHandsOverToStepOne) {
    // The state has to name the shop before it opens; at the end lev is back at 0, the step that
    // follows.
    root.state().lev = shopOf(1).number;
    StepBench::open(shopOf(1).className);
    stage.wait(600);
    const auto press = [&](std::initializer_list<int> items) {
        // Clearing first makes each check below cover its own presses alone. The presses go
        // straight to the items, so no pointer position matters.
        root.sounds.clear();
        for (const int item : items)
            at("store.it" + std::to_string(item)).dispatch(events::Down);
    };
    stage.wait(3400);
    // Too early: the shop makes no sound yet, and 300 later it answers.
    press({1});
    EXPECT_THAT(root.sounds, IsEmpty());
    stage.wait(300);
    // 21 and 4 are not wanted; 5, 11, 12 and 20 are, and those four complete the first page.
    press({21, 5, 4, 11, 12, 20});
    EXPECT_THAT(root.sounds, ElementsAre("noobj", "yesobj", "noobj", "yesobj", "yesobj", "yesobj"));

    stage.wait(4000);
    EXPECT_EQ(frameOf("panel"), 2);
    press({32});
    stage.wait(1100);
    // Item 32 ticks the fourth panel and leaves the third untouched.
    EXPECT_EQ(at("panel.panel3.yes_mcc").alpha, 0);
    EXPECT_EQ(at("panel.panel4.yes_mcc").alpha, 1);
    // Four presses bring three sounds: with 32 the page then has its four goods, and the surplus
    // press is ignored.
    press({26, 27, 41, 42});
    EXPECT_THAT(root.sounds, ElementsAre("yesobj", "yesobj", "yesobj"));
    stage.wait(800);
    EXPECT_EQ(root.state().lev, 0);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateCake, AnyFifteenMovesOfOneStrokeCut) {
    open("recipe1/level1");
    tapHand();
    const auto stroke = [&](int moves) {
        // The pause lets the previous cut or hint finish before the finger comes down again.
        stage.wait(800);
        stage.pointerDown({20, 700});
        for (int move = 1; move <= moves; ++move)
            stage.pointerMove({20, 700.0 - move});
        stage.pointerUp({20, 600});
    };
    stroke(14);
    EXPECT_TRUE(at("try_mc").visible);
    EXPECT_EQ(at("knife").y, at("hit1").y - 70);
    // Two strokes of 14 moves do not add up to one cut, since the count starts anew with each
    // stroke.
    stroke(14);
    EXPECT_EQ(frameOf("cake"), 1);
    for (int cut = 1; cut <= 6; ++cut) {
        // Forty moves in one stroke still make a single cut, not two.
        stroke(cut == 1 ? 40 : 15);
        EXPECT_EQ(frameOf("cake"), cut + 1);
    }
    // The step advances between 1400 and 1500 after the last cut, which the two checks enclose.
    stage.wait(1400);
    EXPECT_EQ(root.advances, 0);
    stage.wait(100);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateCake, AReleaseOnAParkedItemOnlyShowsTheHintAgain) {
    open("recipe1/level3");
    stage.drag(originOf("item1"), originOf("bowl1"));
    const Point parked = originOf("item1");
    // The dropped item does not stay under the finger but parks beside and above the bowl.
    EXPECT_EQ(parked, (originOf("bowl1") + Point{150, -120}));
    stage.wait(3000);
    stage.tap(parked);
    // A tap on the parked item brings the hint back and pours nothing.
    EXPECT_EQ(root.hintOverlay().clip("pl").currentFrame(), 2);

    // Tilting the device starts the pouring; a tap during it must neither show the hint nor stop
    // the bowl from reaching frame 40.
    device.accelerometer.deliver({.x = 0.5});
    stage.frames(5);
    stage.tap(parked);
    stage.wait(2000);
    EXPECT_EQ(frameOf("bowl"), 40);
    EXPECT_FALSE(root.hintOverlay().visible);
    EXPECT_TRUE(at("item2").buttonMode);
}

TEST_F(ChocolateCake, TheSecondDishWaitsForAFingerOfItsOwn) {
    open("recipe1/level5");
    const Point home = originOf("spoon");
    stage.drag(home, originOf("bowl1"));
    hold(100);
    stage.drag(home, originOf("bowl2"));
    stage.wait(1000);
    EXPECT_EQ(frameOf("bowl1"), 54);
    EXPECT_EQ(frameOf("bowl2"), 2);
}

TEST_F(ChocolateCake, TheMicrowaveIsWorkedByFollowingTheHand) {
    open("recipe1/level7");
    const auto carry = [&](const std::string& plate) {
        // The missed tap picks the plate up as the drag does, which is why each carry leaves two
        // clicks in the list of sounds.
        stage.tap(originOf(plate)); // a miss
        stage.wait(700);
        stage.drag(originOf(plate), originOf("wav.hit"));
        stage.wait(500);
        tapHand();
    };
    tapHand();
    carry("plate1");
    tapHand();
    stage.wait(2900);
    EXPECT_EQ(step->textField("wav.time_txt").text, "1");
    // The oven still hums while the display shows 1; 600 later the held sound must have ended by
    // itself.
    EXPECT_EQ(root.heldSound, "ovanrun");
    stage.wait(600);
    EXPECT_EQ(root.heldSound, "");
    tapHand();
    carry("wav.plate2");
    stage.wait(1000);
    EXPECT_THAT(root.sounds, ElementsAre("OvenOpen", "click", "click", "OvenOpen", "OvenClose", "microwaveButton",
                                         "ovanrun", "OvenOpen", "click", "click", "OvenClose"));
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateCake, RecordedBlowingCoolsTheCakesAndClosesTheMicrophone) {
    // More breaths than it takes, since a busy machine may lose some.
    for (int breath = 0; breath < 30; ++breath) {
        record(rumble(0.6), 40);
        record(rumble(0.08), 60);
    }
    open("recipe1/level8");
    MicrophoneInput input(device.microphone, device.log);
    // The comma first hands over the waiting samples and then asks whether the step has closed the
    // microphone, which is what ends the wait.
    ASSERT_TRUE(pollUntil([&] { return input.deliverSamples(), !input.isOpen(); }));
    EXPECT_EQ(heat(), "-3");
    stage.tap(originOf("skip_btn"));
    stage.wait(900);
    EXPECT_EQ(root.advances, 0);
    stage.wait(100);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateCake, ARecordedQuietRoomCoolsNothing) {
    constexpr int batches = 120; // Loud ones would have crossed the whole meter.
    record(rumble(0.08), 10 * batches);
    open("recipe1/level8");
    MicrophoneInput input(device.microphone, device.log);
    int heard = 0;
    // A listener of the test's own counts the levels that arrive. Without it, a recording that was
    // not heard at all would pass for a quiet room. The ticket is kept in a variable so that the
    // listening lasts.
    const Ticket counting = device.microphone.listen([&](double level) { heard += level > 0 ? 1 : 0; });
    ASSERT_TRUE(pollUntil([&] { return input.deliverSamples(), heard >= batches; }));
    stage.wait(2000);
    EXPECT_EQ(at("loader_mc.mc").x, -292);
    EXPECT_EQ(heat(), "-23");
    EXPECT_EQ(root.advances, 0);
}

TEST_F(ChocolateCake, WithoutAMicrophoneTheHandLeadsToTheSkipButton) {
    device.microphone.setSupported(false);
    open("recipe1/level8");
    stage.wait(10'000);
    // The hand has a visible area by now, so the taps below have a place to land.
    EXPECT_FALSE(at("hand_mc").stageBounds().empty());
    tapHand();
    tapHand();
    stage.wait(100);
    EXPECT_EQ(root.advances, 1);
    // Even on a device without a microphone, the finished step must leave no listener behind.
    EXPECT_FALSE(device.microphone.hasListeners());
}

TEST_F(ChocolateCake, SixFlakesOneAtATimeSnowTheCakeIn) {
    creamTheCake();
    EXPECT_TRUE(stage.cursorVisible);
    stage.wait(3000);
    for (int flake = 1; flake <= 6; ++flake) {
        EXPECT_EQ(root.advances, 0);
        root.sounds.clear();
        const auto falling = at("mc").children();
        // The newest flake is pressed first and then the oldest. The second press must not take
        // over the drag, so there is one objpick and the newest stays in hand.
        falling.back()->dispatch(events::Down);
        falling.front()->dispatch(events::Down);
        stage.drag({20, 20}, {30, 20});
        EXPECT_EQ(stage.dragged(), falling.back().get());
        stage.drag({30, 20}, originOf("cake"));
        EXPECT_THAT(root.sounds, ElementsAre("objpick", "objsound"));
        stage.wait(1400);
    }
    EXPECT_THAT(at("mc").children(), IsEmpty());
    // The smoke has faded in to 0.3 after the sixth flake, and the step advances 1500 after its
    // landing, 1400 of which passed inside the loop.
    EXPECT_DOUBLE_EQ(at("smoke").alpha, 0.3);
    EXPECT_EQ(root.advances, 0);
    stage.wait(100);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateCake, AFlakeIsCaughtWhereItShowsAndNotThroughTheMeterThatHidesIt) {
    creamTheCake();
    stage.wait(1000);
    ASSERT_EQ(at("mc").children().size(), 1U);
    // A flake just come in at the top edge, behind the meter's middle.
    Clip& flake = at("mc.snow");
    flake.x = originOf("loader_mc").x;
    const Rect meter = at("loader_mc").stageBounds();
    // It shows from its first frame on, as it may be caught from then on: its pictures are there, in full.
    const std::function<int(const Node&)> shown = [&](const Node& node) {
        if (!node.visible || node.alpha < 1)
            return 0;
        if (node.kind() == Node::Kind::Picture)
            return 1;
        int pictures = 0;
        if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
            for (const auto& child : clip->children())
                pictures += shown(*child);
        }
        return pictures;
    };
    EXPECT_GT(shown(flake), 0);
    // Empties the record, so that the next check hears the tap alone.
    heard();
    const Point behind{flake.x, meter.centre().y};
    // Makes sure that the flake really lies under the point; otherwise the tap would prove nothing
    // by missing it.
    ASSERT_TRUE(flake.stageBounds().contains(behind));
    stage.tap(behind);
    EXPECT_THAT(heard(), IsEmpty());
    // Nor through the card of the hint, which hides it too.
    const Point card = root.hintOverlay().child("pl").stageBounds().centre();
    const Point there = flake.position();
    flake.moveTo(flake.parent()->fromStage(card));
    stage.tap(card);
    EXPECT_THAT(heard(), IsEmpty());
    flake.moveTo(there);
    // Above the meter it shows, and is caught.
    stage.pointerDown({flake.x, meter.top / 2});
    EXPECT_THAT(heard(), ElementsAre("objpick"));
    EXPECT_EQ(stage.dragged(), &flake);
}

} // namespace
} // namespace tw
