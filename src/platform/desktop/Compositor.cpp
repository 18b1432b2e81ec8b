/*
 * Draws a back-to-front list of items onto the frame, box by box and in bands, starting a band at
 * the frontmost opaque picture that covers it, if there is one. Groups recurse through a clip, a
 * glow or a layer down to figures and sprites. Where the pen's state is plain, sprites are written
 * straight to the pixels without Cairo, and what they touched is noted. From those notes the
 * compositor remembers which cells of the frame still hold the bare backdrop, so that the next
 * frame copies just the others. Halos and erased holes are kept between frames too.
 */
#include "platform/desktop/Compositor.h"

#include "platform/desktop/Flatten.h"
#include "platform/desktop/Halo.h"
#include "platform/desktop/PixelEffects.h"
#include "platform/desktop/Resample.h"

#include <cairo.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace tw {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
constexpr Colour backdrop{1, 1, 1};
/// A box is drawn in bands of at most this many rows, so that a layer, made for each band, is at most as large.
constexpr int bandRows = 128;
/// The frame's bare backdrop is kept in cells of a row and this many columns.
constexpr int bareColumns = 16;

// Draws a unit circle under a stretched pen. The stretch ends with `state`, while the path stays,
// so a later stroke has an even width. An empty box is skipped because a scale of zero would put
// the pen into an error state.
void traceEllipse(cairo_t* pen, const Rect& box) {
    if (box.empty())
        return;
    const PenState state(pen);
    cairo_translate(pen, box.centre().x, box.centre().y);
    cairo_scale(pen, box.width() / 2, box.height() / 2);
    cairo_arc(pen, 0, 0, 1, 0, 4 * quarterTurn);
}

void traceBox(cairo_t* pen, const Rect& box, double cornerRadius) {
    // The radius is held to half the shorter side, so that opposite corners do not overlap: a box
    // of 40 by 10 with a radius of 8 gets 5.
    const double radius = std::min({cornerRadius, box.width() / 2, box.height() / 2});
    if (radius <= 0) {
        cairo_rectangle(pen, box.left, box.top, box.width(), box.height());
        return;
    }
    const Rect centres = box.grown(-radius);
    // Cairo joins each arc to the end of the one before with a straight line, which makes the
    // sides of the box.
    cairo_arc(pen, centres.right, centres.bottom, radius, 0, quarterTurn);
    cairo_arc(pen, centres.left, centres.bottom, radius, quarterTurn, 2 * quarterTurn);
    cairo_arc(pen, centres.left, centres.top, radius, 2 * quarterTurn, 3 * quarterTurn);
    cairo_arc(pen, centres.right, centres.top, radius, 3 * quarterTurn, 4 * quarterTurn);
}

void trace(cairo_t* pen, const Figure& figure) {
    switch (figure.form) {
    case Figure::Form::Box: traceBox(pen, figure.box, figure.cornerRadius); break;
    case Figure::Form::Ellipse: traceEllipse(pen, figure.box); break;
    case Figure::Form::Polygon:
        // With no current point the first line merely moves there, so the path must be empty when
        // tracing starts.
        for (const Point corner : figure.points)
            cairo_line_to(pen, corner.x, corner.y);
        break;
    }
    cairo_close_path(pen);
}

void drawFigure(cairo_t* pen, const DrawItem& item, const Figure& figure) {
    const Colour multiplier = item.tint * Colour{.alpha = item.alpha};
    transform(pen, item.matrix);
    trace(pen, figure);
    if (figure.fill) {
        setColour(pen, *figure.fill * multiplier);
        cairo_fill_preserve(pen);
    }
    if (figure.stroke) {
        setColour(pen, *figure.stroke * multiplier);
        cairo_set_line_width(pen, figure.strokeWidth);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
    }
    // Filling and stroking kept the path, and restoring the pen's state does not remove it. Left
    // there, it would become part of the next figure.
    cairo_new_path(pen);
}

/// Whether an item is an opaque picture over the whole area, so that nothing behind it need be drawn.
bool hidesAllBehind(const DrawItem& item, const PixelBox& area) {
    // A surface without an alpha channel is what proves the picture opaque. A sprite that has no
    // surface yet does not count.
    return item.alpha == 1 && item.sprite.surface && item.box.contains(area) &&
           cairo_surface_get_content(item.sprite.surface.get()) == CAIRO_CONTENT_COLOR;
}

