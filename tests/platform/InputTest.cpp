/*
 * Checks how raw presses, moves and releases become stage events, and how SDL keys become key
 * codes. The fixture notes each event the stage hears as a type and an x, and frame() ends the
 * frame and hands over the notes. So each expected string is exactly one frame's events, in order.
 */
#include "platform/desktop/KeyCodes.h"
#include "platform/desktop/PointerFilter.h"
#include "support/TestStage.h"

#include <SDL_keycode.h>

#include <utility>

namespace tw {
namespace {

constexpr auto mouse = PointerFilter::mouse;

class PointerFilterTest : public testing::Test {
protected:
    PointerFilterTest() {
        for (const EventType type : {events::Down, events::Move, events::Up}) {
            stage.top().on(type, &stage.top(), "note", [this](Event& event) {
                heard_ += std::string(event.type) + ' ' + std::to_string(static_cast<int>(event.position.x)) + ';';
            });
        }
    }

    /// Ends the frame, and tells what the stage heard in it.
    std::string frame() {
        filter.endFrame();
        return std::exchange(heard_, "");
    }

    TestStage stage;
    PointerFilter filter{stage};

private:
    std::string heard_;
};

TEST_F(PointerFilterTest, AFastMouseMakesOneMoveAFrame) {
    filter.press(mouse, {10, 0});
    // Forty moves, of which only the last may reach the stage.
    for (double x = 11; x <= 50; ++x)
        filter.move(mouse, {x, 0});
    EXPECT_EQ(frame(), "down 10;move 50;");

    // A move to where the pointer already is makes no event.
    filter.move(mouse, {50, 0});
    EXPECT_EQ(frame(), "");

    filter.move(mouse, {60, 0});
    // The release brings out the waiting move first, so the stage hears the pointer arrive before
    // it lifts. The move after it waits for the next frame's end.
    filter.release(mouse, {60, 0});
    filter.move(mouse, {70, 0});
    EXPECT_EQ(frame(), "move 60;up 60;");
    EXPECT_EQ(frame(), "move 70;");
}

TEST_F(PointerFilterTest, ASecondFingerIsIgnored) {
    filter.press(1, {10, 0});
    filter.press(2, {500, 0});
    filter.move(2, {510, 0});
    // While finger 1 is down, nothing from another pointer counts, not even a mouse's release.
    filter.release(mouse, {510, 0});
    filter.release(1, {20, 0});
    filter.move(2, {520, 0});
    filter.release(2, {520, 0});
    EXPECT_EQ(frame(), "down 10;up 20;");
}

TEST_F(PointerFilterTest, EveryPressGetsExactlyOneRelease) {
    filter.press(mouse, {10, 0});
    // A place off the stage is drawn in to its edge, here to 1279.
    filter.release(mouse, {5000, -40});
    EXPECT_EQ(frame(), "down 10;up 1279;");

    filter.press(1, {10, 0});
    // Losing the focus ends the press where it last was, at 10. The finger's own release then
    // comes too late to count, and another finger can press.
    stage.setFocus(false);
    filter.release(1, {30, 0});
    filter.press(2, {40, 0});
    EXPECT_EQ(frame(), "down 10;up 10;down 40;");
}

TEST(KeyCodes, FollowTheVirtualKeyNumbering) {
    // SDL's code for this key is the letter 'm', 109, which is the number expected for the
    // keypad's minus. Codes therefore have to be translated and cannot be passed through.
    EXPECT_EQ(keyCodeOf(SDLK_m), 77);
    EXPECT_EQ(keyCodeOf(SDLK_KP_MINUS), 109);
    EXPECT_EQ(keyCodeOf(SDLK_MINUS), 189);
    EXPECT_EQ(keyCodeOf(SDLK_ESCAPE), keys::Back);
    // A key without a number in this scheme gives 0.
    EXPECT_EQ(keyCodeOf(SDLK_VOLUMEUP), 0);
}

} // namespace
} // namespace tw
