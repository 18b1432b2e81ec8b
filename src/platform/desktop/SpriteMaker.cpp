#include "platform/desktop/SpriteMaker.h"

#include "platform/desktop/Flatten.h"
#include "platform/desktop/PixelEffects.h"
#include "platform/desktop/Resample.h"
#include "stage/Geometry.h"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <thread>

#include <numbers>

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

void collectBare(DrawList& list, const PixelBox& display, std::vector<DrawItem*>& bare) {
    for (DrawItem& item : list) {
        const bool takesSprite = item.as<DrawItem::Bitmap>() != nullptr || item.as<DrawItem::Text>() != nullptr;
        if (takesSprite && !(item.sprite.holdsPixels() && item.sprite.box.contains(wantedBox(item, display))))
            bare.push_back(&item);
        collectBare(item.children, display, bare);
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

/// Scales, turns and tints a picture, or sets a text, into a sprite of its own. A baked picture comes as `bitmap`.
Sprite drawn(const DrawItem& item, const Image* image, const Surface& bitmap, const PixelBox& display) {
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
    std::vector<DrawItem*> bare;
    collectBare(list, display, bare);
    std::set<BitmapCache::Key> now;
    // What waits in the wings, and a picture that has just grown or shrunk past a size, which is drawn from the size
    // that it had meanwhile, are decoded behind the frames.
    std::set<BitmapCache::Key> soon;
    for (const DrawItem* item : bare) {
        if (const auto* image = item->as<DrawItem::Bitmap>(); image != nullptr && !(*image)->file.empty()) {
            const BitmapCache::Key key = keyOf(**image, item->matrix, display);
            const BitmapCache::Key* const standIn = bitmaps_.find(key) ? nullptr : standInFor(key);
            now.insert(standIn != nullptr ? *standIn : key);
            if (standIn != nullptr)
                soon.insert(key);
        }
    }
    std::set<BitmapCache::Key> wings;
    for (const DrawItem& item : inTheWings)
        wings.insert(keyOf(**item.as<DrawItem::Bitmap>(), item.matrix, display));
    soon.insert(wings.begin(), wings.end());
    std::vector<std::string> unreadable = bitmaps_.prepare(now, soon, cacheBudget(stagesCached, display));
    std::map<PoseCache::Key, Sprite> madeBeside = makeLargeStretches(bare, wings, display);
    for (DrawItem* item : bare)
        item->sprite = spriteOf(*item, display, madeBeside);
    stretchedAway_.clear();
    wings_ = std::move(wings);
    poses_.endFrame(cacheBudget(posesCached, display));
    return unreadable;
}

SpriteMaker::Source SpriteMaker::sourceOf(const DrawItem& item, const PixelBox& display) const {
    const Image* const image = item.as<DrawItem::Bitmap>() != nullptr ? item.as<DrawItem::Bitmap>()->get() : nullptr;
    if (image == nullptr || image->file.empty())
        return {image};
    BitmapCache::Key key = keyOf(*image, item.matrix, display);
    if (stretchedAway_.contains(key))
        return {image, std::move(key)};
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

std::map<PoseCache::Key, Sprite> SpriteMaker::makeLargeStretches(const std::vector<DrawItem*>& bare,
                                                                 const std::set<BitmapCache::Key>& wings,
                                                                 const PixelBox& display) {
    struct Stretch {
        const DrawItem* item;
        PoseCache::Key pose;
        Sprite sprite{};
    };
    // Each bitmap goes to one job at most, as pixman counts the references to an image without a lock: its poses are
    // made one after another.
    struct Job {
        Source source;
        std::vector<Stretch> stretches{};
    };
    std::vector<Job> jobs;
    std::map<BitmapCache::Key, std::size_t> jobOf;
    std::set<PoseCache::Key> poses;
    for (const DrawItem* item : bare) {
        // Most items are turned or small, which is known without finding their pictures.
        const Matrix& m = item->matrix;
        if (!isUpright(m) || isOversize(*item, display) || wantedBox(*item, display).area() < pixelsMadeBeside)
            continue;
        Source source = sourceOf(*item, display);
        if (!source.bitmap)
            continue;
        PoseCache::Key pose{source.key, m.a, m.b, m.c, m.d, item->tint};
        if (isShownAsDecoded(*item, source, display) || poses_.keeps(pose) || !poses.insert(pose).second)
            continue;
        const auto [job, first] = jobOf.try_emplace(source.key, jobs.size());
        if (first)
            jobs.push_back({std::move(source)});
        jobs[job->second].stretches.push_back({item, std::move(pose)});
    }
    std::map<PoseCache::Key, Sprite> made;
    if (poses.size() < 2)
        return made;
    std::set<BitmapCache::Key> stretched;
    for (const Job& job : jobs)
        stretched.insert(job.source.key);
    // A picture that waited in the wings and that only its stretches need goes as soon as they are made, if the cache
    // would let it go at its next trim anyway, the pictures that it keeps regardless filling its budget: otherwise the
    // stretches are made beside all of those pictures, as a finale's cut layers are at its first bite.
    if (bitmaps_.keepsBeyond(stretched, wings, cacheBudget(stagesCached, display))) {
        // The poses in which the frame's items need each stretched picture, for a picture that only its stretches need.
        std::map<BitmapCache::Key, std::set<PoseCache::Key>> needed;
        for (const DrawItem* item : bare) {
            const Source source = sourceOf(*item, display);
            if (source.bitmap && stretched.contains(source.key)) {
                const Matrix& m = item->matrix;
                needed[source.key].insert({source.key, m.a, m.b, m.c, m.d, item->tint});
            }
        }
        for (const Job& job : jobs) {
            const BitmapCache::Key& key = job.source.key;
            // Held by the cache and this job alone.
            if (!job.source.standsIn && needed[key].size() == job.stretches.size() &&
                job.source.bitmap.use_count() == 2 && wings_.contains(key) && !wings.contains(key)) {
                bitmaps_.letGo(key);
                stretchedAway_.insert(key);
            }
        }
        // Those that free more than they take come first, so that the rest are made once their pictures have gone.
        const auto growth = [&](const Job& job) {
            std::int64_t pixels = 0;
            for (const Stretch& stretch : job.stretches)
                pixels += wantedBox(*stretch.item, display).area();
            if (stretchedAway_.contains(job.source.key))
                pixels -= std::int64_t{job.source.key.width} * job.source.key.height;
            return pixels;
        };
        std::ranges::stable_sort(jobs, {}, growth);
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = jobs[index];
            for (Stretch& stretch : job.stretches)
                stretch.sprite = drawn(*stretch.item, job.source.image, job.source.bitmap, display);
            // A picture that the cache has let go is freed here, before the stretches still to come are made.
            job.source.bitmap.reset();
        }
    };
    {
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min(mostMakers, jobs.size()))
            helpers.emplace_back(work);
        work();
    }
    for (Job& job : jobs) {
        for (Stretch& stretch : job.stretches)
            made.emplace(std::move(stretch.pose), std::move(stretch.sprite));
    }
    return made;
}

Sprite SpriteMaker::spriteOf(const DrawItem& item, const PixelBox& display,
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
    // A picture let go once its stretch was made has that stretch for every item that shows it.
    if (!bitmap && !stretchedAway_.contains(key))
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
    Sprite sprite = oversize ? drawn(item, image, bitmap, display) : poses_.sprite(pose, [&] {
        const auto ready = madeBeside.find(pose);
        return ready != madeBeside.end() ? ready->second : drawn(item, image, bitmap, display);
    });
    sprite.standIn = source.standsIn;
    return sprite;
}

const BitmapCache::Key* SpriteMaker::standInFor(const BitmapCache::Key& key) const {
    return decoding_ == Decoding::behindTheFrames ? bitmaps_.standIn(key) : nullptr;
}

} // namespace tw
