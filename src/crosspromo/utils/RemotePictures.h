#pragma once

#include "platform/ImageCodec.h"
#include "platform/Ticket.h"
#include "stage/Picture.h"

namespace tw {

struct Platform;

/// The widest and highest pictures that are accepted from a server or a cache.
inline constexpr int largestIcon = 1024;
inline constexpr int largestCreative = 2048;

/// Null when the picture did not come or is none.
using PictureHandler = std::function<void(const RawImage*)>;

/// Fetches a picture over http or https, and from nowhere else. Dropping the ticket abandons it.
Ticket downloadPicture(const Platform& platform, const std::string& url, int maxSide, PictureHandler handler);

/// A decoded picture as the stage shows it, one unit to the pixel.
std::shared_ptr<const Image> toStageImage(const RawImage& picture);

/// Shows a bitmap stretched to a size.
void showStretched(Picture& holder, std::shared_ptr<const Image> image, Size size);

} // namespace tw
