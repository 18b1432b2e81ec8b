#pragma once

#include "PropLibrary.h"

#include <set>

namespace tw::baker {

/// Fills the baked art folder with pictures and their index, rasterising only what its cache lacks.
class Bakery {
public:
    Bakery(const PropLibrary& library, std::filesystem::path output, std::filesystem::path cache);

    /// Bakes these pictures and adds them to the index. Failures are printed, and make the result false.
    bool bake(const std::vector<PropName>& pictures);

    /// Every part of every prop.
    bool bakeLibrary();

    /// The index so far: a line a picture, as PropIndex reads it.
    std::string index() const;

    /// Writes the index and removes pictures that it does not name. Pictures that bake to the same bytes share a file.
    void finish();

private:
    /// Returns the picture's line of the index, less the name.
    std::string bakeOne(const PropName& name) const;

    const PropLibrary& library_;
    std::filesystem::path output_;
    std::filesystem::path cache_;
    std::map<std::string, std::string> lines_;
};

} // namespace tw::baker
