#include "crosspromo/PicLoader.h"

#include "artwork/Artwork.h"
#include "platform/Platform.h"

#include <array>

namespace tw {
namespace {

constexpr int LOADER_DELAY = 60;
constexpr int LOADER_MAX_TRY = 5;
constexpr auto DIRECTORY = "vantrel/interstitialAds/images/";
constexpr int fullQuality = 100;
/// In memory, since nothing shows these pictures; the cache has them whole.
constexpr int keptPixels = 512;

/// Each built-in picture, and the prop that it is.
constexpr std::array<std::pair<const char*, const char*>, 5> builtInPictures{{
    {"frame_default_150", "panel.card"},
    {"frame_default_177", "panel.sheet"},
    {"close_default_150", "icon.cross"},
    {"close_default_177", "icon.cross"},
    {"ads_default", "video-badge"},
}};

void show(Picture& holder, const std::shared_ptr<const Image>& image, Size wanted) {
    holder.image = image;
    if (wanted.width != PicLoader::ownSize)
        holder.setWidth(wanted.width);
    if (wanted.height != PicLoader::ownSize)
        holder.setHeight(wanted.height);
}

} // namespace

PicLoader::PicLoader(const ServiceContext& context, Folder cacheBase)
    : context_(context), cacheBase_(cacheBase),
      queue_(context.stage, context.platform,
             {.framesPerTry = LOADER_DELAY, .maxTries = LOADER_MAX_TRY, .maxSide = largestCreative}) {
    for (const auto& [pictureName, prop] : builtInPictures)
        picData_[pictureName] = context.artwork.image(prop);
}

/// One plain file name, whatever the address holds. `Files` refuses one that is too long or has a NUL in it, and
/// that picture then goes uncached.
FilePath PicLoader::cacheFile(const std::string& picUrl) const {
    std::string fileName = picUrl;
    for (char& c : fileName)
        c = c == ':' ? '@' : c == '/' ? '#' : c == '.' ? '$' : c;
    return {cacheBase_, DIRECTORY + fileName};
}

void PicLoader::replaceBmd(Picture& holder, Size wanted, const std::string& picUrl) {
    if (picUrl.empty())
        return;
    if (const auto known = picData_.find(picUrl); known != picData_.end()) {
        show(holder, known->second, wanted);
        return;
    }
    std::vector<Waiting>& waiting = waiting_[picUrl];
    std::erase_if(waiting, [&holder](const Waiting& each) { return !each.holder || each.holder.get() == &holder; });
    waiting.push_back({holder, wanted});

    std::string cached = context_.platform.files.read(cacheFile(picUrl)).value_or("");
    if (cached.empty()) {
        download(picUrl);
        return;
    }
    queue_.decode(std::move(cached), [this, picUrl](const RawImage* picture) {
        if (picture)
            handOut(picUrl, *picture);
        else
            download(picUrl);
    });
}

void PicLoader::download(const std::string& picUrl) {
    queue_.download(picUrl, picUrl, [this, picUrl](const RawImage& picture, DownloadQueue::Progress) {
        context_.platform.files.write(cacheFile(picUrl), context_.platform.images.encodeJpeg(picture, fullQuality));
        handOut(picUrl, picture);
    });
}

void PicLoader::handOut(const std::string& picUrl, const RawImage& picture) {
    const auto image = picData_[picUrl] = toStageImage(picture, keptPixels);
    for (const Waiting& each : waiting_[picUrl]) {
        if (each.holder)
            show(*each.holder, image, each.wanted);
    }
    waiting_.erase(picUrl);
}

} // namespace tw
