#include "crosspromo/utils/RemotePictures.h"

#include "platform/Platform.h"

namespace tw {
namespace {

constexpr std::size_t largestFile = 4 << 20;
constexpr std::chrono::seconds longestDownload{30};

} // namespace

Ticket downloadPicture(const Platform& platform, const std::string& url, int maxSide, PictureHandler handler) {
    const HttpRequest request{.url = url, .timeout = longestDownload, .maxReplyBytes = largestFile};
    return platform.http.send(request, [&codec = platform.images, maxSide, handler](const HttpReply& reply) {
        const auto picture = reply.ok() ? codec.decode(reply.body, maxSide) : std::nullopt;
        handler(picture ? &*picture : nullptr);
    });
}

std::shared_ptr<const Image> toStageImage(const RawImage& picture) {
    return std::make_shared<const Image>(Image{.bounds = Rect::sized(0, 0, picture.width, picture.height),
                                               .pixelWidth = picture.width,
                                               .pixelHeight = picture.height,
                                               .pixels = picture.pixels});
}

void showStretched(Picture& holder, std::shared_ptr<const Image> image, Size size) {
    holder.image = std::move(image);
    holder.setWidth(size.width);
    holder.setHeight(size.height);
}

} // namespace tw
