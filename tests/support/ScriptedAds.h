#pragma once

#include "platform/services/AdNetwork.h"

#include <map>

namespace tw {

/// An ad network whose ads end when the test says so.
class ScriptedAds : public AdNetwork {
public:
    /// Without this, an ad is ready only from a load that was `filled` until it is shown.
    bool alwaysReady = true;
    bool filled = true;
    AdConfiguration configured;
    std::map<AdKind, std::vector<AdRequest>> loads;
    int shows = 0;
    /// Tells the game of something that happened to the ad shown last.
    Listener notify;

    bool isSupported() const override { return true; }
    bool supports(AdKind) const override { return true; }
    void initialise(std::function<void()> onReady) override { onReady(); }
    AdConfiguration configuration() const override { return configured; }
    void setConfiguration(const AdConfiguration& given) override { configured = given; }
    std::unique_ptr<FullScreenAd> createAd(AdKind kind, const std::string&, Listener listener) override {
        return std::make_unique<Ad>(*this, kind, std::move(listener));
    }

private:
    struct Ad : FullScreenAd {
        Ad(ScriptedAds& owner, AdKind ofKind, Listener given)
            : network(owner), kind(ofKind), listener(std::move(given)) {}

        bool load(const AdRequest& request) override {
            network.loads[kind].push_back(request);
            loaded = network.filled;
            if (loaded)
                listener(AdNotice::Loaded);
            return true;
        }
        bool isLoaded() const override { return network.alwaysReady || loaded; }
        void show() override {
            loaded = false;
            ++network.shows;
            network.notify = listener;
        }

        ScriptedAds& network;
        AdKind kind;
        Listener listener;
        bool loaded = false;
    };
};

} // namespace tw
