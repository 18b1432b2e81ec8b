#pragma once

#include "crosspromo/utils/DownloadQueue.h"
#include "platform/Files.h"
#include "root/ServiceContext.h"

#include <map>

namespace tw {

/// Supplies the house interstitial's pictures: from memory, else from its cache on the disk, else from the server.
class PicLoader {
public:
    /// As a wanted width or height: the picture's own.
    static constexpr double ownSize = -1;

    PicLoader(const ServiceContext& context, Folder cacheBase);

    /// Gives the holder the picture as soon as it is at hand. `picUrl` is an address, or a built-in picture's name.
    void replaceBmd(Picture& holder, Size wanted, const std::string& picUrl);

private:
    struct Waiting {
        Ref<Picture> holder;
        Size wanted;
    };

    FilePath cacheFile(const std::string& picUrl) const;
    void download(const std::string& picUrl);
    void handOut(const std::string& picUrl, const RawImage& picture);

    ServiceContext context_;
    Folder cacheBase_;
    DownloadQueue queue_;
    std::map<std::string, std::shared_ptr<const Image>> picData_;
    std::map<std::string, std::vector<Waiting>> waiting_;
};

} // namespace tw
