#pragma once

#include "Kit.h"
#include "artwork/PropName.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tw::baker {

/// One picture, ready to be rasterised: a self-contained SVG document and what its attributes say.
struct Drawing {
    std::string svg;
    double left = 0, top = 0, width = 0, height = 0; ///< The view box, in stage units.
    double scale = 2;                                ///< Pixels per stage unit.
    std::map<std::string, std::vector<double>> anchors;
};

/// The SVG files of assets/art/props.
class PropLibrary {
public:
    explicit PropLibrary(const std::filesystem::path& artFolder);

    const std::map<std::string, std::filesystem::path>& files() const { return files_; }

    /// Every part of a prop in its own colours, then in those that its data-variants lists.
    std::vector<PropName> picturesOf(const std::string& prop) const;

    Drawing compose(const PropName& name) const;

private:
    const std::filesystem::path& fileOf(const std::string& prop) const;

    Kit kit_;
    std::map<std::string, std::filesystem::path> files_;
};

} // namespace tw::baker