/// The figure that masks an item's other children, if it is an upright box: Cairo clips to that without a layer.
const Figure* boxMaskOf(const DrawItem& item) {
    // A faded item needs a layer in order to fade as one, so it does not qualify even if its mask
    // is a box.
    if (item.as<DrawItem::Masked>() == nullptr || item.alpha < 1)
        return nullptr;
    const DrawItem& mask = item.children.front();
    const Figure* const figure = mask.as<Figure>();
    // With b and c at zero the matrix merely scales and moves, so the box stays upright on the
    // display.
    const bool upright = mask.matrix.b == 0 && mask.matrix.c == 0;
    return figure != nullptr && upright && figure->form == Figure::Form::Box && figure->cornerRadius == 0 ? figure
                                                                                                          : nullptr;
}

} // namespace

void Compositor::draw(DrawList& list, const Surface& target, const std::vector<PixelBox>& boxes) {
    // Drops the holes of masks that no longer exist, and those of every mask when the display's
    // size has changed, as they were cut for the old size.
    std::erase_if(holes_, [&](const auto& entry) { return entry.first.expired() || boxOf(target) != display_; });
    display_ = boxOf(target);
    frame_ = &target;
    if (bare_.frame != target.get() || bare_.display != display_)
        bare_ = {};
    // Raised before the drawing, so that `drawSprite` can tell bands of this frame from those of
    // an earlier one.
    ++frames_;
    for (const PixelBox& box : boxes) {
        // Rows 10 to 310 are drawn as 10 to 138, 138 to 266 and 266 to 310.
        for (int top = box.top; top < box.bottom; top += bandRows)
            drawBand(list, target, {box.left, top, box.right, std::min(box.bottom, top + bandRows)});
    }
    cairo_surface_flush(target.get());
    frame_ = nullptr;
}

void Compositor::drawBand(DrawList& list, const Surface& target, const PixelBox& area) {
    const Pen pen = penFor(target);
    clipTo(pen.get(), area);
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hidesAllBehind(item, area); });
    auto front = list.begin();
    // Whether all that is drawn over the backdrop is known.
    bool known = false;
    // There are three ways to begin. With no cover the area is painted white. If the cover's own
    // pixels fill the area they are copied by `uncover`, and drawing goes on with the item in
    // front of it. Otherwise the cover is drawn like the rest.
    if (cover == list.rend()) {
        setColour(pen.get(), backdrop);
        cairo_paint(pen.get());
    } else if (cover->sprite.box.moved(cover->originX(), cover->originY()).contains(area)) {
        uncover(*cover, area);
        front = cover.base();
        known = true;
    } else {
        // `base()` of a reverse iterator points one past its item, so stepping back by one gives
        // the cover itself.
        front = cover.base() - 1;
    }
    drawn_.clear();
    for (DrawItem& item : std::span(front, list.end())) {
        if (!item.box.overlaps(area))
            continue;
        // Cleared for each item and set by `drawSprite` when its writes are accounted for. One
        // item that leaves it unset makes the whole band unknown.
        wrote_ = false;
        drawItem(pen.get(), item, area.intersected(item.box));
        // A sprite drawn plainly writes only where it says; Cairo may write anywhere within the area.
        known = known && wrote_ && item.children.empty() && item.as<Figure>() == nullptr;
    }
    // Called for a band of any kind: one that was drawn by other means must also lose the marks it
    // had.
    markBare(area, known);
}

