#pragma once

#include "crosspromo/PicLoader.h"
#include "crosspromo/utils/CacheFolder.h"
#include "platform/Json.h"

namespace tw {

/// Keeps the data and the pictures of the service's own full-screen advert up to date. Nothing in the game shows it.
class InterstitialAds {
public:
    InterstitialAds(const ServiceContext& context, const AdvertConsent& rights);

    /// Data without a game is refused, and what was held stays.
    void newGamesListFromServer(const Json& data);

    /// 100 on a 4:3 screen, 133 on a 16:9 one.
    int screenRatio() const { return screenRatio_; }

private:
    void preparePictures(const Json& data);
    std::string templatePicture(const Json& choice, const std::string& builtInName) const;
    void request(Picture& holder, const std::string& picUrl);

    ServiceContext context_;
    CacheFolder cache_;
    PicLoader pictures_;
    int screenRatio_;
    Picture creative_;
    Picture frame_;
    Picture closeButton_;
    std::list<Picture> extras_;
};

} // namespace tw
