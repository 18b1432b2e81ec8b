#pragma once

#include "crosspromo/BannerGeometry.h"
#include "root/ServiceContext.h"
#include "stage/Clip.h"

namespace tw {

class BootUp;
class Localization;

/// The client of the maker's cross-promotion server.
class VanTrel : public EventDispatcher {
public:
    static constexpr EventType MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr EventType MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr EventType BANNER_CLICKED = "bannerClicked";
    static constexpr EventType INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr EventType INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr EventType INTERSTITIAL_DISMISSED = "interstitialDismissed";

    VanTrel(const ServiceContext& context, BootUp& bootUp, Localization& dictionary);

    void initByEvent() {}
    void hndNewWork() {}
    void startAppGroup() {}
    void scanInstalledGames(const std::string&, const std::string&) {}
    void loadStorageRights() {}
    void showMoreGamesApp(Clip&) {}
    void show(Clip&, const BannerGeometry&) {}
    void hide() {}
};

} // namespace tw