namespace {

/// The first of the cells from `from` up to `end` whose bit is `value`, or `end`.
[[gnu::always_inline]] inline int nextCell(const std::uint64_t* row, int from, int end, bool value) {
    auto cell = static_cast<unsigned>(from);
    while (cell < static_cast<unsigned>(end)) {
        // Shifting puts the wanted cell at bit 0, so the count of trailing zeros is the distance
        // to the match. With cells 1 and 2 set, searching from 1 for a clear cell gives a distance
        // of 2, hence cell 3.
        const std::uint64_t word = (value ? row[cell / 64] : ~row[cell / 64]) >> (cell % 64);
        // The match may lie beyond `end` in the same word, so it is held to `end`.
        if (word != 0)
            return std::min(end, static_cast<int>(cell) + std::countr_zero(word));
        cell = (cell / 64 + 1) * 64;
    }
    return end;
}

/// Sets the bits of the cells from `first` up to `end`.
[[gnu::always_inline]] inline void setCells(std::uint64_t* row, int first, int end, bool value) {
    if (first >= end)
        return;
    const auto from = static_cast<unsigned>(first);
    const auto last = static_cast<unsigned>(end - 1);
    for (unsigned word = from / 64; word <= last / 64; ++word) {
        // The first and last words are masked at their ends and those between are taken whole. For
        // cells 3 up to 6, low is 3 and high is 5, which gives the mask 111000 in binary.
        const unsigned low = word == from / 64 ? from % 64 : 0;
        const unsigned high = word == last / 64 ? last % 64 : 63;
        const std::uint64_t mask = (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
        row[word] = value ? row[word] | mask : row[word] & ~mask;
    }
}

} // namespace

// Puts the backdrop's pixels back where the frame does not hold them already. A set bit in `bare_`
// says that one cell of a row still shows the backdrop from earlier. The bits hold for one frame,
// display size, picture and position; a change in one of these starts again with no bit set, so
// that everything is copied.
void Compositor::uncover(const DrawItem& backdrop, const PixelBox& area) {
    const Surface& sprite = backdrop.sprite.surface;
    const PixelBox at = backdrop.sprite.box.moved(backdrop.originX(), backdrop.originY());
    if (bare_.frame != frame_->get() || bare_.display != display_ || bare_.backdrop.lock() != sprite ||
        bare_.at != at) {
        // One word covers 64 cells of 16 columns, or 1024 columns: a display 1920 wide takes two
        // words a row.
        const int wordsPerRow = (display_.width() + 64 * bareColumns - 1) / (64 * bareColumns);
        bare_ = {frame_->get(), display_,
                 sprite,        at,
                 wordsPerRow,   std::vector<std::uint64_t>(static_cast<std::size_t>(wordsPerRow) * display_.height())};
    }
    // Cairo must finish its own pending drawing before the pixels are touched directly, and be
    // told afterwards which of them changed.
    cairo_surface_flush(sprite.get());
    cairo_surface_flush(frame_->get());
    const auto rowsOf = [](const Surface& surface) {
        return std::pair{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
                         cairo_image_surface_get_stride(surface.get()) / static_cast<int>(sizeof(std::uint32_t))};
    };
    const auto [from, fromPerRow] = rowsOf(sprite);
    const auto [onto, ontoPerRow] = rowsOf(*frame_);
    const int end = (area.right - 1) / bareColumns + 1;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint64_t* const cells = bare_.cells.data() + static_cast<std::ptrdiff_t>(y) * bare_.wordsPerRow;
        // Shifted by the backdrop's position, so that source and target are both indexed by the
        // display's column.
        const std::uint32_t* const source = from + static_cast<std::ptrdiff_t>(y - at.top) * fromPerRow - at.left;
        std::uint32_t* const target = onto + static_cast<std::ptrdiff_t>(y) * ontoPerRow;
        // Takes runs of cells that are not bare and copies each with one call. For columns 10 to
        // 40 with nothing bare, the run is cells 0 up to 3, cut back to the area: columns 10 to 40
        // again.
        for (int cell = area.left / bareColumns; (cell = nextCell(cells, cell, end, false)) < end;) {
            const int last = nextCell(cells, cell, end, true);
            const int left = std::max(area.left, cell * bareColumns);
            const int right = std::min(area.right, last * bareColumns);
            std::memcpy(target + left, source + left, sizeof(std::uint32_t) * static_cast<std::size_t>(right - left));
            cell = last;
        }
    }
    cairo_surface_mark_dirty_rectangle(frame_->get(), area.left, area.top, area.width(), area.height());
}

