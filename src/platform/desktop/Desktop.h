#pragma once

#include "platform/Platform.h"
#include "platform/desktop/AccelerometerInput.h"
#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/MicrophoneInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/UnicodeCase.h"
#include "platform/desktop/Window.h"

#include <future>

namespace tw {

/// Where the game's servers are, which decides what reachability reports.
enum class Servers {
    /// Always unreachable.
    None,
    /// Always reachable. These are the demo's, and the game keeps its files apart.
    OnThisMachine,
    /// Reachable while the machine has a network.
    Remote,
};

struct DesktopOptions {
    std::filesystem::path installFolder;
    bool windowed = false;
    bool verbose = false;
    Servers servers = Servers::None;
};

/// A Linux desktop as the game's device: it owns every part of the platform, and runs the frames in real time.
class Desktop {
public:
    /// Opens the window; throws, with a message for the user, when it cannot.
    explicit Desktop(const DesktopOptions& options);

    Platform& platform() { return platform_; }
    TextMeasurer& textMeasurer() { return text_; }

    /// Calls `runFrame` 30 times a second, with input and drawing between, until the game exits or the window closes.
    void run(Stage& stage, const std::function<void()>& runFrame);

private:
    void deliverDeviceEvents(Stage& stage);
    /// Once the first picture shows, or a window that cannot show one has waited a second: writes the files held until
    /// then and gives the window its icon.
    void afterFirstPicture();

    Servers servers_;
    ConsoleLog log_;
    /// Before the window, so that the fonts are read while it opens.
    PangoText text_;
    Window window_;
    DeviceInfo device_;
    Process process_;
    DiskFiles files_;
    Stores stores_{files_};
    MixerAudio audio_{files_, log_};
    Accelerometer accelerometer_{log_};
    AccelerometerInput accelerometerInput_{accelerometer_};
    Microphone microphone_{log_};
    MicrophoneInput microphoneInput_{microphone_, log_};
    CurlHttp http_{log_};
    Reachability reachability_;
    BrowserLinks links_;
    DesktopImageCodec images_;
    BackgroundWork background_{log_};
    UnicodeCase letterCase_;
    Platform platform_{log_,        device_, process_,      files_, stores_, audio_,      accelerometer_,
                       microphone_, http_,   reachability_, links_, images_, background_, letterCase_};
    /// Decoded beside the launch, which it would take 4 ms of.
    std::future<std::optional<RawImage>> icon_;
    bool firstPictureShown_ = false;
};

} // namespace tw
