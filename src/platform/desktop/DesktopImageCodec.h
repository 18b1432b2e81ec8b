#pragma once

#include "platform/ImageCodec.h"

namespace tw {

/// PNG, JPEG and WebP, each through its own library, since those tell a picture's size before they decode it.
class DesktopImageCodec : public ImageCodec {
public:
    std::optional<RawImage> decode(std::string_view bytes, int maxSide = defaultMaxSide) const override;
    std::string encodePng(const RawImage& image) const override;
    std::string encodeJpeg(const RawImage& image, int quality) const override;
};

} // namespace tw
