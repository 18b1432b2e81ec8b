/*
 * Checks who hears an event and in what order, from a single dispatcher up to pointer, drag, focus
 * and keys on a whole stage. Listeners append a word to `heard`, so comparing that list checks the
 * order and the silence of the others at once. A listener is known by its event type, owner and
 * name, and ends when its owner does. The shared `owner` therefore lives as long as the test.
 */
#include "stage/Shape.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
    /// A square of 100 around its origin that logs presses, releases and clicks under its name.
    Clip& square(const std::string& name, Point at) {
        Clip& clip = stage.top().add<Clip>();
        clip.add<Shape>(Figure{.box = Rect::around({}, 100, 100)});
        clip.moveTo(at);
        // One name serves for all three types, because the type is part of a listener's identity.
        for (const EventType type : {events::Down, events::Up, events::Click})
            clip.on(type, &owner, "log", [this, name](Event& e) { heard.push_back(name + " " + std::string(e.type)); });
        return clip;
    }
    void listen(EventDispatcher& to, EventType type, const std::string& name, int priority = 0) {
        to.on(
            type, &owner, name, [this, name] { heard.push_back(name); }, priority);
    }

    TestStage stage;
    Actor owner{stage};
    std::vector<std::string> heard;
};

TEST_F(InputTest, ListenersHaveIdentityPriorityAndSurviveChangesInMidDispatch) {
    EventDispatcher source(stage);
    // Runs after "first", which has the higher priority, and before the rest. What it removes is
    // no longer called in this dispatch, and what it adds has to wait for the next one.
    source.on("ping", &owner, "meddle", [&] {
        source.off("ping", &owner, "removed");
        listen(source, "ping", "late");
    });
    listen(source, "ping", "removed");
    listen(source, "ping", "twice");
    // Has the same type, owner and name as the line before, so it does not count as a second
    // listener.
    listen(source, "ping", "twice");
    listen(source, "ping", "first", 1);
    source.dispatch("ping");
    EXPECT_THAT(heard, ElementsAre("first", "twice"));
}

TEST_F(InputTest, AnExceptionEndsOnlyItsHandlerAndAListenerEndsWithItsOwner) {
    stage.onFault = [&](const std::string& message) { heard.push_back(message); };
    // Hears of each frame although it hangs nowhere in the tree.
    EventDispatcher offTheTree(stage);
    offTheTree.on(events::EnterFrame, &owner, "throws", [] { throw std::runtime_error("fault"); });
    {
        // The actor dies at the end of this block, before the first frame, so its listener must
        // never be called.
        Actor gone(stage);
        offTheTree.on(events::EnterFrame, &gone, "gone", [&] { heard.emplace_back("gone"); });
    }
    listen(offTheTree, events::EnterFrame, "next");
    stage.frames(1);
    EXPECT_THAT(heard, ElementsAre("fault", "next"));
}

TEST_F(InputTest, ThePointerGoesToTheTopmostShapeThatTakesInput) {
    square("bottom", {100, 100});
    Clip& top = square("top", {100, 100});
    // Neither full transparency nor an erased spot keeps a shape from taking input, so "top" gets
    // the press although it shows nothing there.
    top.alpha = 0;
    top.eraseMask = std::make_shared<EraseMask>();
    top.eraseMask->erase({100, 100}, 40);
    square("hidden", {100, 100}).visible = false;
    square("hint", {100, 100}).takesInput = false;
    // The mask spans 20 to 50 from the square's origin, so a tap on the origin falls outside it
    // and goes through to what lies below.
    square("masked", {100, 100}).add<Shape>(Figure{.box = {20, 20, 50, 50}}).isMask = true;
    listen(stage.top(), events::Down, "bubbled");
    stage.tap({100, 100});
    EXPECT_THAT(heard, ElementsAre("top down", "bubbled", "top up", "top click"));
}

TEST_F(InputTest, AReleaseElsewhereIsNoClick) {
    square("a", {100, 100});
    square("b", {300, 100});
    // Press and release meet different squares, so each hears its own part and neither hears a
    // click.
    stage.drag({100, 100}, {300, 100});
    EXPECT_THAT(heard, ElementsAre("a down", "b up"));
}

TEST_F(InputTest, ADraggedClipHearsTheReleaseButDoesNotStealATouchElsewhere) {
    square("button", {600, 100});
    Clip& piece = square("piece", {100, 100});
    stage.startDrag(piece);
    // The press goes to the button under the pointer, although another clip is being dragged. The
    // release in an empty place goes to the dragged piece.
    stage.pointerDown({600, 100});
    stage.pointerUp({900, 500});
    EXPECT_THAT(heard, ElementsAre("button down", "piece up"));
    stage.pointerMove({50, 60});
    EXPECT_EQ(piece.position(), (Point{50, 60})) << "the drag survives the release";

    piece.moveTo({150, 90});
    // Without snapping, the piece keeps its distance from the pointer: it stands at 150, 90 with
    // the pointer at 50, 60, so a pointer at 0, 0 puts it at 100, 30.
    stage.startDrag(piece, false);
    stage.pointerMove({0, 0});
    EXPECT_EQ(piece.position(), (Point{100, 30}));
}

TEST_F(InputTest, LosingTheFocusLiftsTheFingerWithoutAClick) {
    square("pad", {100, 100});
    listen(stage.app(), events::Deactivate, "deactivate");
    stage.pointerDown({100, 100});
    stage.setFocus(false);
    // The release comes before the application's own event, so the pad is already let go when
    // "deactivate" is heard.
    EXPECT_THAT(heard, ElementsAre("pad down", "pad up", "deactivate"));
    EXPECT_FALSE(stage.pointerIsDown());
}

TEST_F(InputTest, TheApplicationHearsKeysFirstAndCanKeepThem) {
    listen(stage.top(), events::KeyDown, "stage");
    stage.app().on(events::KeyDown, &owner, "back", [](Event& event) {
        if (event.keyCode == keys::Back) {
            event.preventDefault();
            // Keeps the key from the listener on the stage, which therefore hears only the 'M'.
            event.stopImmediatePropagation();
        }
    });
    EXPECT_TRUE(stage.keyDown(keys::Back));
    EXPECT_FALSE(stage.keyDown('M'));
    EXPECT_THAT(heard, ElementsAre("stage"));
}

} // namespace
} // namespace tw