// Brings the bits up to date after a band. If the writes are known, the band's whole cells are
// marked bare and then those under `drawn_` are cleared; this order matters, since marking last
// would hide what was drawn. If they are not known, each cell that the band touches is cleared.
void Compositor::markBare(const PixelBox& area, bool known) {
    if (bare_.cells.empty())
        return;
    const auto rowAt = [&](int y) { return bare_.cells.data() + static_cast<std::ptrdiff_t>(y) * bare_.wordsPerRow; };
    const int cells = (display_.width() + bareColumns - 1) / bareColumns;
    // The cells that lie wholly within the area now hold the backdrop, unless something was drawn over them.
    const int first = known ? (area.left + bareColumns - 1) / bareColumns : 0;
    // Rounds inwards: columns 10 to 40 mark cell 1 alone, which is columns 16 to 31. At the
    // display's right edge the last cell may be cut short, and counts as whole because no column
    // of it lies beyond.
    const int end = !known ? 0 : area.right == display_.right ? cells : area.right / bareColumns;
    for (int y = area.top; y < area.bottom; ++y) {
        setCells(rowAt(y), first, end, true);
        if (!known)
            setCells(rowAt(y), area.left / bareColumns, (area.right - 1) / bareColumns + 1, false);
    }
    if (!known)
        return;
    for (const PixelBox& box : drawn_) {
        if (box.empty())
            continue;
        // Rounds outwards, unlike the marking: a cell that is covered in part is no longer bare.
        for (int y = box.top; y < box.bottom; ++y)
            setCells(rowAt(y), box.left / bareColumns, (box.right - 1) / bareColumns + 1, false);
    }
}

void Compositor::drawAll(cairo_t* pen, std::span<DrawItem> items, const PixelBox& area, bool ontoClear) {
    for (DrawItem& item : items) {
        // `exchange` grants `ontoClear` to the first item drawn alone. After it the target may
        // hold pixels, which a later layer must not mask or erase.
        if (item.box.overlaps(area))
            drawItem(pen, item, area.intersected(item.box), std::exchange(ontoClear, false));
    }
}

// The item's form decides the way, and the order of the tests counts: a box mask is looked for
// before falling back on a layer, which costs a surface of its own. The pen's state is restored on
// return, so the branches may change clip, matrix and operator freely.
void Compositor::drawItem(cairo_t* pen, DrawItem& item, const PixelBox& area, bool ontoClear) {
    const PenState state(pen);
    if (const Figure* figure = item.as<Figure>()) {
        drawFigure(pen, item, *figure);
    } else if (item.children.empty()) {
        drawSprite(pen, item);
    } else if (item.as<DrawItem::Glowing>() != nullptr) {
        drawGlowing(pen, item, area);
    } else if (const Figure* mask = boxMaskOf(item)) {
        clipTo(pen, PixelBox::nearest(item.children.front().matrix.apply(mask->box)));
        // The first child is the mask itself, which the clip has replaced.
        drawAll(pen, std::span(item.children).subspan(1), area, ontoClear);
    } else {
        drawLayer(pen, item, area, ontoClear);
    }
}

void Compositor::drawSprite(cairo_t* pen, DrawItem& item) {
    Sprite& sprite = item.sprite;
    const PixelBox box = sprite.box.moved(item.originX(), item.originY());
    std::optional<Straight> straight = straightArea(pen);
    // A sprite that is still passing has a source and a placement but no pixels of its own. In the
    // first frame that draws it, it is resampled straight onto the frame, band after band. If it
    // is drawn again in a later frame, or cannot go straight, it gets a surface, which is then
    // reused.
    if (sprite.passing) {
        Sprite::Passing& passing = *sprite.passing;
        if (straight && straight->target == *frame_ && item.alpha == 1 &&
            (passing.drawnIn == 0 || passing.drawnIn == frames_)) {
            passing.drawnIn = frames_;
            resampleOver(passing.source, passing.placement, box, *frame_, straight->area, &drawn_);
            wrote_ = true;
            return;
        }
        sprite.surface = makeUnclearedSurface(box.width(), box.height());
        resample(passing.source, passing.placement, sprite.surface);
        sprite.passing.reset();
    }
    // Nothing to draw means nothing written, so the band's notes remain complete.
    if (!sprite.surface) {
        wrote_ = true;
        return;
    }
    // Copied as it is, an opaque sprite would leave a layer's alpha as its own unused byte; faded sprites are
    // blended by our own code over the frame only.
    if (straight && straight->target != *frame_ &&
        (item.alpha != 1 || cairo_image_surface_get_format(sprite.surface.get()) != CAIRO_FORMAT_ARGB32))
        straight.reset();
    if (straight) {
        paintOver(sprite.surface, box.moved(straight->x, straight->y), straight->target, straight->area, item.alpha);
        // Pixels written to a layer are not noted, as their place there is not their place on the
        // frame; `drawBand` treats items with children as unknown.
        if (straight->target == *frame_) {
            drawn_.push_back(straight->area.intersected(box));
            wrote_ = true;
        }
        return;
    }
    // Through Cairo `wrote_` stays unset, so the band loses its bare marks.
    cairo_set_source_surface(pen, sprite.surface.get(), box.left, box.top);
    cairo_paint_with_alpha(pen, item.alpha);
}

