#pragma once

#include "PropLibrary.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace tw::baker {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface makeSurface(int width, int height);
Canvas makeCanvas(const Surface& surface);

/// A drawing as pixels, trimmed to what it covers.
class Raster {
public:
    explicit Raster(const Drawing& drawing);

    cairo_surface_t* surface() const { return surface_.get(); }
    int pixelsAcross() const { return cairo_image_surface_get_width(surface()); }
    int pixelsDown() const { return cairo_image_surface_get_height(surface()); }

    /// The trimmed box, in stage units.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return pixelsAcross() / scale_; }
    double height() const { return pixelsDown() / scale_; }

    std::string webp() const;

    /// "columns rows digits": a coarse grid of the cells that hold paint, row by row, four cells a hex digit.
    std::string silhouette() const;

private:
    Surface surface_;
    double scale_;
    double left_ = 0;
    double top_ = 0;
};

} // namespace tw::baker
