#pragma once

#include "crosspromo/BannerGeometry.h"
#include "root/ServiceContext.h"
#include "stage/Clip.h"

namespace tw {

class BootUp;
class Json;
class Localization;
class StorageInstalledGames;

/// The client of the maker's cross-promotion server. It authorises the game, and feeds the more-games list, the
/// banner and the house interstitial from the replies. It is its own event object.
class VanTrel : public EventDispatcher {
public:
    /// The two clicks are sent before the store link opens.
    static constexpr EventType MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr EventType MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr EventType BANNER_CLICKED = "bannerClicked";
    /// The house interstitial is never shown, so these three never occur.
    static constexpr EventType INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr EventType INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr EventType INTERSTITIAL_DISMISSED = "interstitialDismissed";

    /// Starts nothing, but teaches the artwork the slot class `Vantrel`.
    VanTrel(const ServiceContext& context, BootUp& bootUp, Localization& dictionary);
    ~VanTrel() override;

    /// The first call, which must follow consent, starts the client.
    void initByEvent();
    bool inited() const;
    /// The network has changed: authorises again, unless the last request is too recent.
    void hndNewWork();

    /// Shows the more-games screen over the stage, if there are games to show.
    void showMoreGamesApp();
    bool moreGamesEnable() const { return moreGamesEnable_; }

    /// Takes the banner from its last host and builds it in this one.
    void show(Clip& host, const BannerGeometry& geometry);
    /// Closes the more-games screen and removes the banner.
    void hide();

    void startAppGroup();
    /// Looks for the maker's other games: two comma lists, of package ids and of game keys.
    void scanInstalledGames(const std::string& appIds, const std::string& appKeys);
    /// Has the installed-games store, if there is one yet, read its rights again.
    void loadStorageRights();

private:
    /// A kind of request: it may be sent, its window is running, or a reply has been taken.
    enum class Request { Free, Waiting, Answered };
    struct Parts;

    StorageInstalledGames& storageInstalledGames();
    void startExtension();
    void onKeyDown(Event& event);
    void getAuth();
    bool noteInstallation();
    void onAuthReply(const std::string& text);
    void startListWindow();
    void getMoreApps();
    void takeGameList(const Json& list);
    void getCampaign();
    void fail(const std::string& message) const;

    ServiceContext context_;
    BootUp& bootUp_;
    Localization& dictionary_;
    std::unique_ptr<Parts> parts_;
    Request authorisation_ = Request::Free;
    Request list_ = Request::Waiting;
    bool moreGamesEnable_ = false;
};

} // namespace tw
