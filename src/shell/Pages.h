#pragma once

#include <string_view>

/// The frame labels of the root that are not recipe pages; those are in the recipe table.
namespace tw::pages {

/// The preloader is the root's first frame, which has no label.
inline constexpr int preloaderFrame = 1;
inline constexpr std::string_view start = "startpage";
inline constexpr std::string_view recipeSelect = "levelselect";

} // namespace tw::pages
