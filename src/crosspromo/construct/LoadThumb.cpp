#include "crosspromo/construct/LoadThumb.h"

#include "crosspromo/utils/DownloadLimit.h"
#include "platform/Platform.h"

namespace tw {

LoadThumb::LoadThumb(Stage& stage, const Platform& platform, DownloadLimit& downloads, const std::string& url,
                     int keptSide, Callback onArrived)
    : Picture(stage) {
    download_ =
        downloads.download(url, {.keptSide = keptSide}, [this, &platform, url, onArrived](TakenPicture picture) {
            if (!picture.image) {
                platform.log.debug("[VANTREL] Error: no picture at " + url);
                return;
            }
            showStretched(*this, std::move(picture.image), size_);
            if (onArrived)
                onArrived();
        });
}

void LoadThumb::setSize(Size size) {
    size_ = size;
    showStretched(*this, image, size);
}

} // namespace tw
