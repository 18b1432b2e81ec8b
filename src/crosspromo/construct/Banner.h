#pragma once

#include "crosspromo/BannerGeometry.h"
#include "crosspromo/construct/Carousel.h"
#include "crosspromo/construct/LoadThumb.h"
#include "crosspromo/utils/DownloadLimit.h"
#include "root/ServiceContext.h"

namespace tw {

class PromoServer;

/// The one service banner, which moves from host to host. A set of games is prepared in advance, and each showing
/// uses one up.
class Banner : public EventDispatcher {
public:
    struct Listeners {
        Callback onClicked;
        /// Time to fetch the set for the next showing.
        Callback onSetWanted;
    };

    Banner(const ServiceContext& context, PromoServer& server, Localization& dictionary, Listeners listeners);
    ~Banner() override;

    /// 1 is three icons on a background; any other is the carousel.
    int version = 2;
    /// Where the carousel stands along the banner: -1 at its start, 0 in the middle, 1 at its end.
    int alignment = 0;

    /// Starts loading version 1's two backgrounds.
    void loadBackgrounds(const std::string& horizontalName, const std::string& verticalName);
    /// Makes this the set for the next showing, in place of any other, and starts loading its icons.
    void prepare(const Json& set);

    /// Builds the banner in the host a moment later, if a set is prepared then and the host is still on the stage.
    void show(Clip& host, const BannerGeometry& geometry);
    void hide();
    bool isBuilt() const { return holder_ != nullptr; }

private:
    BannerGame makeGame(const Json& record);
    void build();
    void constructV1(const std::vector<BannerGame>& games);
    void constructV2(std::vector<BannerGame> games);
    void tick();

    ServiceContext context_;
    PromoServer& server_;
    Localization& dictionary_;
    Listeners listeners_;
    DownloadLimit downloads_;
    std::shared_ptr<ThumbBudget> icons_;
    std::shared_ptr<LoadThumb> bgH_;
    std::shared_ptr<LoadThumb> bgV_;
    std::vector<BannerGame> prepared_;

    Ref<Clip> host_;
    BannerGeometry geometry_;
    std::shared_ptr<Clip> holder_;
    /// Made at the first showing of version 2, and used for all later ones.
    std::shared_ptr<Carousel> carousel_;
    bool appDeactivatedNow_ = false;
};

} // namespace tw
