#pragma once

#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "platform/desktop/PangoText.h"
#include "platform/standin/StandIns.h"
#include "privacy/PrivacyPolicy.h"
#include "root/ServiceRoot.h"
#include "services/Services.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/ConsentValues.h"
#include "support/DeviceWithTables.h"

namespace tw {

/// The services with their real artwork, under a bare root and on a device in memory. They can be launched again and
/// again on the same device. The fuzzers use it too, so it asserts nothing: faults gather in `device.log.faults`.
class ServicesBench : private ServiceRoot {
public:
    DeviceWithTables device;
    PangoText measurer;
    Stage stage{measurer};
    Artwork artwork{stage, bakedArtFolder()};
    SharedDictionaries dictionaries{stage, artwork, device.platform};

    // These take effect at the next launch.
    ServiceSettings settings = ServiceSettings::shipped();
    Http* http = &device.http;
    Files* files = &device.files;
    const ImageCodec* images = &device.images;
    /// Puts fakes in the place of any of the stand-ins.
    std::function<DeviceServices(const DeviceServices&)> replaceServices = [](const auto& given) { return given; };

    bool preloaderActive = false;
    bool loadingBarShows = true;
    /// Between frames, waits for the pictures being decoded, as the real host does not.
    bool awaitPictures = true;

    ServicesBench() {
        stage.onFault = [this](const std::string& message) { device.log.fault(message); };
        settings.consentServer = "https://consent.test/";
        settings.promoServer = "https://promo.test/";
        device.reachability.setReachable(true);
    }
    ~ServicesBench() override { quit(); }

    /// Ends the launch before, if any, and runs the first frame of a new one.
    void launch() {
        quit();
        root_ = &stage.top().add<Clip>();
        root_->name = "root";
        running_ = std::make_unique<Running>(*this);
        runFrame();
    }
    /// The same, with the consent server answering at once.
    void launch(const std::string& script) {
        launch();
        reply("consent.php?&", script);
    }
    /// The same, with a script that only sets these values.
    void launchWith(const std::string& commands) { launch("onStart:'" + commands + " goto=game;'"); }

    void quit() {
        stage.deliver([this] { stage.top().removeChildren(); });
        running_.reset();
        stage.deliver([] {});
    }
    /// Makes the next launch the first on a new device.
    void wipe() {
        quit();
        std::erase_if(device.files.contents, [](const auto& file) { return file.first.folder != Folder::Install; });
        device.http.forget();
        device.links.opened.clear();
        device.log.lines.clear();
        device.log.warnings.clear();
    }

    Services& services() const { return running_->services; }
    BootUp& bootUp() const { return services().bootUp(); }
    const ServiceContext& context() const { return running_->context; }
    Clip& clip() override { return *root_; }
    /// A global consent value, as text.
    std::string value(std::string_view name) const { return bootUp().privacyPolicy().getGlobalValue(name).toText(); }

    void frames(int count) {
        while (count-- > 0)
            runFrame();
    }
    /// One frame, after every picture that was being decoded has been handed over: so a test need not tell the
    /// threads' time from the game's.
    void runFrame() {
        deliverPictures();
        stage.runFrame();
    }
    void deliverPictures() {
        stage.deliver([this] {
            if (awaitPictures)
                device.finishBackgroundWork();
            else
                device.background.deliver();
        });
    }
    void seconds(double count) { frames(static_cast<int>(count * framesPerSecond + 0.5)); }
    /// Answers the oldest waiting request whose address holds `urlPart`; false if there is none.
    bool reply(std::string_view urlPart, const std::string& body) {
        bool waited = false;
        stage.deliver([&] { waited = device.http.succeed(urlPart, body); });
        deliverPictures();
        return waited;
    }
    /// The addresses asked for so far that hold `urlPart`.
    std::vector<std::string> requests(std::string_view urlPart) const {
        std::vector<std::string> found;
        for (const HttpRequest& request : device.http.requests) {
            if (request.url.find(urlPart) != std::string::npos)
                found.push_back(request.url);
        }
        return found;
    }

    /// Nodes by their path from the top of the stage.
    Node* find(std::string_view path) const { return stage.top().find(path); }
    Node& node(std::string_view path) const { return stage.top().child(path); }
    const std::string& text(std::string_view path) const { return stage.top().textField(path).text; }
    void tap(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    void tap(std::string_view path) { tap(node(path).stageBounds().centre()); }

private:
    struct Running {
        explicit Running(ServicesBench& bench)
            : stores(*bench.files), platform(platformOf(bench, stores)),
              standIns(bench.stage, bench.artwork, platform, bench.settings.sampleServices),
              deviceServices(bench.replaceServices(standIns.services())), context{bench.stage,    bench.artwork,
                                                                                  platform,       deviceServices,
                                                                                  bench.settings, bench},
              services(context, bench.dictionaries) {}

        static Platform platformOf(ServicesBench& bench, Stores& ownStores) {
            FakePlatform& fake = bench.device;
            return {fake.log,   fake.device,        fake.process,    *bench.files,   ownStores,
                    fake.audio, fake.accelerometer, fake.microphone, *bench.http,    fake.reachability,
                    fake.links, *bench.images,      fake.background, fake.letterCase};
        }

        Stores stores;
        Platform platform;
        StandIns standIns;
        DeviceServices deviceServices;
        ServiceContext context;
        Services services;
    };

    LocalizationGAMETITLE& LOC() override { return dictionaries.game(); }
    void setPreloaderActive(bool active) override { preloaderActive = active; }
    void hideLoadingBar() override { loadingBarShows = false; }
    void showLoadingBar() override { loadingBarShows = true; }

    Clip* root_ = nullptr;
    std::unique_ptr<Running> running_;
};

} // namespace tw
