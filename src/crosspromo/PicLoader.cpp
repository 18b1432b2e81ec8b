#include "crosspromo/PicLoader.h"

#include "artwork/Artwork.h"
#include "platform/Json.h"
#include "platform/Platform.h"

#include <array>

namespace tw {
namespace {

constexpr int LOADER_DELAY = 60;
constexpr int LOADER_MAX_TRY = 5;
constexpr auto DIRECTORY = "vantrel/interstitialAds/images/";
/// The cache files from the least to the most recently used, with their sizes. Its name holds a ".", which no cache
/// file's name does.
constexpr auto diskOrderFile = "order.json";
constexpr int fullQuality = 100;
/// In memory, since nothing shows these pictures; the cache has them whole.
constexpr int keptPixels = 128;
constexpr int mostDownloadsAtOnce = 4;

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

std::size_t bytesOf(const Image& image) {
    return image.pixels.size() * sizeof(image.pixels[0]);
}

} // namespace

PicLoader::PicLoader(const ServiceContext& context, Folder cacheBase, CacheBudget::Budget memoryBudget,
                     CacheBudget::Budget diskBudget)
    : context_(context), cacheBase_(cacheBase),
      queue_(context.stage, context.platform,
             {.framesPerTry = LOADER_DELAY,
              .maxTries = LOADER_MAX_TRY,
              .mostAtOnce = mostDownloadsAtOnce,
              .intake = {.maxSide = largestCreative,
                         .keptSide = keptPixels,
                         .cacheFile = [](const ImageCodec& codec,
                                         const RawImage& whole) { return codec.encodeJpeg(whole, fullQuality); }}}),
      memoryOrder_(memoryBudget), diskOrder_(diskBudget) {
    for (const auto& [pictureName, prop] : builtInPictures)
        picData_[pictureName] = context.artwork.image(prop);
    readDiskOrder();
}

/// One plain file name, whatever the address holds. `Files` refuses one that is too long or has a NUL in it, and
/// that picture then goes uncached.
std::string PicLoader::cacheName(const std::string& picUrl) const {
    std::string fileName = picUrl;
    for (char& c : fileName)
        c = c == ':' ? '@' : c == '/' ? '#' : c == '.' ? '$' : c;
    return fileName;
}

FilePath PicLoader::cacheFile(const std::string& name) const {
    return {cacheBase_, DIRECTORY + name};
}

void PicLoader::replaceBmd(Picture& holder, Size wanted, const std::string& picUrl) {
    if (picUrl.empty())
        return;
    if (const auto known = picData_.find(picUrl); known != picData_.end()) {
        show(holder, known->second, wanted);
        if (memoryOrder_.contains(picUrl))
            memoryOrder_.use(picUrl, bytesOf(*known->second));
        return;
    }
    std::vector<Waiting>& waiting = waiting_[picUrl];
    std::erase_if(waiting, [&holder](const Waiting& each) { return !each.holder || each.holder.get() == &holder; });
    waiting.push_back({holder, wanted});

    const std::string name = cacheName(picUrl);
    std::string cached = context_.platform.files.read(cacheFile(name)).value_or("");
    if (cached.empty()) {
        download(picUrl);
        return;
    }
    keepOnDisk(name, cached.size());
    queue_.decode(std::move(cached), [this, picUrl](const TakenPicture& picture) {
        if (picture.image)
            handOut(picUrl, picture.image);
        else
            download(picUrl);
    });
}

void PicLoader::download(const std::string& picUrl) {
    queue_.download(picUrl, picUrl, [this, picUrl](TakenPicture picture, DownloadQueue::Progress) {
        const std::string name = cacheName(picUrl);
        const std::size_t bytes = picture.cacheFile.size();
        storeInBackground(
            context_.platform, cacheFile(name), std::move(picture.cacheFile),
            [this, name, bytes](bool written) {
                if (written)
                    keepOnDisk(name, bytes);
            },
            alive_.stub());
        handOut(picUrl, picture.image);
    });
}

void PicLoader::handOut(const std::string& picUrl, const std::shared_ptr<const Image>& image) {
    keepInMemory(picUrl, image);
    for (const Waiting& each : waiting_[picUrl]) {
        if (each.holder)
            show(*each.holder, image, each.wanted);
    }
    waiting_.erase(picUrl);
}

void PicLoader::keepInMemory(const std::string& picUrl, const std::shared_ptr<const Image>& image) {
    picData_[picUrl] = image;
    for (const std::string& evicted : memoryOrder_.use(picUrl, bytesOf(*image)))
        picData_.erase(evicted);
}

void PicLoader::keepOnDisk(const std::string& name, std::size_t bytes) {
    pruneDisk(diskOrder_.use(name, bytes));
}

void PicLoader::pruneDisk(const std::vector<std::string>& evicted) {
    Files& files = context_.platform.files;
    for (const std::string& name : evicted)
        files.remove(cacheFile(name));
    std::string order;
    for (const CacheBudget::Entry& entry : diskOrder_.entries())
        order += (order.empty() ? "[" : ",") + Json::quoted(entry.name) + ',' + std::to_string(entry.bytes);
    files.write(cacheFile(diskOrderFile), order.empty() ? "[]" : order + "]");
}

/// Files that the order does not name, such as those of an earlier version, count as the least recently used. The
/// folder is pruned to the budget at once.
void PicLoader::readDiskOrder() {
    const Files& files = context_.platform.files;
    const std::vector<Json> order = Json::parse(files.read(cacheFile(diskOrderFile)).value_or("")).elements();
    std::map<std::string, std::size_t> listed;
    for (std::size_t at = 0; at + 1 < order.size(); at += 2)
        listed[order[at].text()] = static_cast<std::size_t>(std::max(0, order[at + 1].integer()));
    std::vector<std::string> evicted;
    const auto use = [&](const std::string& name, std::size_t bytes) {
        std::ranges::move(diskOrder_.use(name, bytes), std::back_inserter(evicted));
    };
    for (const FolderEntry& entry : files.list(cacheFile(""))) {
        if (!entry.isFolder && entry.name != diskOrderFile && !listed.contains(entry.name))
            use(entry.name, files.read(cacheFile(entry.name)).value_or("").size());
    }
    for (std::size_t at = 0; at + 1 < order.size(); at += 2) {
        if (const std::string name = order[at].text(); files.exists(cacheFile(name)))
            use(name, listed[name]);
    }
    if (!evicted.empty())
        pruneDisk(evicted);
}

} // namespace tw
