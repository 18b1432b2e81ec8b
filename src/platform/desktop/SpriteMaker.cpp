#include "platform/desktop/SpriteMaker.h"

#include "platform/desktop/Flatten.h"
#include "platform/desktop/PixelEffects.h"
#include "platform/desktop/Resample.h"
#include "stage/Geometry.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <numbers>
#include <optional>

namespace tw {
namespace {

/// The decoded pictures may take as much memory as this many stages full, at the stage's own size.
constexpr double stagesCached = 4;
/// The sprites kept for poses that come again, beyond those in view, may take as much memory as this many stages.
constexpr double posesCached = 2;
/// A picture is stretched by up to this factor before a finer bitmap is decoded for it.
constexpr double mostStretch = 1.15;
/// Cairo stretches an upright picture at several nanoseconds a pixel: a frame's new sprites of this many pixels or more
/// are made side by side, on up to so many threads, as a finale's cut layers are at its first bite.
constexpr std::int64_t pixelsMadeBeside = 40'000;
constexpr std::size_t mostMakers = 4;

/// The bytes of so many stages full at the stage's own size, grown with the display's width rather than its area: a
/// display four times as large holds its pictures in twice the memory, not four times.
std::size_t cacheBudget(double stages, const PixelBox& display) {
    const double stageArea = static_cast<double>(stageWidth) * stageHeight;
    const double area = static_cast<double>(display.area());
    return static_cast<std::size_t>(stages * sizeof(std::uint32_t) * std::sqrt(area * stageArea));
}

/// Whether an item is so much larger than the display that its sprite holds only what the display shows of it.
bool isOversize(const DrawItem& item, const PixelBox& display) {
    return item.box.area() > display.area() * 5 / 4;
}

/// The part of an item that its sprite should hold, from its origin.
PixelBox wantedBox(const DrawItem& item, const PixelBox& display) {
    return (isOversize(item, display) ? item.box.intersected(display) : item.box)
        .moved(-item.originX(), -item.originY());
}

/// The parts of an upright stretch's sprite that are drawn, from the item's origin, where that is not all of it: boxes
/// that do not overlap. Kept with the surface, which every item in its pose shares.
using DrawnParts = std::vector<PixelBox>;
const cairo_user_data_key_t drawnPartsKey{};

DrawnParts* drawnPartsOf(const Surface& surface) {
    return surface ? static_cast<DrawnParts*>(cairo_surface_get_user_data(surface.get(), &drawnPartsKey)) : nullptr;
}

void noteDrawnParts(const Surface& surface, DrawnParts parts) {
    cairo_surface_set_user_data(surface.get(), &drawnPartsKey, new DrawnParts(std::move(parts)),
                                [](void* data) { delete static_cast<DrawnParts*>(data); });
}

/// What of a box lies outside all of the parts, as boxes that do not overlap.
std::vector<PixelBox> outside(const PixelBox& box, const DrawnParts& parts) {
    std::vector<PixelBox> left;
    if (!box.empty())
        left.push_back(box);
    for (const PixelBox& part : parts) {
        std::vector<PixelBox> next;
        for (const PixelBox& piece : left) {
            const PixelBox cut = piece.intersected(part);
            if (cut.empty()) {
                next.push_back(piece);
                continue;
            }
            for (const PixelBox& rest : {PixelBox{piece.left, piece.top, piece.right, cut.top},
                                         PixelBox{piece.left, cut.bottom, piece.right, piece.bottom},
                                         PixelBox{piece.left, cut.top, cut.left, cut.bottom},
                                         PixelBox{cut.right, cut.top, piece.right, cut.bottom}}) {
                if (!rest.empty())
                    next.push_back(rest);
            }
        }
        left = std::move(next);
    }
    return left;
}

/// Whether a sprite holds the pixels of an item that it needs, from its origin.
bool holds(const Sprite& sprite, const PixelBox& wanted, const PixelBox& needed) {
    if (!(sprite.holdsPixels() && sprite.box.contains(wanted)))
        return false;
    const DrawnParts* const parts = drawnPartsOf(sprite.surface);
    return parts == nullptr || outside(needed, *parts).empty();
}

/// Gathers the pictures and texts that lack a good sprite. Within a mask, an item shows only within the mask's box,
/// and that is all of it that its sprite needs; a glow is blurred from all of its pieces, wherever they lie.
void collectBare(DrawList& list, const PixelBox& display, std::vector<BareItem>& bare,
                 const std::optional<PixelBox>& shownWithin = {}) {
    for (DrawItem& item : list) {
        const bool takesSprite = item.as<DrawItem::Bitmap>() != nullptr || item.as<DrawItem::Text>() != nullptr;
        if (takesSprite) {
            const PixelBox wanted = wantedBox(item, display);
            const PixelBox needed =
                shownWithin ? wanted.intersected(shownWithin->moved(-item.originX(), -item.originY())) : wanted;
            if (!holds(item.sprite, wanted, needed))
                bare.push_back({&item, needed});
        }
        std::optional<PixelBox> within = shownWithin;
        if (item.as<DrawItem::Masked>() != nullptr)
            within = within ? within->intersected(item.box) : item.box;
        else if (item.as<DrawItem::Glowing>() != nullptr)
            within.reset();
        collectBare(item.children, display, bare, within);
    }
}

/// How many display pixels one unit of a picture covers, along its own axes.
Size magnification(const Matrix& matrix) {
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

/// The size to decode a picture in: the display's own scale, doubled or halved until bilinear resampling does the rest
/// well. So few sizes are ever decoded, however a picture is animated.
BitmapCache::Key keyOf(const Image& image, const Matrix& matrix, const PixelBox& display) {
    constexpr double coarsest = 0.25;
    constexpr double finest = 2;
    const Matrix stretch = displayMatrix(display);
    const Size shown = magnification(matrix);
    const double scale = std::max(shown.width / stretch.a, shown.height / stretch.d);
    const PixelBox plain = PixelBox::nearest(stretch.apply(image.bounds));
    double level = std::clamp(std::exp2(std::ceil(std::log2(scale / mostStretch))), coarsest, finest);
    // The finest bitmap of a large picture would cost more memory than its sharpness is worth.
    if (level > 1 && plain.area() > display.area() / 8)
        level = plain.area() > display.area() / 2 ? 1 : std::numbers::sqrt2;
    return {image.file, std::max(1, PixelBox::whole(plain.width() * level + 0.5)),
            std::max(1, PixelBox::whole(plain.height() * level + 0.5))};
}

Surface surfaceOfPixels(const Image& image) {
    Surface surface = makeSurface(image.pixelWidth, image.pixelHeight);
    const auto pixels = pixelsOf(surface);
    if (pixels.empty() || pixels.size() != image.pixels.size())
        return nullptr;
    std::ranges::copy(image.pixels, pixels.begin());
    return surface;
}

/// The transform that stretches a bitmap's pixels over a picture's bounds.
Matrix stretchOver(const Rect& bounds, const Surface& bitmap) {
    const PixelBox size = boxOf(bitmap);
    return {bounds.width() / size.width(), 0, 0, bounds.height() / size.height(), bounds.left, bounds.top};
}

/// Cairo scales quickly only what is neither turned nor mirrored.
bool isUpright(const Matrix& matrix) {
    return matrix.a > 0 && matrix.b == 0 && matrix.c == 0;
}

void drawBitmap(cairo_t* pen, const Surface& bitmap, const Rect& bounds, cairo_filter_t filter) {
    transform(pen, stretchOver(bounds, bitmap));
    cairo_set_source_surface(pen, bitmap.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen), filter);
    cairo_set_operator(pen, CAIRO_OPERATOR_SOURCE);
    cairo_paint(pen);
}

/// From a baked picture's pixels to those of its item's sprite, which holds `box` of the item.
Matrix resampling(const DrawItem& item, const Image& image, const Surface& bitmap, const PixelBox& box) {
    const Matrix& m = item.matrix;
    const Matrix placement{m.a, m.b, m.c, m.d, static_cast<double>(-box.left), static_cast<double>(-box.top)};
    return placement * stretchOver(image.bounds, bitmap);
}

/// Whether only the part of a picture's sprite that shows need be drawn: an upright stretch, which Cairo's source
/// operator draws the same under a clip centred on the sprite, as long as nothing tints the whole sprite afterwards.
bool isDrawnInParts(const DrawItem& item, const Image* image) {
    return image != nullptr && !image->file.empty() && isUpright(item.matrix) && item.tint == Colour{};
}

/// Stretches an upright picture into those parts of its sprite, from the item's origin. Answers whether Cairo could.
/// Cairo fits its transform to the middle of what it draws: with the sprite's corners drawn too, that is the whole
/// sprite's middle, so the parts get the very pixels that a whole stretch would give them.
bool stretchOnto(const Sprite& sprite, const DrawItem& item, const Image& image, const Surface& bitmap,
                 const std::vector<PixelBox>& parts) {
    const Matrix& m = item.matrix;
    const Pen pen = penFor(sprite.surface);
    const int width = sprite.box.width();
    const int height = sprite.box.height();
    for (const PixelBox& part : parts) {
        const PixelBox box = part.moved(-sprite.box.left, -sprite.box.top);
        cairo_rectangle(pen.get(), box.left, box.top, box.width(), box.height());
    }
    cairo_rectangle(pen.get(), 0, 0, 1, 1);
    cairo_rectangle(pen.get(), width - 1, height - 1, 1, 1);
    cairo_clip(pen.get());
    transform(pen.get(),
              {m.a, m.b, m.c, m.d, static_cast<double>(-sprite.box.left), static_cast<double>(-sprite.box.top)});
    drawBitmap(pen.get(), bitmap, image.bounds, CAIRO_FILTER_BILINEAR);
    return cairo_status(pen.get()) == CAIRO_STATUS_SUCCESS;
}

/// Draws an upright stretch's sprite on over what the item needs of it and it lacks.
void drawOnOver(const Sprite& sprite, const DrawItem& item, const Image& image, const Surface& bitmap,
                const PixelBox& needed) {
    DrawnParts* const parts = drawnPartsOf(sprite.surface);
    if (parts == nullptr)
        return;
    const std::vector<PixelBox> missing = outside(needed, *parts);
    if (!missing.empty() && stretchOnto(sprite, item, image, bitmap, missing))
        parts->insert(parts->end(), missing.begin(), missing.end());
}

/// Scales, turns and tints a picture, or sets a text, into a sprite of its own. A baked picture comes as `bitmap`. An
/// upright stretch is drawn only over the part that is needed, which the sprite notes.
Sprite drawn(const DrawItem& item, const Image* image, const Surface& bitmap, const PixelBox& display,
             const std::optional<PixelBox>& needed = {}) {
    const bool baked = image != nullptr && !image->file.empty();
    if (image != nullptr && !bitmap)
        return {};
    const PixelBox box = wantedBox(item, display);
    const Matrix& m = item.matrix;
    const bool resampled = baked && !isUpright(m);
    // Resampling fills every pixel, and so does Cairo's source operator, which clears what lies off the bitmap. A text,
    // and a picture without a file, are drawn onto a cleared sprite, as before.
    Sprite sprite{baked ? makeUnclearedSurface(box.width(), box.height()) : makeSurface(box.width(), box.height()),
                  box};
    const Matrix placement{m.a, m.b, m.c, m.d, static_cast<double>(-box.left), static_cast<double>(-box.top)};
    if (needed && !needed->contains(box) && isDrawnInParts(item, image)) {
        const PixelBox part = needed->intersected(box);
        if (part.empty()) {
            noteDrawnParts(sprite.surface, {});
            return sprite;
        }
        if (!stretchOnto(sprite, item, *image, bitmap, {part}))
            return {};
        noteDrawnParts(sprite.surface, {part});
        return sprite;
    }
    if (resampled) {
        resample(bitmap, resampling(item, *image, bitmap, box), sprite.surface);
    } else {
        const Pen pen = penFor(sprite.surface);
        transform(pen.get(), placement);
        if (image != nullptr)
            drawBitmap(pen.get(), bitmap, image->bounds, baked ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
        else
            (*item.as<DrawItem::Text>())->draw(pen.get());
        // Giant lettering or a flattened picture spoils its surface, which would spoil the rest of the frame.
        if (cairo_status(pen.get()) != CAIRO_STATUS_SUCCESS)
            return {};
    }
    if (item.tint != Colour{})
        tintPixels(sprite.surface, item.tint);
    return sprite;
}

} // namespace

std::vector<std::string> SpriteMaker::equip(DrawList& list, const DrawList& inTheWings, const PixelBox& display) {
    poses_.forgetUnshown();
    std::vector<BareItem> bare;
    collectBare(list, display, bare);
    std::set<BitmapCache::Key> now;
    // What waits in the wings, and a picture that has just grown or shrunk past a size, which is drawn from the size
    // that it had meanwhile, are decoded behind the frames.
    std::set<BitmapCache::Key> soon;
    for (const auto& [item, needed] : bare) {
        if (const auto* image = item->as<DrawItem::Bitmap>(); image != nullptr && !(*image)->file.empty()) {
            const BitmapCache::Key key = keyOf(**image, item->matrix, display);
            const BitmapCache::Key* const standIn = bitmaps_.find(key) ? nullptr : standInFor(key);
            now.insert(standIn != nullptr ? *standIn : key);
            if (standIn != nullptr)
                soon.insert(key);
        }
    }
    for (const DrawItem& item : inTheWings)
        soon.insert(keyOf(**item.as<DrawItem::Bitmap>(), item.matrix, display));
    std::vector<std::string> unreadable = bitmaps_.prepare(now, soon, cacheBudget(stagesCached, display));
    std::map<PoseCache::Key, Sprite> madeBeside = makeLargeStretches(bare, display);
    for (const auto& [item, needed] : bare)
        item->sprite = spriteOf(*item, needed, display, madeBeside);
    poses_.endFrame(cacheBudget(posesCached, display));
    return unreadable;
}

SpriteMaker::Source SpriteMaker::sourceOf(const DrawItem& item, const PixelBox& display) const {
    const Image* const image = item.as<DrawItem::Bitmap>() != nullptr ? item.as<DrawItem::Bitmap>()->get() : nullptr;
    if (image == nullptr || image->file.empty())
        return {image};
    BitmapCache::Key key = keyOf(*image, item.matrix, display);
    Surface bitmap = bitmaps_.find(key);
    const BitmapCache::Key* const standIn = bitmap ? nullptr : standInFor(key);
    const bool standsIn = standIn != nullptr;
    if (standsIn) {
        key = *standIn;
        bitmap = bitmaps_.find(key);
    }
    return {image, std::move(key), std::move(bitmap), standsIn};
}

bool SpriteMaker::isShownAsDecoded(const DrawItem& item, const Source& source, const PixelBox& display) {
    return item.tint == Colour{} && !source.standsIn && isPlain(item.matrix, displayMatrix(display));
}

std::map<PoseCache::Key, Sprite> SpriteMaker::makeLargeStretches(const std::vector<BareItem>& bare,
                                                                 const PixelBox& display) const {
    struct Job {
        const DrawItem* item;
        Source source;
        PoseCache::Key pose;
        /// What all the items in its pose need of it.
        PixelBox needed;
        Sprite sprite{};
    };
    std::vector<Job> jobs;
    // Each bitmap goes to one job at most, as pixman counts the references to an image without a lock.
    std::set<BitmapCache::Key> sources;
    for (const auto& [item, needed] : bare) {
        const Matrix& m = item->matrix;
        if (!isUpright(m) || isOversize(*item, display))
            continue;
        Source source = sourceOf(*item, display);
        PoseCache::Key pose{source.key, m.a, m.b, m.c, m.d, item->tint};
        const auto same =
            std::ranges::find_if(jobs, [&](const Job& job) { return !(job.pose < pose || pose < job.pose); });
        if (same != jobs.end()) {
            same->needed = same->needed.united(needed);
            continue;
        }
        const PixelBox drawnOver = isDrawnInParts(*item, source.image) ? needed : wantedBox(*item, display);
        if (drawnOver.area() >= pixelsMadeBeside && source.bitmap && !isShownAsDecoded(*item, source, display) &&
            !poses_.keeps(pose) && !sources.contains(source.key)) {
            sources.insert(source.key);
            jobs.push_back({item, std::move(source), std::move(pose), needed});
        }
    }
    std::map<PoseCache::Key, Sprite> made;
    if (jobs.size() < 2)
        return made;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = jobs[index];
            job.sprite = drawn(*job.item, job.source.image, job.source.bitmap, display, job.needed);
        }
    };
    {
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min(mostMakers, jobs.size()))
            helpers.emplace_back(work);
        work();
    }
    for (Job& job : jobs)
        made.emplace(std::move(job.pose), std::move(job.sprite));
    return made;
}

