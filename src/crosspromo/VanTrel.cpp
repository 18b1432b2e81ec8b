/*
 * Starts the cross-promotion client and turns the server's replies into state for the banner, the
 * more-games screen and the interstitials. `initByEvent` builds the remaining parts and sends the
 * authorisation, whose reply brings banners, games and interstitials together; separate requests
 * later refresh the games or fetch the next banner set. Two `Request` states keep a kind of
 * request from being sent again too soon. Before the start, most public calls return without
 * effect. A reply that fails a check is logged and ends its handler, leaving in place what was
 * done before the check.
 */
#include "crosspromo/VanTrel.h"

#include "artwork/Artwork.h"
#include "crosspromo/AppGroup.h"
#include "crosspromo/InterstitialAds.h"
#include "crosspromo/MoreGamesApp.h"
#include "crosspromo/PromoServer.h"
#include "crosspromo/StorageInstalledGames.h"
#include "crosspromo/VantrelSlot.h"
#include "crosspromo/construct/Banner.h"
#include "crosspromo/extension/Vantrel.h"
#include "platform/Platform.h"
#include "privacy/BootUp.h"
#include "stage/Stage.h"

namespace tw {
namespace {

constexpr double authorisationWindowMs = 6000;
constexpr double listWindowMs = 1500;
constexpr int keyPriority = 100;

/// A list of no games need not have its `games`.
bool isGameList(const Json& list) {
    // So {"total": 0} passes without `games`, while an object with neither member is refused.
    return list["games"].isArray() || (list["total"] && list["total"].integer() <= 0);
}

} // namespace

// Members are destroyed from the last to the first, so the banner and the installed-games store go
// before the server and the app group that they hold references to. Keep those two on top.
struct VanTrel::Parts {
    AppGroup appGroup;
    PromoServer server;
    std::optional<Banner> banner{};
    std::optional<StorageInstalledGames> installedGames{};
    /// These exist from the start on.
    std::optional<InterstitialAds> interstitials{};
    // Its presence is the mark of a started client, as `inited` tests nothing else. It is
    // therefore filled after `interstitials`, which the reply handlers use without a test.
    std::optional<MoreGamesApp> moreGames{};
    std::unique_ptr<extension::Vantrel> extension{};
    Ticket networkChanges{};
    /// Every game of the last list received, for the impression report.
    std::vector<EntryKey> moreGamesAppList{};
};

VanTrel::VanTrel(const ServiceContext& context, BootUp& bootUp, Localization& dictionary)
    : EventDispatcher(context.stage), context_(context), bootUp_(bootUp), dictionary_(dictionary),
      parts_(new Parts{AppGroup(context), PromoServer(context, bootUp.advertConsent())}) {
    // Made here and not in the initialiser above, because it needs a reference to the server
    // inside the finished `Parts`.
    parts_->banner.emplace(
        context, parts_->server, dictionary,
        Banner::Listeners{.onClicked = [this] { dispatch(BANNER_CLICKED); }, .onSetWanted = [this] { getCampaign(); }});
    // The slots receive a `Ref`, which they test before use, and not a bare pointer.
    context.artwork.addClass("Vantrel", [client = Ref<VanTrel>(this)](Stage& stage, auto timeline) {
        return std::make_shared<Vantrel>(stage, std::move(timeline), client);
    });
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it, and the header only
// declares that type.
VanTrel::~VanTrel() = default;

bool VanTrel::inited() const {
    return parts_->moreGames.has_value();
}

void VanTrel::initByEvent() {
    if (inited())
        return;
    const auto onTapped = [this](const GameInfo& game) {
        dispatch(MOREAPPS_CLICKED);
        context_.platform.links.open(game.market_url);
        parts_->server.moreAppSendClick(game.key);
    };
    // Set before `getAuth` sends the first request.
    parts_->server.age = bootUp_.getContentRating();
    parts_->interstitials.emplace(context_, bootUp_.advertConsent());
    parts_->moreGames.emplace(context_, bootUp_.advertConsent(), dictionary_,
                              MoreGamesApp::Listeners{onTapped, [this] { dispatch(MOREAPPS_DISMISSED); }});
    // Games already at hand make the screen available before any reply; a good authorisation reply
    // decides this anew.
    moreGamesEnable_ = parts_->moreGames->getGameInfo(0) != nullptr;
    getAuth();

    if (Reachability& reachability = context_.platform.reachability; reachability.isSupported())
        parts_->networkChanges = reachability.onChange([this](bool) { hndNewWork(); });
    else
        context_.platform.log.debug("[VANTREL] [VanTrel] ERROR:: could not instantiate hndNewWork");
    startExtension();
    // The authorisation reply carries a list of games as well, so a separate request for one is
    // held back for 1.5 seconds. If no list has come by then, the next `getMoreApps` may send its
    // own.
    startListWindow();
    stage().app().on(events::KeyDown, this, &VanTrel::onKeyDown, keyPriority);
}

void VanTrel::startExtension() {
    try {
        // An exception is logged and goes no further, so the start continues without the extension
        // and the key listener is still added.
        parts_->extension = extension::Vantrel::create(context_);
    } catch (const std::exception& error) {
        context_.platform.log.debug(std::string("[VANTREL] [VanTrel] ERROR::") + error.what());
    }
}

void VanTrel::onKeyDown(Event& event) {
    // Back loses its default action whether or not the screen is open; Menu keeps its own. The
    // event is kept from other listeners just when `hide` reports true, so with no screen to close
    // they still receive the key.
    if (event.keyCode == keys::Back)
        event.preventDefault();
    if ((event.keyCode == keys::Back || event.keyCode == keys::Menu) && parts_->moreGames->hide())
        event.stopImmediatePropagation();
}

/// A bad reply is the server's fault, not the game's: it ends its handler and nothing else.
void VanTrel::fail(const std::string& message) const {
    context_.platform.log.warning("[VANTREL] " + message);
}

// ---- Authorisation

void VanTrel::hndNewWork() {
    if (inited())
        getAuth();
}

void VanTrel::getAuth() {
    // Refuses while the six-second window of the last request is running, even if its reply is
    // already in. A network that comes and goes thus causes one request per window.
    if (authorisation_ != Request::Free)
        return;
    // Called for its effect: the first call creates the store and hands it to the server, which so
    // has it before the request below is made.
    storageInstalledGames();
    authorisation_ = Request::Waiting;
    after(authorisationWindowMs, [this] { authorisation_ = Request::Free; });
    parts_->server.getAuth(noteInstallation(), [this](const std::string& text) { onAuthReply(text); });
}

/// Keeps the device id where that is allowed, and answers whether none had been kept before.
bool VanTrel::noteInstallation() {
    // Where storage is not allowed the answer is false, so an installation is not reported as new
    // when that cannot be known.
    if (!bootUp_.advertConsent().storageSupported())
        return false;
    KeyValueStore& store = context_.platform.stores.open("VanTrel_data");
    // Must be asked before the `set` below, which creates the entry. An absent tracking id is
    // stored as an empty text and counts as kept the next time.
    const bool first = !store.contains("UDID");
    store.set("UDID", bootUp_.trackingId().value_or(""));
    store.flush();
    return first;
}

void VanTrel::onAuthReply(const std::string& text) {
    if (authorisation_ == Request::Answered)
        return;
    authorisation_ = Request::Answered;
    const Json reply = Json::parse(text);
    if (!reply.isObject())
        return fail("The authorisation reply is not a JSON object");
    // Must precede `banner.prepare`, since each icon's click handler copies this id when it is
    // made.
    parts_->server.master_id = reply["master_id"].integer();
    if (!reply["success"].isTrue())
        return fail("Cant't load the VanTrel API. Put a correct game key.");

    Banner& banner = *parts_->banner;
    banner.loadBackgrounds(reply["image_h"].text(), reply["image_v"].text());
    if (!reply["banners"])
        return fail("The authorisation reply has no banners");
    banner.prepare(reply["banners"]);

    // This list serves as the answer to a list request too, so `getMoreApps` sends none from here
    // on.
    list_ = Request::Answered;
    const Json games = reply["moreapps"];
    if (!isGameList(games))
        return fail("The authorisation reply has no list of games");
    takeGameList(games);
    parts_->interstitials->newGamesListFromServer(reply["interstitials"]);
    moreGamesEnable_ = !listedGames(games, MoreGamesApp::mostGames).empty();
    if (!moreGamesEnable_)
        parts_->moreGames->hide();

    // Zero leaves the present value alone, so the banner's defaults, version 2 and alignment 0,
    // hold until the server names others.
    if (const int version = reply["banner_version"].integer())
        banner.version = version;
    if (const int alignment = reply["banner_align"].integer())
        banner.alignment = alignment;
}

// ---- The more-games list

void VanTrel::showMoreGamesApp() {
    if (!inited())
        return;
    // The screen need not wait for this request: it opens with the games it has, and a reply
    // reaches it through `takeGameList`. Such a reply does not alter `moreGamesEnable_`, which
    // only the start and the authorisation set.
    getMoreApps();
    if (!moreGamesEnable_)
        return;
    parts_->moreGames->show();
    parts_->server.moreAppSendImpressions(parts_->moreGamesAppList);
}

void VanTrel::startListWindow() {
    list_ = Request::Waiting;
    // The test keeps a list that arrived within the window from being marked as missing.
    // `Answered` is thus final, and a list is not asked for again.
    after(listWindowMs, [this] {
        if (list_ != Request::Answered)
            list_ = Request::Free;
    });
}

void VanTrel::getMoreApps() {
    if (list_ != Request::Free)
        return;
    startListWindow();
    parts_->server.getMoreApps([this](const std::string& text) {
        list_ = Request::Answered;
        if (const Json list = Json::parse(text); list["games"].isArray())
            takeGameList(list);
        else
            fail("VanTrel.getMoreApps: " + asLabel(text));
    });
}

// Records the keys and feeds the screen from the same reply, so a later impression report matches
// what the screen was given. Entries that are not objects are left out of the report.
void VanTrel::takeGameList(const Json& list) {
    parts_->moreGamesAppList.clear();
    for (const Json& entry : list["games"].elements(MoreGamesApp::mostGames)) {
        if (entry.isObject())
            parts_->moreGamesAppList.push_back(GameInfo::from(entry).key);
    }
    parts_->moreGames->newGamesListFromServer(list);
}

// ---- The banner

void VanTrel::show(Clip& host, const BannerGeometry& geometry) {
    // Goes through the client's own `hide`, so moving a banner that is built also closes the
    // more-games screen.
    if (parts_->banner->isBuilt())
        hide();
    parts_->banner->show(host, geometry);
}

void VanTrel::hide() {
    if (!inited())
        return;
    parts_->moreGames->hide();
    parts_->banner->hide();
}

// Fetches a set for a later showing: the reply goes to `prepare` and leaves a banner now on the
// screen as it is.
void VanTrel::getCampaign() {
    if (!inited())
        return;
    parts_->server.getCampaign([this](const std::string& text) {
        if (const Json set = Json::parse(text); set["games"].isArray())
            parts_->banner->prepare(set);
        else
            fail("VanTrel.getCampaign: " + asLabel(text));
    });
}

// ---- The installed games

void VanTrel::startAppGroup() {
    parts_->appGroup.init();
}

// Creates the store on first use, because its constructor already reads and writes as far as
// consent allows. The server gets its pointer in the same step, so both work on one list.
StorageInstalledGames& VanTrel::storageInstalledGames() {
    if (!parts_->installedGames)
        parts_->server.installedGames =
            &parts_->installedGames.emplace(context_, bootUp_.advertConsent(), parts_->appGroup);
    return *parts_->installedGames;
}

void VanTrel::scanInstalledGames(const std::string& appIds, const std::string& appKeys) {
    if (!appIds.empty() && !appKeys.empty())
        storageInstalledGames().retrieveInstalledGamesFromExternalFilesDir(appIds, appKeys);
}

// Does not create the store: one made later loads its rights in its own constructor.
void VanTrel::loadStorageRights() {
    if (parts_->installedGames)
        parts_->installedGames->loadStorageRights();
}

} // namespace tw