// Tells whether the pen's drawing comes down to plain pixel writes, and if so where and within
// which area. That needs an identity matrix, the ordinary operator, a 32-bit target and a clip of
// one rectangle on whole pixels; otherwise the caller has to go through Cairo.
std::optional<Compositor::Straight> Compositor::straightArea(cairo_t* pen) const {
    cairo_matrix_t matrix;
    cairo_get_matrix(pen, &matrix);
    const bool plain =
        matrix.xx == 1 && matrix.yx == 0 && matrix.xy == 0 && matrix.yy == 1 && matrix.x0 == 0 && matrix.y0 == 0;
    if (!plain || cairo_get_operator(pen) != CAIRO_OPERATOR_OVER || frame_ == nullptr)
        return std::nullopt;
    Straight straight{*frame_};
    if (cairo_surface_t* const layer = cairo_get_group_target(pen); layer != frame_->get()) {
        // A layer that Cairo made for a group: its pixels lie at its device offset from the pen's.
        double x = 0;
        double y = 0;
        cairo_surface_get_device_offset(layer, &x, &y);
        if (cairo_surface_get_type(layer) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_image_surface_get_format(layer) != CAIRO_FORMAT_ARGB32 || x != std::floor(x) || y != std::floor(y))
            return std::nullopt;
        // The pointer does not own the layer, so it may be used just until the group is popped.
        straight = {Surface(Surface{}, layer), {}, static_cast<int>(x), static_cast<int>(y)};
    }
    const std::unique_ptr<cairo_rectangle_list_t, void (*)(cairo_rectangle_list_t*)> clip(
        cairo_copy_clip_rectangle_list(pen), cairo_rectangle_list_destroy);
    if (clip->status != CAIRO_STATUS_SUCCESS || clip->num_rectangles > 1)
        return std::nullopt;
    // A clip that shuts everything out has no rectangles; the area is then left at its default.
    if (clip->num_rectangles == 0)
        return straight;
    const cairo_rectangle_t& shown = clip->rectangles[0];
    const PixelBox area = PixelBox::nearest(Rect{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height});
    // Rounding must have changed nothing: an edge at 10.5 would need a half-covered pixel, which
    // is left to Cairo.
    if (area.left != shown.x || area.top != shown.y || area.width() != shown.width || area.height() != shown.height)
        return std::nullopt;
    // From the pen's coordinates to the target's pixels: in a layer that begins at column 100 the
    // offset is -100, so columns 100 to 140 become 0 to 40.
    straight.area = area.moved(straight.x, straight.y);
    return straight;
}

