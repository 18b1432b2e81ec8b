/*
 * Chooses the advert pictures that best fit the screen's shape and requests them. The constructor
 * does so from the data saved earlier, and newGamesListFromServer does it again with fresh data
 * once that is saved. Both go through preparePictures, which measures the choices against the one
 * screenRatio_ worked out at construction.
 */
#include "crosspromo/InterstitialAds.h"

#include "platform/Platform.h"
#include "privacy/script/ScriptValue.h"

namespace tw {
namespace {

constexpr double DEFAULT_MC_WIDTH = 1280;
constexpr double DEFAULT_MC_HEIGHT = 960;
constexpr auto dataFile = "data.jst";
constexpr int widestNarrowRatio = 123;
constexpr long long farthestRatio = 1000;
constexpr std::size_t mostExtras = 32;

int screenRatioOf(const DeviceInfo& device) {
    const double onStage = static_cast<double>(stageWidth) / stageHeight;
    const double onScreen = static_cast<double>(device.screenWidth) / std::max(1, device.screenHeight);
    // onStage cancels out, which leaves 100 times the screen's ratio over 4:3: 1920 by 1080 gives
    // 1.778 / 1.333, truncated to 133.
    return static_cast<int>(100 * (1 / ((DEFAULT_MC_WIDTH / DEFAULT_MC_HEIGHT) / onStage * (onStage / onScreen))));
}

/// The ratio in a name such as "frame_177.png".
int ratioInName(const Json& address) {
    constexpr std::size_t digits = 3;
    constexpr std::size_t extension = 4;
    const std::string text = address.text();
    if (text.size() < digits + extension)
        return 0;
    // In "frame_177.png", 13 characters long, this reads the three from position 6. It relies on a
    // dot and a three-letter extension.
    return ScriptValue(text.substr(text.size() - digits - extension, digits)).toInt();
}

/// The choice whose ratio lies nearest; of equals the last, and the first when all lie far away.
Json nearest(const Json& array, int ratio, int (*ratioOf)(const Json&)) {
    const std::vector<Json> choices = array.elements();
    Json best = choices.empty() ? Json() : choices.front();
    long long bestDistance = farthestRatio;
    // Going backwards with a strict comparison lets the last of equals win: for 133, the ratios
    // 100 and 166 both lie 33 away, and 166 is kept.
    for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice) {
        // 0LL widens the sum, so that extreme ratios cannot overflow an int.
        if (const long long distance = std::abs(0LL + ratioOf(*choice) - ratio); distance < bestDistance) {
            bestDistance = distance;
            best = *choice;
        }
    }
    return best;
}

} // namespace

InterstitialAds::InterstitialAds(const ServiceContext& context, const AdvertConsent& rights)
    : context_(context), cache_(context.platform.files, rights, "interstitialAds"), pictures_(context, cache_.base()),
      screenRatio_(screenRatioOf(context.platform.device)), creative_(context.stage), frame_(context.stage),
      closeButton_(context.stage) {
    preparePictures(Json::parse(cache_.readText(dataFile)));
}

void InterstitialAds::newGamesListFromServer(const Json& data) {
    if (data["games"].elements(1).empty()) {
        context_.platform.log.debug("[VANTREL] ERROR:: the interstitial data holds no game");
        return;
    }
    cache_.writeText(dataFile, data.dump());
    preparePictures(data);
}

void InterstitialAds::preparePictures(const Json& data) {
    const std::vector<Json> games = data["games"].elements(1);
    const Json layout = data["frame_template"];
    // Returning before the first request leaves the pictures already held as they were.
    if (games.empty() || !layout)
        return;
    const auto ratioOfSet = [](const Json& set) { return set["ratio"].integer(); };
    request(creative_, nearest(games.front()["creative_set"], screenRatio_, ratioOfSet)["creative_url"].text());
    request(frame_, templatePicture(layout["pic_frame"], "frame_default_"));
    request(closeButton_, templatePicture(layout["pic_btn_close"], "close_default_"));
    // A std::list does not move its elements, so a reference given to request stays valid while
    // later pictures are added.
    extras_.clear();
    for (const Json& element : layout["additional_elements"].elements(mostExtras)) {
        if (element["type"].text() == "bmp")
            request(extras_.emplace_back(context_.stage), element["bmd"].text());
    }
}

std::string InterstitialAds::templatePicture(const Json& choice, const std::string& builtInName) const {
    // A ratio of 133 picks the built-in name ending in 177, and 112, a 3:2 screen, the one ending
    // in 150.
    if (choice.text() == "default")
        return builtInName + (screenRatio_ > widestNarrowRatio ? "177" : "150");
    return nearest(choice, screenRatio_, ratioInName).text();
}

void InterstitialAds::request(Picture& holder, const std::string& picUrl) {
    pictures_.replaceBmd(holder, {PicLoader::ownSize, PicLoader::ownSize}, picUrl);
}

} // namespace tw
