#include "crosspromo/utils/RemotePictures.h"

#include "platform/Platform.h"

#include <algorithm>

namespace tw {
namespace {

constexpr std::size_t largestFile = 4 << 20;
constexpr std::chrono::seconds longestDownload{30};

/// The mean colour of a square of pixels, as far as it lies inside the picture.
std::uint32_t meanOfBlock(const RawImage& picture, int left, int top, int side) {
    const int right = std::min(left + side, picture.width);
    const int bottom = std::min(top + side, picture.height);
    const auto count = static_cast<std::uint32_t>((right - left) * (bottom - top));
    const auto meanAt = [&](int shift) {
        std::uint32_t sum = 0;
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* const row = picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.width;
            for (int x = left; x < right; ++x)
                sum += (row[x] >> shift) & 0xFF;
        }
        return sum / count << shift;
    };
    return meanAt(24) | meanAt(16) | meanAt(8) | meanAt(0);
}

} // namespace

void decodePicture(const Platform& platform, std::string bytes, PictureIntake intake, PictureHandler handler,
                   Ticket::Stub wantedBy) {
    auto taken = std::make_shared<TakenPicture>();
    platform.background.run(
        [&codec = platform.images, bytes = std::move(bytes), intake = std::move(intake), taken] {
            const auto whole = codec.decode(bytes, intake.maxSide);
            if (!whole)
                return;
            if (intake.cacheFile)
                taken->cacheFile = intake.cacheFile(codec, *whole);
            taken->image = toStageImage(*whole, intake.keptSide);
        },
        [taken, handler = std::move(handler)] { handler(std::move(*taken)); }, std::move(wantedBy));
}

Ticket downloadPicture(const Platform& platform, const std::string& url, PictureIntake intake, PictureHandler handler) {
    const HttpRequest request{.url = url, .timeout = longestDownload, .maxReplyBytes = largestFile};
    // The reply comes between frames, by which time the ticket has been issued and this holds its stub.
    auto wantedBy = std::make_shared<Ticket::Stub>();
    Ticket ticket = platform.http.send(request, [&platform, intake = std::move(intake), handler = std::move(handler),
                                                 wantedBy](const HttpReply& reply) mutable {
        if (reply.ok())
            decodePicture(platform, reply.body, std::move(intake), std::move(handler), *wantedBy);
        else
            handler({});
    });
    *wantedBy = ticket.stub();
    return ticket;
}

Ticket decodePicture(const Platform& platform, std::string bytes, PictureIntake intake, PictureHandler handler) {
    Ticket ticket = Ticket::issue();
    decodePicture(platform, std::move(bytes), std::move(intake), std::move(handler), ticket.stub());
    return ticket;
}

void storeInBackground(const Platform& platform, FilePath file, std::string bytes,
                       std::function<void(bool written)> written, Ticket::Stub wantedBy) {
    auto done = std::make_shared<bool>(false);
    platform.background.run([&files = platform.files, file = std::move(file), bytes = std::move(bytes),
                             done] { *done = files.write(file, bytes); },
                            [done, written = std::move(written)] { written(*done); }, std::move(wantedBy));
}

void storeInBackground(const Platform& platform, FilePath file, std::string bytes) {
    // The ending holds the ticket, and so the write stays wanted until it is done.
    auto wanted = std::make_shared<Ticket>(Ticket::issue());
    const Ticket::Stub stub = wanted->stub();
    storeInBackground(
        platform, std::move(file), std::move(bytes), [wanted](bool) {}, stub);
}

RawImage reduced(const RawImage& picture, int longestSide) {
    const int factor = (std::max(picture.width, picture.height) + longestSide - 1) / longestSide;
    if (factor <= 1)
        return picture;
    RawImage small{(picture.width + factor - 1) / factor, (picture.height + factor - 1) / factor};
    for (int top = 0; top < picture.height; top += factor) {
        for (int left = 0; left < picture.width; left += factor)
            small.pixels.push_back(meanOfBlock(picture, left, top, factor));
    }
    return small;
}

std::shared_ptr<const Image> toStageImage(const RawImage& picture, int keptSide) {
    RawImage kept = reduced(picture, keptSide);
    return std::make_shared<const Image>(Image{.bounds = Rect::sized(0, 0, picture.width, picture.height),
                                               .pixelWidth = kept.width,
                                               .pixelHeight = kept.height,
                                               .pixels = std::move(kept.pixels)});
}

void showStretched(Picture& holder, std::shared_ptr<const Image> image, Size size) {
    holder.image = std::move(image);
    holder.setWidth(size.width);
    holder.setHeight(size.height);
}

} // namespace tw
