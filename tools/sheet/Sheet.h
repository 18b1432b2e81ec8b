#pragma once

#include "platform/desktop/Surface.h"

#include <string>

namespace tw {

/// A page of captioned pictures, numbered from 0, row by row.
class Sheet {
public:
    /// The size of a cell is in pixels.
    Sheet(int cells, int columns, int cellWidth, int cellHeight);

    /// Scales the picture to fill its cell.
    void put(int cell, const Surface& picture, const std::string& caption);
    /// Throws if the file cannot be written.
    void save(const std::string& file) const;

private:
    int columns_;
    int cellWidth_;
    int cellHeight_;
    Surface page_;
};

} // namespace tw
