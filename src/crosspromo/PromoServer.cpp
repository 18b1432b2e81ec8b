#include "crosspromo/PromoServer.h"

#include "crosspromo/StorageInstalledGames.h"
#include "crosspromo/utils/CommaList.h"
#include "platform/Platform.h"
#include "platform/services/ServiceSettings.h"
#include "privacy/AdvertConsent.h"

namespace tw {
namespace {

constexpr std::size_t largestReply = 1 << 20;
/// Well beyond the authorisation window, since a late reply is still used.
constexpr std::chrono::seconds longestWait{30};

std::string field(const char* key, const std::string& value) {
    return std::string("&") + key + '=' + percentEncode(value, ",");
}

std::string field(const char* key, int value) {
    return field(key, std::to_string(value));
}

std::string campaigns(const std::vector<EntryKey>& games) {
    std::vector<std::string> keys;
    std::ranges::transform(games, std::back_inserter(keys), &EntryKey::text);
    return field("id_campaigns", joinWithCommas(keys));
}

} // namespace

PromoServer::PromoServer(const ServiceContext& context, const AdvertConsent& rights)
    : context_(context), rights_(rights) {}

std::string PromoServer::url() const {
    return context_.settings.promoServer + "index.php?r=";
}

std::string PromoServer::icon(const std::string& pictureName) const {
    return context_.settings.promoServer + "images/uploads/" + percentEncode(pictureName, ",/");
}

std::optional<std::string> PromoServer::getGUID() const {
    return rights_.measureAdPerformanceSupported() ? rights_.getTrackingId() : std::nullopt;
}

std::string PromoServer::guidAs(const char* key) const {
    const auto id = getGUID();
    return id ? field(key, *id) : "";
}

std::string PromoServer::audience() const {
    const bool maySend = installedGames && rights_.selectPersonalisedAdsSupported();
    return field("installed_games", maySend ? installedGames->istalledGames() : "null") + field("age", age);
}

std::string PromoServer::reporter() const {
    return field("master_id", master_id) + guidAs("device_id");
}

void PromoServer::getAuth(bool firstInstall, ReplyHandler handler) {
    get("getAuth/index" + field("key", context_.settings.gameKey) + field("install", firstInstall ? "true" : "false") +
            guidAs("udid") + field("instantiate", "true") + audience(),
        std::move(handler));
}

void PromoServer::getCampaigns(const std::string& route, ReplyHandler handler) {
    get(route + field("key", context_.settings.gameKey) + audience(), std::move(handler));
}

void PromoServer::moreAppSendClick(EntryKey game) {
    get("sendData/moreappsClick" + field("id_campaign", game.campaign) + field("game_id", game.game) + reporter());
}

void PromoServer::moreAppSendImpressions(const std::vector<EntryKey>& games) {
    get("sendData/moreappsImpression" + campaigns(games) + reporter());
}

void PromoServer::impressionBannerV1(const std::vector<EntryKey>& games) {
    get("sendData/impression" + campaigns(games) + reporter(),
        [this](const std::string& reply) { context_.platform.log.debug("[VANTREL] Impression: " + asLabel(reply)); });
}

void PromoServer::impressionBannerV2(EntryKey game) {
    get("sendData/impression" + field("id_campaign", game.campaign) + reporter() + field("game_id", game.game));
}

void PromoServer::bannerClick(const std::string& gameId, int campaign, int masterId) {
    const std::string form =
        field("id_game", gameId) + guidAs("device_id") + field("creative_id", campaign) + field("master_id", masterId);
    send({.url = url() + "sendData/click&", .form = form.substr(1)}, {});
}

void PromoServer::get(const std::string& routeAndQuery, ReplyHandler handler) {
    send({.url = url() + routeAndQuery}, std::move(handler));
}

void PromoServer::send(HttpRequest request, ReplyHandler handler) {
    request.timeout = longestWait;
    request.maxReplyBytes = largestReply;
    const auto ticket = pending_.emplace(pending_.end());
    *ticket = context_.platform.http.send(std::move(request), [this, ticket, handler](const HttpReply& reply) {
        pending_.erase(ticket);
        if (!reply.ok())
            context_.platform.log.debug("[VANTREL] " + reply.error);
        else if (handler)
            handler(reply.body);
    });
}

} // namespace tw
