#include "crosspromo/construct/LoadThumb.h"

#include "crosspromo/utils/RemotePictures.h"
#include "platform/Platform.h"

namespace tw {

LoadThumb::LoadThumb(Stage& stage, const Platform& platform, const std::string& url, int keptSide, Callback onArrived)
    : Picture(stage) {
    download_ = downloadPicture(platform, url, largestIcon,
                                [this, &platform, url, keptSide, onArrived](const RawImage* picture) {
                                    if (!picture) {
                                        platform.log.debug("[VANTREL] Error: no picture at " + url);
                                        return;
                                    }
                                    showStretched(*this, toStageImage(*picture, keptSide), size_);
                                    if (onArrived)
                                        onArrived();
                                });
}

void LoadThumb::setSize(Size size) {
    size_ = size;
    showStretched(*this, image, size);
}

} // namespace tw
