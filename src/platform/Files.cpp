/*
 * Reduces a path to its plain names, so that "/a//./b/" becomes "a/b", and refuses it at the first
 * name that is not allowed.
 */
#include "platform/Files.h"

#include <algorithm>

namespace tw {

std::optional<std::string> FilePath::normalised() const {
    constexpr std::size_t longestName = 255;
    std::string result;
    for (std::size_t start = 0; start < path.size();) {
        // The last name has no "/" after it; `min` turns `npos` into the end of the path.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        start = end + 1;
        if (name == ".." || name.size() > longestName || name.find('\0') != std::string_view::npos)
            return std::nullopt;
        if (name.empty() || name == ".")
            continue;
        if (!result.empty())
            result += '/';
        result += name;
    }
    return result;
}

} // namespace tw
