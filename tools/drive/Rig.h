#pragma once

#include "Input.h"
#include "Journal.h"
#include "Robot.h"
#include "app/Application.h"

namespace tw {

struct RigOptions {
    /// Holds every file that the game writes; empty for a temporary folder.
    std::string home{};
    std::uint64_t seed = 1;
    std::string language = "en";
    /// Of the display, in pixels.
    int width = stageWidth;
    int height = stageHeight;
    bool accelerometer = true;
    bool microphone = true;
    bool demoServices = false;
    std::string consentServer{};
    std::string promoServer{};
    /// Sends the game's chatter, and not only its warnings and faults, to standard error.
    bool verbose = false;
};

/// The whole game, with its real artwork, stores and HTTP, on a virtual clock and without window or sound card.
class Rig {
public:
    /// Throws when the game's assets are not to be found.
    explicit Rig(const RigOptions& options = {});
    ~Rig();

    Application& game();
    Stage& stage() { return game().stage(); }
    Journal& journal();
    /// The game has ended, and takes no more frames or input.
    bool exited() const { return exited_; }

    void runFrames(long count);
    /// Someone other than the robot plays.
    void give(const Input& input);
    void setNetwork(bool reachable);
    /// Waits, in real time, for the answers to pending requests and the pictures being decoded; they arrive with the
    /// next frame, together with the pictures that those answers bring.
    void settle();
    /// Runs start-up if need be, and opens a recipe at a step. Throws if it cannot.
    void jump(int recipe, int step);
    /// Lets the robot play, until the step or the page changes at the latest; answers whether it did.
    bool autoPlay(long frames);
    /// The two halves of one frame of that, for whoever must tell the robot's time from the game's.
    std::vector<Input> askRobot();
    void playFrame(const std::vector<Input>& robotsInputs);
    void quit();

    /// Called after each frame.
    std::function<void()> onFrame;

private:
    struct Device;

    void apply(const Input& input);
    void runFrame();

    std::unique_ptr<Device> device_;
    std::unique_ptr<Application> game_;
    Robot robot_;
    bool exited_ = false;
    bool settled_ = false;
};

} // namespace tw
