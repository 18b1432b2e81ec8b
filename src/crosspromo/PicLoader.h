#pragma once

#include "crosspromo/utils/CacheBudget.h"
#include "crosspromo/utils/DownloadQueue.h"
#include "platform/Files.h"
#include "root/ServiceContext.h"

#include <map>

namespace tw {

/// Supplies the house interstitial's pictures: from memory, else from its cache on the disk, else from the server.
/// Both caches keep the pictures used most recently, within a budget.
class PicLoader {
public:
    /// As a wanted width or height: the picture's own.
    static constexpr double ownSize = -1;
    /// Each a whole set of the interstitial's pictures: a creative, a frame, a close button and 32 more.
    static constexpr CacheBudget::Budget inMemory{.count = 36, .bytes = std::size_t{4} << 20};
    static constexpr CacheBudget::Budget onDisk{.count = 36, .bytes = std::size_t{36} << 20};

    PicLoader(const ServiceContext& context, Folder cacheBase, CacheBudget::Budget memoryBudget = inMemory,
              CacheBudget::Budget diskBudget = onDisk);

    /// Gives the holder the picture as soon as it is at hand. `picUrl` is an address, or a built-in picture's name.
    void replaceBmd(Picture& holder, Size wanted, const std::string& picUrl);

private:
    struct Waiting {
        Ref<Picture> holder;
        Size wanted;
    };

    std::string cacheName(const std::string& picUrl) const;
    FilePath cacheFile(const std::string& name) const;
    void download(const std::string& picUrl);
    void handOut(const std::string& picUrl, const std::shared_ptr<const Image>& image);
    void keepInMemory(const std::string& picUrl, const std::shared_ptr<const Image>& image);
    void keepOnDisk(const std::string& name, std::size_t bytes);
    void pruneDisk(const std::vector<std::string>& evicted);
    void readDiskOrder();

    ServiceContext context_;
    Folder cacheBase_;
    DownloadQueue queue_;
    std::map<std::string, std::shared_ptr<const Image>> picData_;
    std::map<std::string, std::vector<Waiting>> waiting_;
    /// Of the pictures in `picData_` other than the built-in ones.
    CacheBudget memoryOrder_;
    /// Of the cache files, by name.
    CacheBudget diskOrder_;
    /// Expires with this, and with it the writes of its cache files that have not begun.
    Ticket alive_ = Ticket::issue();
};

} // namespace tw
