/*
 * Splits the baked list into lines by picture name and turns a line into a prop on demand, keeping
 * the result for later requests. The table's keys and lines are views into the text that the index
 * owns, so that text must stay unchanged and in place.
 */
#include "artwork/PropIndex.h"

#include <algorithm>
#include <sstream>

namespace tw {
namespace {

Silhouette readSilhouette(std::istream& words) {
    Silhouette grid;
    std::string digits;
    words >> grid.columns >> grid.rows >> digits;
    for (const char digit : digits) {
        // Each hexadecimal digit holds four cells, lowest bit first: "5" gives solid, empty,
        // solid, empty. Rows follow each other without padding.
        const int cells = digit <= '9' ? digit - '0' : digit - 'a' + 10;
        for (int bit = 0; bit < 4; ++bit)
            grid.solid.push_back(((cells >> bit) & 1) != 0);
    }
    // Drops the spare bits of the last digit, as when 5 x 3 = 15 cells take four digits, and fills
    // up missing cells as empty.
    grid.solid.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
    return grid;
}

Prop readProp(std::string_view line, const std::string& pictureFolder) {
    std::istringstream words{std::string(line)};
    Prop prop;
    std::string file;
    Point corner;
    Size size;
    words >> prop.name >> file >> corner.x >> corner.y >> size.width >> size.height;
    // The silhouette comes from the same stream, so it has to be read after the size and before
    // the anchors.
    prop.image = std::make_shared<Image>(Image{.bounds = Rect::sized(corner.x, corner.y, size.width, size.height),
                                               .file = pictureFolder + '/' + file,
                                               .silhouette = readSilhouette(words)});
    std::string anchor;
    // "foot 1 32" stores {32} under "foot". A count of 0 stores nothing, so such an anchor is not
    // found.
    for (std::size_t count = 0; words >> anchor >> count;) {
        for (double number = 0; count-- > 0 && words >> number;)
            prop.anchors[anchor].push_back(number);
    }
    return prop;
}

} // namespace

const std::vector<double>* Prop::anchor(std::string_view anchorName, std::size_t count) const {
    const auto found = anchors.find(anchorName);
    return found != anchors.end() && found->second.size() == count ? &found->second : nullptr;
}

PropIndex::PropIndex(std::string text, std::string pictureFolder)
    : text_(std::move(text)), pictureFolder_(std::move(pictureFolder)) {
    for (std::string_view rest = text_; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        lines_[line.substr(0, line.find(' '))].text = line;
        // The last line may lack its line break, hence the `min`.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    }
}

std::shared_ptr<const Prop> PropIndex::find(std::string_view name) {
    const auto found = lines_.find(name);
    if (found == lines_.end())
        return nullptr;
    Line& line = found->second;
    if (!line.prop)
        line.prop = std::make_shared<Prop>(readProp(line.text, pictureFolder_));
    return line.prop;
}

} // namespace tw
