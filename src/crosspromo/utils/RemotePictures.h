#pragma once

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Ticket.h"
#include "stage/Picture.h"

namespace tw {

struct Platform;

/// The widest and highest pictures that are accepted from a server or a cache.
inline constexpr int largestIcon = 1024;
inline constexpr int largestCreative = 2048;

/// How a picture from a server or a cache is taken in. All of it happens off the game's thread.
struct PictureIntake {
    /// A wider or higher picture is refused before memory is taken for it.
    int maxSide = largestIcon;
    /// It is kept with no more than this many pixels a side, so that a server's large pictures cannot fill the memory.
    int keptSide = largestIcon;
    /// Makes the file that caches the picture, given the whole of it; none is made without.
    std::function<std::string(const ImageCodec& codec, const RawImage& whole)> cacheFile = {};
};

/// A picture that has come in, as the stage shows it, one unit to the pixel. Null when none came.
struct TakenPicture {
    std::shared_ptr<const Image> image;
    std::string cacheFile;
};
using PictureHandler = std::function<void(TakenPicture)>;

/// Fetches a picture over http or https, and from nowhere else. Dropping the ticket abandons it.
Ticket downloadPicture(const Platform& platform, const std::string& url, PictureIntake intake, PictureHandler handler);
/// Decodes cached bytes. Dropping the ticket abandons it, as does the expiry of `wantedBy`.
Ticket decodePicture(const Platform& platform, std::string bytes, PictureIntake intake, PictureHandler handler);
void decodePicture(const Platform& platform, std::string bytes, PictureIntake intake, PictureHandler handler,
                   Ticket::Stub wantedBy);

/// Writes a picture's cache file off the game's thread, which does not wait for it; `written` is then told, between
/// frames, whether the file was replaced. Once `wantedBy` has expired, neither happens unless the write has begun.
void storeInBackground(const Platform& platform, FilePath file, std::string bytes,
                       std::function<void(bool written)> written, Ticket::Stub wantedBy);
/// As above, for a write that nothing waits for and that no owner can abandon.
void storeInBackground(const Platform& platform, FilePath file, std::string bytes);

/// The picture with no side longer than `longestSide`, made smaller by a whole factor where it has to be.
RawImage reduced(const RawImage& picture, int longestSide);

/// A decoded picture as the stage shows it, with no more than `keptSide` pixels a side.
std::shared_ptr<const Image> toStageImage(const RawImage& picture, int keptSide);

/// Shows a bitmap stretched to a size.
void showStretched(Picture& holder, std::shared_ptr<const Image> image, Size size);

} // namespace tw