// Making a halo means drawing the pieces and blurring them, so the item keeps it for as long as
// `placementOf` can still fit it to the item. A halo that is merely shifted is painted as it is.
// One that is scaled or turned is first stretched into the item's sprite, which is kept as well.
void Compositor::drawGlowing(cairo_t* pen, DrawItem& item, const PixelBox& area) {
    const Glow& glow = item.as<DrawItem::Glowing>()->glow;
    const int reach = item.as<DrawItem::Glowing>()->reach;
    std::optional<Matrix> placement = item.halo ? placementOf(*item.halo, item, reach, display_) : std::nullopt;
    if (!placement) {
        item.halo = haloOf(item, glow, reach);
        placement = placementOf(*item.halo, item, reach, display_);
    }
    const bool moved = placement->a == 1 && placement->b == 0 && placement->c == 0 && placement->d == 1;
    if (!moved && !item.sprite.surface)
        item.sprite = item.halo->stretchedOver(*placement, item.box.intersected(display_));
    const auto paintHalo = [&] {
        const PenState state(pen);
        // Paints just where the pieces have already left pixels. Without a layer those would
        // include whatever lies behind the item.
        if (glow.inner)
            cairo_set_operator(pen, CAIRO_OPERATOR_ATOP);
        if (moved)
            cairo_set_source_surface(pen, item.halo->glow.get(), -placement->tx, -placement->ty);
        else
            cairo_set_source_surface(pen, item.sprite.surface.get(), item.sprite.box.left, item.sprite.box.top);
        cairo_paint(pen);
    };
    // An outer glow lies behind its pieces, so they can be drawn straight over it; an inner one needs them first.
    const bool layered = glow.inner || item.alpha < 1;
    // Fading needs the layer too: pieces that were faded singly would show through one another
    // where they overlap.
    if (layered) {
        clipTo(pen, area);
        cairo_push_group(pen);
    }
    if (!glow.inner)
        paintHalo();
    drawAll(pen, item.children, area);
    if (glow.inner)
        paintHalo();
    if (layered) {
        cairo_pop_group_to_source(pen);
        cairo_paint_with_alpha(pen, item.alpha);
    }
}

std::shared_ptr<Halo> Compositor::haloOf(DrawItem& item, const Glow& glow, int reach) {
    // Pieces just outside the display still glow into it, so the area goes beyond the edge by the
    // glow's reach, but no further.
    const PixelBox box = item.box.intersected(display_.grown(reach));
    const Surface strength = makeSurface(box.width(), box.height(), Channels::Alpha);
    {
        const Pen own = penFor(strength);
        cairo_translate(own.get(), -box.left, -box.top);
        // The surface holds alpha alone, so `straightArea` turns it down and the pieces are drawn
        // through Cairo.
        drawAll(own.get(), item.children, box);
    }
    blurIntoGlow(strength, glow, reach);
    auto halo = std::make_shared<Halo>(Halo{makeSurface(box.width(), box.height()), box, item.matrix, piecesOf(item)});
    const Pen own = penFor(halo->glow);
    setColour(own.get(), glow.colour);
    // The blurred alpha serves as a stencil through which the glow's colour is poured.
    cairo_mask_surface(own.get(), strength.get(), 0, 0);
    cairo_surface_flush(halo->glow.get());
    return halo;
}

void Compositor::drawLayer(cairo_t* pen, DrawItem& item, const PixelBox& area, bool ontoClear) {
    // An erased layer that holds a layer of its own alone erases within that one: a layer the less, the same pixels.
    const auto* erased = item.as<DrawItem::Erased>();
    if (erased != nullptr && item.children.size() == 1) {
        DrawItem& inner = item.children.front();
        // The inner layer must not be faded, as the merged layer takes a single alpha, the outer
        // item's. A box mask is ruled out because it makes a clip and no layer to erase within.
        if (inner.as<DrawItem::Masked>() != nullptr && inner.alpha == 1 && boxMaskOf(inner) == nullptr) {
            drawLayer(pen, inner, area, {erased, &item.box}, item.alpha, ontoClear);
            return;
        }
    }
    drawLayer(pen, item, area, {erased, &item.box}, item.alpha, ontoClear);
}

