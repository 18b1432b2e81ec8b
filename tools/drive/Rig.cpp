#include "Rig.h"

#include "demo-plugin/DemoPlugin.h"
#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/Machine.h"
#include "platform/desktop/PangoText.h"
#include "platform/desktop/ScratchFolder.h"
#include "platform/desktop/UnicodeCase.h"

namespace tw {
namespace {

constexpr std::chrono::seconds longestSettling{2};

std::filesystem::path installFolder() {
    if (const auto folder = findInstallFolder())
        return *folder;
    throw std::runtime_error("the game's assets are not to be found");
}

DeviceInfo describe(const RigOptions& options) {
    DeviceInfo info = describeMachine();
    info.languages = {options.language};
    info.screenWidth = options.width;
    info.screenHeight = options.height;
    return info;
}

} // namespace

struct Rig::Device {
    explicit Device(const RigOptions& options)
        : scratch(options.home.empty() ? std::make_unique<ScratchFolder>() : nullptr),
          files(install, scratch ? scratch->path() : std::filesystem::path(options.home), diskLog),
          journal(files, options.verbose), info(describe(options)), accelerometer(journal, options.accelerometer),
          microphone(journal, options.microphone) {}

    std::filesystem::path install = installFolder();
    std::unique_ptr<ScratchFolder> scratch;
    ConsoleLog diskLog;
    DiskFiles files;
    Journal journal;
    DeviceInfo info;
    Process process;
    Stores stores{files};
    Accelerometer accelerometer;
    Microphone microphone;
    std::unique_ptr<RunningDemo> demo;
    CurlHttp http{journal};
    Reachability reachability{journal};
    DesktopImageCodec images;
    BackgroundWork background{journal};
    UnicodeCase letterCase;
    PangoText text;
    Platform platform{journal,    info, process,      files,   stores, journal,    accelerometer,
                      microphone, http, reachability, journal, images, background, letterCase};
};

Rig::Rig(const RigOptions& options) : device_(std::make_unique<Device>(options)) {
    ServiceSettings services = ServiceSettings::shipped();
    if (options.demoServices) {
        device_->demo = startDemo(device_->files);
        services = demoSettings(device_->demo->url());
    }
    if (!options.consentServer.empty())
        services.consentServer = options.consentServer;
    if (!options.promoServer.empty())
        services.promoServer = options.promoServer;
    device_->reachability.setReachable(services.hasServer());

    game_ = std::make_unique<Application>(
        device_->platform, device_->text,
        ApplicationOptions{.artFolder = device_->install / "assets/art", .seed = options.seed, .services = services});
    game_->onAdvance([this](std::string_view operation) { journal().note("advance", operation); });
    game_->onStepShown(giveBackFreedHeap);
    stage().setFocus(true);
}

Rig::~Rig() {
    quit();
}

Application& Rig::game() {
    return *game_;
}

Journal& Rig::journal() {
    return device_->journal;
}

void Rig::runFrames(long count) {
    while (count-- > 0 && !exited_)
        runFrame();
}

void Rig::runFrame() {
    ++journal().frame;
    stage().deliver([this] { device_->http.deliverReplies(); });
    // The pictures that those replies bring, once settled, so that what a script sees is the same on every run.
    if (std::exchange(settled_, false))
        device_->background.waitUntilIdle(longestSettling);
    stage().deliver([this] { device_->background.deliver(); });
    game_->runFrame();
    if (onFrame)
        onFrame();
    if (device_->process.exitRequested())
        quit();
}

void Rig::give(const Input& input) {
    robot_.interrupt();
    apply(input);
}

void Rig::apply(const Input& input) {
    if (exited_)
        return;
    const Point point{input.x, input.y};
    switch (input.kind) {
    case Input::Kind::Down: stage().pointerDown(point); break;
    case Input::Kind::Move: stage().pointerMove(point); break;
    case Input::Kind::Up: stage().pointerUp(point); break;
    case Input::Kind::Key: {
        const int code = static_cast<int>(input.x);
        if (!stage().keyDown(code) && code == keys::Back)
            device_->process.exit();
        stage().keyUp(code);
        break;
    }
    case Input::Kind::Accel:
        if (device_->accelerometer.isSupported())
            stage().deliver([&] { device_->accelerometer.deliver({input.x, input.y, input.z}); });
        break;
    case Input::Kind::Mic:
        if (device_->microphone.isSupported())
            stage().deliver([&] { device_->microphone.deliver(input.x); });
        break;
    case Input::Kind::Focus: stage().setFocus(input.x != 0); break;
    }
    if (device_->process.exitRequested())
        quit();
}

void Rig::setNetwork(bool reachable) {
    stage().deliver([&] { device_->reachability.setReachable(reachable); });
}

void Rig::settle() {
    device_->http.waitUntilIdle(longestSettling);
    device_->background.waitUntilIdle(longestSettling);
    settled_ = true;
}

void Rig::jump(int recipe, int step) {
    if (!game_->hasStep(recipe, step))
        throw std::out_of_range("recipe " + std::to_string(recipe) + " has no step " + std::to_string(step));
    constexpr int longestStartUp = 60 * framesPerSecond;
    for (int frame = 0; frame < longestStartUp && game_->pageLabel().empty() && !exited_; ++frame)
        runFrame();
    game_->jump(recipe, step);
}

bool Rig::autoPlay(long frames) {
    const auto place = [this] { return std::pair(game_->pageLabel(), game_->stepClassName()); };
    const auto start = place();
    while (frames-- > 0 && !exited_ && place() == start)
        playFrame(askRobot());
    return place() != start;
}

std::vector<Input> Rig::askRobot() {
    const auto inUse = [](const auto& sensor) { return sensor.isSupported() && sensor.hasListeners(); };
    return robot_.play(stage(), game_->currentStep(),
                       {.tilt = inUse(device_->accelerometer), .breath = inUse(device_->microphone)});
}

void Rig::playFrame(const std::vector<Input>& robotsInputs) {
    for (const Input& input : robotsInputs) {
        journal().note("input", input.command());
        apply(input);
    }
    runFrames(1);
}

void Rig::quit() {
    if (std::exchange(exited_, true))
        return;
    stage().announceExit();
    journal().note("exit", "");
}

} // namespace tw
