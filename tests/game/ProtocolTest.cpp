/*
 * Sends text commands to a Protocol and checks the JSON it answers. Replies are parsed in ask, so
 * one that isn't valid JSON throws and fails the test. Game states are compared through the answer
 * to "tree", before and after refused commands or between two drivers fed the same input.
 */
#include "drive/Protocol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tw {
namespace {

using Json = nlohmann::json;

Json ask(Protocol& driver, const std::string& line) {
    return Json::parse(driver.answer(line));
}

TEST(Protocol, ABadCommandIsRefusedAndChangesNothing) {
    Protocol driver({});
    const Json before = ask(driver, "tree");
    for (const char* line : {"", "dance", "frames", "frames -1", "frames 2 3", "down 5", "down 5 nan", "key up",
                             "focus maybe", "jump 13 1", "jump 4 7", "quit now", "shot /no/such/folder/a.png"})
        EXPECT_TRUE(ask(driver, line).contains("error")) << line;
    EXPECT_EQ(ask(driver, "tree"), before);
}

TEST(Protocol, TheRobotsInputsReplayToTheSameGame) {
    Protocol robot({});
    Protocol replay({});
    ask(robot, "jump 8 2");
    long frame = ask(replay, "jump 8 2")["frame"];
    // The command takes a count, not a target: from frame 40 to an input at 55 it sends "frames
    // 15". Two inputs in one frame give "frames 0", which must still answer with a frame.
    const auto runUpTo = [&](long wanted) { frame = ask(replay, "frames " + std::to_string(wanted - frame))["frame"]; };

    const Json played = ask(robot, "auto 9000");
    ASSERT_EQ(played["step"], "mirelo8.level3");
    for (const Json& event : played["events"]) {
        if (event["type"] == "input") {
            runUpTo(event["frame"]);
            // The name of an input event is itself a command line, so it can be sent as it stands.
            ask(replay, event["name"]);
        }
    }
    // The robot's run ends later than its last input, and the trees can only match at the same
    // frame.
    runUpTo(played["frame"]);
    EXPECT_EQ(ask(replay, "tree"), ask(robot, "tree"));
}

TEST(Protocol, QuittingIsReportedAndEndsTheRun) {
    Protocol driver({});
    EXPECT_EQ(ask(driver, "quit")["events"].back()["type"], "exit");
    EXPECT_TRUE(driver.ended());
}

} // namespace
} // namespace tw
