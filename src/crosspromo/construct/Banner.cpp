/*
 * Prepares sets of advertised games and shows them in a host clip, either as three icons on a
 * background or as a carousel. `prepare` makes the icons early so that they can load; `show` waits
 * a moment, builds from the prepared set if it can, and then asks for the next one. A build
 * empties the prepared set, so each set is shown once. Everything built hangs under one holder
 * clip, which `hide` detaches. The carousel alone outlives a showing and is used again.
 */
#include "crosspromo/construct/Banner.h"

#include "crosspromo/PromoServer.h"
#include "crosspromo/construct/LoadThumb.h"
#include "platform/Platform.h"
#include "stage/Stage.h"

#include <utility>

namespace tw {
namespace {

constexpr double buildDelayMs = 100;
constexpr int lifeCyclePriority = 100;
constexpr std::size_t mostGames = 100;
/// A set's icons and the two backgrounds, as far as they fit, are fetched at once.
constexpr int mostDownloadsAtOnce = 6;
/// The decoded icons kept: three on the screen, and those of the games that come next or came last.
constexpr std::size_t keptIcons = 12;
/// The longest side at which pictures are kept.
constexpr int iconPixels = 384;
constexpr int backgroundPixels = 1024;

constexpr std::size_t thumbCount = 3;
// The room left over in the whole row when thumbs must shrink, not the room between two of them.
constexpr double leastThumbSpace = 5;
// Draws the horizontal carousel 15 percent taller than the container.
constexpr double carouselOverhang = 1.15;

/// The size that lets three thumbs stand in a row of that length and breadth.
double fittedThumbSize(double wanted, double length, double breadth) {
    // Zero stands for no wish. For a wish of 242 and a length of 742, three thumbs need 726 and
    // fit; for a length of 700 they do not, so each becomes 695 / 3, about 231.7. The breadth
    // limits the result in either case.
    if (wanted == 0 || thumbCount * wanted > length)
        wanted = (length - leastThumbSpace) / thumbCount;
    return std::min(wanted, breadth);
}

} // namespace

Banner::Banner(const ServiceContext& context, PromoServer& server, Localization& dictionary, Listeners listeners)
    : EventDispatcher(context.stage), context_(context), server_(server), dictionary_(dictionary),
      listeners_(std::move(listeners)), downloads_(context.platform, mostDownloadsAtOnce),
      icons_(std::make_shared<ThumbBudget>(keptIcons)) {
    EventDispatcher& app = stage().app();
    app.on(
        events::Deactivate, this, "rest", [this] { appDeactivatedNow_ = true; }, lifeCyclePriority);
    app.on(
        events::Activate, this, "wake", [this] { appDeactivatedNow_ = false; }, lifeCyclePriority);
}

Banner::~Banner() {
    hide();
}

void Banner::loadBackgrounds(const std::string& horizontalName, const std::string& verticalName) {
    // The backgrounds are given no share in `icons_`, so they take no place in the budget of the
    // icons. They do share the download limit with them.
    bgH_ = std::make_shared<LoadThumb>(stage(), LoadThumb::Source{context_.platform, downloads_},
                                       server_.icon(horizontalName), backgroundPixels);
    bgV_ = std::make_shared<LoadThumb>(stage(), LoadThumb::Source{context_.platform, downloads_},
                                       server_.icon(verticalName), backgroundPixels);
}

void Banner::prepare(const Json& set) {
    prepared_.clear();
    for (const Json& record : listedGames(set, mostGames))
        prepared_.push_back(makeGame(record));
}

BannerGame Banner::makeGame(const Json& record) {
    const EntryKey key{record["campaign_id"].integer(), record["game_id"].integer()};
    // The callback tests both the banner and its carousel, because version 1 makes no carousel and
    // the banner may be gone by the time it runs.
    const auto icon =
        std::make_shared<LoadThumb>(stage(), LoadThumb::Source{context_.platform, downloads_, icons_},
                                    server_.icon(record["icon"].text()), iconPixels, [banner = Ref<Banner>(this)] {
                                        if (banner && banner->carousel_)
                                            banner->carousel_->refresh();
                                    });
    icon->name = "icon" + key.text();
    icon->buttonMode = true;
    // The handler copies the ids and the link, so it depends on neither the JSON record nor a
    // later authorisation. The listener and the server are told before the store link opens.
    icon->on(events::Up, this, "click",
             [this, key, gameId = record["game_id"].text(), link = record["market_url"].text(),
              masterId = server_.master_id] {
                 listeners_.onClicked();
                 server_.bannerClick(gameId, key.campaign, masterId);
                 context_.platform.links.open(link);
             });
    return {key, asLabel(record["name"].text()), icon};
}

void Banner::show(Clip& host, const BannerGeometry& geometry) {
    host_ = host;
    geometry_ = geometry;
    // The host is looked at again when the delay is over, as it may have left the stage meanwhile.
    after(buildDelayMs, [this] {
        if (!prepared_.empty() && host_ && host_->onStage())
            build();
        // Asked for whether or not a banner was built, and after `build` has emptied `prepared_`.
        // If no set was ready, this showing stays empty and the fetched set serves the next one.
        listeners_.onSetWanted();
    });
}

// May be called at any time, also with nothing built. The carousel is emptied first, so its icons
// are released and its animations stop. `holder_` becomes null before the clip is detached, so
// `isBuilt` is already false during the removal.
void Banner::hide() {
    off(events::EnterFrame, this);
    if (carousel_)
        carousel_->clear();
    if (const auto holder = std::exchange(holder_, nullptr))
        holder->removeFromParent();
}

void Banner::build() {
    // One banner exists at a time, so the old one goes before the new holder is made.
    hide();
    holder_ = std::make_shared<Clip>(stage());
    holder_->name = "banner";
    holder_->moveTo({geometry_.area.left, geometry_.area.top});
    host_->addChild(holder_);
    if (version == 1)
        constructV1(std::exchange(prepared_, {}));
    else
        constructV2(std::exchange(prepared_, {}));
}

void Banner::constructV1(const std::vector<BannerGame>& games) {
    const bool horizontal = geometry_.type == BannerType::Horizontal;
    // The pointer is null until `loadBackgrounds` has run; the icons are then placed without a
    // background.
    if (const auto& background = horizontal ? bgH_ : bgV_) {
        background->setSize({geometry_.area.width(), geometry_.area.height()});
        holder_->addChild(background);
    }

    const Rect& container = geometry_.container;
    // Length runs along the row and breadth across it, so one loop lays out both shapes.
    const double length = horizontal ? container.width() : container.height();
    const double breadth = horizontal ? container.height() : container.width();
    const double thumb = fittedThumbSize(geometry_.thumbSize, length, breadth);
    // Four gaps surround three thumbs. In the horizontal design this is (742 - 3 * 242) / 4 = 4,
    // and `across` is (264 - 242) / 2 = 11, so the icons start at x 24, 270 and 516, all at y 31.
    // Fewer games keep these places and leave the end empty.
    const double separation = (length - thumbCount * thumb) / (thumbCount + 1);
    const double across = (breadth - thumb) / 2;
    double along = separation;
    for (std::size_t index = 0; index < std::min(thumbCount, games.size()); ++index) {
        LoadThumb& icon = holder_->addChild(games[index].icon);
        icon.setSize({thumb, thumb});
        icon.moveTo(Point{container.left, container.top} + (horizontal ? Point{along, across} : Point{across, along}));
        along += thumb + separation;
    }

    std::vector<EntryKey> keys;
    std::ranges::transform(games, std::back_inserter(keys), &BannerGame::key);
    server_.impressionBannerV1(keys);
}

void Banner::constructV2(std::vector<BannerGame> games) {
    if (!carousel_) {
        carousel_ = std::make_shared<Carousel>(stage(), context_.artwork, dictionary_,
                                               [this](EntryKey game) { server_.impressionBannerV2(game); });
    }
    const Rect& area = geometry_.area;
    // An alignment outside -1 to 1 leaves the carousel where it stood along the banner; its scale
    // is still set.
    const bool aligned = alignment >= -1 && alignment <= 1;
    // Maps -1, 0 and 1 to 0, 0.5 and 1.
    const double share = (alignment + 1.0) / 2; // of the spare room, that lies before the carousel
    if (geometry_.type == BannerType::Vertical) {
        const double scale = geometry_.container.width() / Carousel::size.width;
        carousel_->setScale(scale);
        carousel_->moveTo(
            {area.width() / 2, aligned ? share * (area.height() - Carousel::size.height * scale) : carousel_->y});
    } else {
        const double scale = carouselOverhang * geometry_.container.height() / Carousel::size.height;
        const double width = Carousel::size.width * scale;
        carousel_->setScale(scale);
        // The carousel's x is the middle of its width. In an area of 780, a width of 300 and
        // alignment 0 give 150 + 0.5 * 480 = 390, the centre.
        carousel_->moveTo({aligned ? width / 2 + share * (area.width() - width) : carousel_->x, 0});
    }
    holder_->addChild(carousel_);
    carousel_->start(std::move(games));
    on(events::EnterFrame, this, &Banner::tick);
}

void Banner::tick() {
    // A deactivated app freezes the carousel's timing. `carousel_` needs no test, as this listener
    // is added only once the carousel exists.
    if (!appDeactivatedNow_)
        carousel_->tick();
}

} // namespace tw
