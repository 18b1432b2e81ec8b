#pragma once

#include "crosspromo/GameInfo.h"
#include "platform/Http.h"
#include "root/ServiceContext.h"

#include <list>

namespace tw {

class AdvertConsent;
class StorageInstalledGames;

/// The cross-promotion server's routes and reports. All that is sent to it is put together here, so this is the one
/// place that asks whether the device id and the installed games may be sent.
class PromoServer {
public:
    /// Gets the text of a reply; a request that fails is only logged.
    using ReplyHandler = std::function<void(const std::string&)>;

    PromoServer(const ServiceContext& context, const AdvertConsent& rights);

    /// The content rating, sent as "age".
    std::string age = "-1";
    /// From the last authorisation reply; sent with every report.
    int master_id = 0;
    const StorageInstalledGames* installedGames = nullptr;

    /// The address of an uploaded picture.
    std::string icon(const std::string& pictureName) const;
    /// The device id, where it may be sent.
    std::optional<std::string> getGUID() const;

    void getAuth(bool firstInstall, ReplyHandler handler);
    void getMoreApps(ReplyHandler handler) { getCampaigns("campaign/viewMoreapps", std::move(handler)); }
    void getCampaign(ReplyHandler handler) { getCampaigns("campaign/view", std::move(handler)); }

    void moreAppSendClick(EntryKey game);
    void moreAppSendImpressions(const std::vector<EntryKey>& games);
    void impressionBannerV1(const std::vector<EntryKey>& games);
    void impressionBannerV2(EntryKey game);
    void bannerClick(const std::string& gameId, int campaign, int masterId);

private:
    std::string url() const;
    std::string guidAs(const char* key) const;
    std::string audience() const;
    std::string reporter() const;
    void getCampaigns(const std::string& route, ReplyHandler handler);
    void get(const std::string& routeAndQuery, ReplyHandler handler = {});
    void send(HttpRequest request, ReplyHandler handler);

    ServiceContext context_;
    const AdvertConsent& rights_;
    std::list<Ticket> pending_;
};

} // namespace tw