// Draws the children, keeps what the mask covers, takes out the holes and lays the result on the
// target. The order matters: masking and erasing act on whatever is in the layer, so the children
// must be there first.
void Compositor::drawLayer(cairo_t* pen, DrawItem& item, const PixelBox& area, Erasing erasing, double alpha,
                           bool ontoClear) {
    const bool masked = item.as<DrawItem::Masked>() != nullptr;
    // If the target is still clear it can serve as the layer, since masking and erasing have
    // nothing else to spoil. Fading and `Atop` need the finished result apart from the target, so
    // they rule this out.
    const bool inPlace = ontoClear && alpha == 1 && item.as<DrawItem::Atop>() == nullptr;
    clipTo(pen, area);
    if (!inPlace)
        cairo_push_group(pen);
    drawAll(pen, std::span(item.children).subspan(masked ? 1 : 0), area, true);
    if (masked) {
        cairo_push_group(pen);
        drawItem(pen, item.children.front(), area, true);
        cairo_pop_group_to_source(pen);
        // Multiplies what is there by the mask's alpha: 0.8 under a mask of 0.5 leaves 0.4, and
        // outside the mask nothing remains.
        cairo_set_operator(pen, CAIRO_OPERATOR_DEST_IN);
        cairo_paint(pen);
    }
    if (erasing.mask != nullptr) {
        const Holes& holes = holesOf(*erasing.mask, *erasing.box);
        if (holes.surface && holes.box.overlaps(area)) {
            const PenState state(pen);
            clipTo(pen, holes.box);
            cairo_set_source_surface(pen, holes.surface.get(), holes.box.left, holes.box.top);
            cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
            cairo_paint(pen);
        }
    }
    if (inPlace)
        return;
    // Popping also restores the pen as it was before the push, so the masking operator does not
    // carry over to the final paint.
    cairo_pop_group_to_source(pen);
    if (item.as<DrawItem::Atop>() != nullptr)
        cairo_set_operator(pen, CAIRO_OPERATOR_ATOP);
    cairo_paint_with_alpha(pen, alpha);
}

// Keeps one surface of holes per mask and adds to it. `reached` and `cut` count the holes that
// have been measured and drawn, so a call handles just those that came since. This relies on
// earlier holes keeping their index, place and size. The result has no surface as long as no hole
// touches the rows.
const Compositor::Holes& Compositor::holesOf(const DrawItem::Erased& erased, const PixelBox& itemBox) {
    Holes& holes = holes_[erased.mask];
    const Matrix toDisplay = displayMatrix(display_);
    const auto spotOf = [&](std::size_t hole) {
        const auto& [centre, radius] = erased.mask->holes()[hole];
        return Rect::around(centre, 2 * radius, 2 * radius);
    };
    // Whole rows: where an edge of the surface crosses a hole, Cairo shades some of its edge pixels differently, so
    // the rows that the item has taken bound it as before; within them, only what a hole touches is held.
    holes.rows =
        holes.rows.united(PixelBox{display_.left, itemBox.top, display_.right, itemBox.bottom}.intersected(display_));
    for (; holes.reached < erased.holes; ++holes.reached) {
        // A pixel more all round, for the curves that stand in for the ellipse.
        holes.touched = holes.touched.united(PixelBox::covering(toDisplay.apply(spotOf(holes.reached))).grown(1));
    }
    const PixelBox wanted = holes.rows.intersected(holes.touched);
    if (wanted.empty())
        return holes;
    if (!holes.surface || !holes.box.contains(wanted)) {
        Surface larger = makeSurface(wanted.width(), wanted.height(), Channels::Alpha);
        if (holes.surface && holes.cutOver == holes.rows) {
            // Only new holes reach beyond the box, and each of those cut so far is cut by the same rows as before, if
            // at all: they are copied as they are.
            const Pen copy = penFor(larger);
            // If the box grows from columns 100 to 200 into 80 to 200, the old pixels go to column
            // 20 of the larger surface.
            cairo_set_source_surface(copy.get(), holes.surface.get(), holes.box.left - wanted.left,
                                     holes.box.top - wanted.top);
            cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
            cairo_paint(copy.get());
        } else {
            // Every hole is cut again, in the same order, on the larger box.
            holes.cut = 0;
        }
        holes.surface = std::move(larger);
        holes.box = wanted;
        holes.cutOver = holes.rows;
    }
    const Pen pen = penFor(holes.surface);
    // The transform comes after the shift, so holes are mapped to the display first and then to
    // the surface, whose corner is the box's.
    cairo_translate(pen.get(), -holes.box.left, -holes.box.top);
    transform(pen.get(), toDisplay);
    for (; holes.cut < erased.holes; ++holes.cut) {
        traceEllipse(pen.get(), spotOf(holes.cut));
        cairo_fill(pen.get());
    }
    return holes;
}

} // namespace tw
