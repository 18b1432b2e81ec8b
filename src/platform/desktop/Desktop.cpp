#include "platform/desktop/Desktop.h"

#include "platform/desktop/Machine.h"
#include "platform/desktop/WindowEvents.h"
#include "stage/Stage.h"

#include <chrono>
#include <thread>

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
/// A slow machine runs up to this many frames for one picture, to keep the game's pace; beyond that it slows down.
constexpr int mostFramesPerPicture = 3;
/// While nothing changes, the game wakes for every second frame and runs both: it takes half the work at rest, and
/// the first picture that changes shows at most a frame late.
constexpr int framesPerRestingWake = 2;
constexpr int framesBetweenNetworkChecks = 2 * framesPerSecond;

bool isReachable(Servers servers) {
    return servers == Servers::OnThisMachine || (servers == Servers::Remote && machineIsOnline());
}

/// What the demo server and the sample ads leave behind must never pass for a parent's real answer.
std::filesystem::path dataFolderFor(Servers servers) {
    return servers == Servers::OnThisMachine ? userDataFolder() / "demo" : userDataFolder();
}

} // namespace

Desktop::Desktop(const DesktopOptions& options)
    : servers_(options.servers), log_(options.verbose), window_(options.windowed), device_(describeMachine()),
      files_(options.installFolder, dataFolderFor(servers_), log_), reachability_(log_, isReachable(servers_)),
      links_(log_, options.installFolder) {
    files_.hold();
    window_.describeScreen(device_);
    tuneHeap(static_cast<std::int64_t>(device_.screenWidth) * device_.screenHeight);
    icon_ = std::async(std::launch::async, [this] {
        return images_.decode(files_.read({Folder::Install, "assets/icon.png"}).value_or(""));
    });
}

void Desktop::afterFirstPicture() {
    firstPictureShown_ = true;
    files_.release();
    if (const auto icon = icon_.get())
        window_.setIcon(*icon);
}

void Desktop::run(Stage& stage, const std::function<void()>& runFrame) {
    WindowEvents events(window_, stage, process_, device_);
    stage.setFocus(true);
    auto due = Clock::now();
    bool resting = false;
    while (!process_.exitRequested()) {
        for (int frame = 0; frame < mostFramesPerPicture && due <= Clock::now() && !process_.exitRequested(); ++frame) {
            // After a rest the frames run back to back, and the window has nothing new for the second.
            if (frame == 0 || !resting)
                events.deliver();
            deliverDeviceEvents(stage);
            runFrame();
            due += frameTime;
        }
        resting = !window_.present(stage);
        if (!firstPictureShown_ && (!resting || stage.frameCount() >= framesPerSecond))
            afterFirstPicture();
        due = std::max(due, Clock::now() - (mostFramesPerPicture - 1) * frameTime);
        std::this_thread::sleep_until(resting ? due + (framesPerRestingWake - 1) * frameTime : due);
    }
    stage.announceExit();
}

void Desktop::deliverDeviceEvents(Stage& stage) {
    stage.deliver([this] { accelerometerInput_.deliverSamples(); });
    stage.deliver([this] { microphoneInput_.deliverSamples(); });
    stage.deliver([this] { audio_.deliverEvents(); });
    stage.deliver([this] { http_.deliverReplies(); });
    stage.deliver([this] { background_.deliver(); });
    if (stage.frameCount() % framesBetweenNetworkChecks == 0)
        stage.deliver([this] { reachability_.setReachable(isReachable(servers_)); });
}

} // namespace tw
