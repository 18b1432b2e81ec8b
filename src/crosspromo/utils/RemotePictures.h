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

/// The picture with no side longer than `longestSide`, made smaller by a whole factor where it has to be.
RawImage reduced(const RawImage& picture, int longestSide);

/// A decoded picture as the stage shows it, one unit to the pixel. It keeps no more than `keptSide` pixels a side, so
/// that a server's large pictures cannot fill the memory.
std::shared_ptr<const Image> toStageImage(const RawImage& picture, int keptSide);

/// Shows a bitmap stretched to a size.
void showStretched(Picture& holder, std::shared_ptr<const Image> image, Size size);

} // namespace tw
