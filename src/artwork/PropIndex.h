#pragma once

#include "stage/Image.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tw {

/// A baked picture, and the numbers of its data- attributes.
struct Prop {
    std::string name;
    std::shared_ptr<const Image> image;
    std::map<std::string, std::vector<double>, std::less<>> anchors;

    /// The anchor's numbers if it has just that many, else null.
    const std::vector<double>* anchor(std::string_view anchorName, std::size_t count) const;
};

/// The baker's list of pictures. A line is read only when its picture is first asked for:
/// name file left top width height columns rows silhouette {anchor count number...}
class PropIndex {
public:
    PropIndex(std::string text, std::string pictureFolder);
    PropIndex(const PropIndex&) = delete;
    PropIndex& operator=(const PropIndex&) = delete;

    /// Null for a name that was not baked.
    std::shared_ptr<const Prop> find(std::string_view name);

private:
    struct Line {
        std::string_view text;
        std::shared_ptr<const Prop> prop;
    };

    std::string text_;
    std::string pictureFolder_;
    std::unordered_map<std::string_view, Line> lines_;
};

} // namespace tw
