#pragma once

#include "platform/desktop/Surface.h"

#include <string>

namespace tw {

/// A page of captioned screenshots in rows and columns.
class Sheet {
public:
    /// `cellWidth` is in pixels; the cells have the stage's shape.
    Sheet(int columns, int rows, int cellWidth);

    void put(int column, int row, const Surface& screen, const std::string& caption);
    /// Throws if the file cannot be written.
    void save(const std::string& file) const;

private:
    Size cell_;
    Surface page_;
};

} // namespace tw
