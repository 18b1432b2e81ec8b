/*
 * Makes Cairo image surfaces and drawing contexts and hands them out in smart pointers whose
 * deleters give them back to Cairo. The pixels belong to Cairo, to the surface through its user
 * data, or to whoever passed them to wrapPixels. Changes that transform and clipTo make to a pen
 * add up, until the PenState around them ends.
 */
#include "platform/desktop/Surface.h"

#include <cairo.h>

#include <cstdlib>

namespace tw {

namespace {

cairo_format_t formatOf(Channels channels) {
    return channels == Channels::Alpha    ? CAIRO_FORMAT_A8
           : channels == Channels::Colour ? CAIRO_FORMAT_RGB24
                                          : CAIRO_FORMAT_ARGB32;
}

} // namespace

Surface makeSurface(int width, int height, Channels channels) {
    return {cairo_image_surface_create(formatOf(channels), width, height), cairo_surface_destroy};
}

// Falls back to a cleared surface when it can't bring its own pixels: for a width that Cairo has
// no stride for, a height of zero or less, or a lack of memory.
Surface makeUnclearedSurface(int width, int height, Channels channels) {
    static cairo_user_data_key_t pixelsKey;
    const cairo_format_t format = formatOf(channels);
    const int bytesPerRow = cairo_format_stride_for_width(format, width);
    void* const pixels = bytesPerRow > 0 && height > 0
                             ? std::malloc(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height))
                             : nullptr;
    if (pixels == nullptr)
        return makeSurface(width, height, channels);
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, width, height, bytesPerRow);
    // From here on the surface owns the pixels and frees them when it is destroyed. Cairo tells
    // user data apart by the key's address, hence the static. If this fails, the pixels still have
    // to be freed here.
    if (cairo_surface_set_user_data(surface, &pixelsKey, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        std::free(pixels);
        cairo_surface_destroy(surface);
        return makeSurface(width, height, channels);
    }
    return {surface, cairo_surface_destroy};
}

Surface wrapPixels(void* pixels, int width, int height, int bytesPerRow) {
    auto* const bytes = static_cast<unsigned char*>(pixels);
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, bytesPerRow),
            cairo_surface_destroy};
}

// The row length counts too: the same memory cut into other rows is another picture. A null
// surface wraps nothing.
bool wraps(const Surface& surface, const void* pixels, int width, int height, int bytesPerRow) {
    return surface && cairo_image_surface_get_data(surface.get()) == pixels &&
           cairo_image_surface_get_width(surface.get()) == width &&
           cairo_image_surface_get_height(surface.get()) == height &&
           cairo_image_surface_get_stride(surface.get()) == bytesPerRow;
}

PixelBox boxOf(const Surface& surface) {
    return {0, 0, cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
}

std::span<std::uint32_t> pixelsOf(const Surface& surface) {
    // Brings pending drawing into memory before anyone reads it there.
    cairo_surface_flush(surface.get());
    cairo_surface_mark_dirty(surface.get()); // Or Cairo would go on taking a new surface for a clear one.
    // Four-byte pixels leave no padding between rows, so 10 by 4 pixels are 40 in one run.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
            static_cast<std::size_t>(boxOf(surface).area())};
}

Pen penFor(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

// The matrix works on coordinates before the transforms that the pen already has.
void transform(cairo_t* pen, const Matrix& matrix) {
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(pen, &native);
}

void setColour(cairo_t* pen, const Colour& colour) {
    cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha);
}

// Cuts the clip in force down to the box and can't widen it. The path is used up, and one begun
// earlier would join the box in it.
void clipTo(cairo_t* pen, const PixelBox& box) {
    cairo_rectangle(pen, box.left, box.top, box.width(), box.height());
    cairo_clip(pen);
}

PenState::PenState(cairo_t* pen) : pen_(pen) {
    cairo_save(pen_);
}

PenState::~PenState() {
    cairo_restore(pen_);
}

} // namespace tw
