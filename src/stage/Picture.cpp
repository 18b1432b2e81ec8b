/*
 * Hit-tests a bitmap: first its bounds, then, if it has a silhouette, the grid cell under the
 * point.
 */
#include "stage/Picture.h"

#include <algorithm>

namespace tw {

bool Picture::covers(Point local) const {
    if (!image || !image->bounds.contains(local))
        return false;
    const Rect& box = image->bounds;
    const Silhouette& grid = image->silhouette;
    if (grid.solid.empty())
        return true;
    // With 4 columns over a width of 100, 30 falls in column 1; the right edge itself would give 4
    // and is clamped to 3.
    const int column = std::min(static_cast<int>((local.x - box.left) / box.width() * grid.columns), grid.columns - 1);
    const int row = std::min(static_cast<int>((local.y - box.top) / box.height() * grid.rows), grid.rows - 1);
    return grid.solid[row * grid.columns + column];
}

} // namespace tw