Sprite SpriteMaker::spriteOf(const DrawItem& item, const PixelBox& needed, const PixelBox& display,
                             const std::map<PoseCache::Key, Sprite>& madeBeside) {
    const Source source = sourceOf(item, display);
    // Named references, not a structured binding, so that the lambda below may capture them.
    const Image* const image = source.image;
    const BitmapCache::Key& key = source.key;
    const Surface& bitmap = source.bitmap;
    if (image == nullptr)
        return drawn(item, nullptr, nullptr, display);
    if (image->file.empty())
        return drawn(item, image, surfaceOfPixels(*image), display);
    if (!bitmap)
        return {};
    if (isShownAsDecoded(item, source, display))
        return {bitmap, item.box.moved(-item.originX(), -item.originY())};
    const Matrix& m = item.matrix;
    const PoseCache::Key pose{key, m.a, m.b, m.c, m.d, item.tint};
    const PixelBox box = wantedBox(item, display);
    const bool oversize = isOversize(item, display);
    if (!isUpright(m) && item.tint == Colour{} &&
        (oversize || poses_.passes(pose, sizeof(std::uint32_t) * static_cast<std::size_t>(box.area())))) {
        if (!oversize)
            poses_.passed(pose);
        return {.box = box,
                .standIn = source.standsIn,
                .passing = std::make_shared<Sprite::Passing>(
                    Sprite::Passing{.source = bitmap, .placement = resampling(item, *image, bitmap, box)})};
    }
    if (oversize) {
        Sprite sprite = drawn(item, image, bitmap, display);
        sprite.standIn = source.standsIn;
        return sprite;
    }
    Sprite sprite = poses_.sprite(pose, [&] {
        const auto ready = madeBeside.find(pose);
        return ready != madeBeside.end() ? ready->second : drawn(item, image, bitmap, display, needed);
    });
    // Another item in the pose may have needed another part of it.
    if (sprite.surface && isDrawnInParts(item, image))
        drawOnOver(sprite, item, *image, bitmap, needed);
    sprite.standIn = source.standsIn;
    return sprite;
}

const BitmapCache::Key* SpriteMaker::standInFor(const BitmapCache::Key& key) const {
    return decoding_ == Decoding::behindTheFrames ? bitmaps_.standIn(key) : nullptr;
}

} // namespace tw
