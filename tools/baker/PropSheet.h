#pragma once

#include "PropLibrary.h"

namespace tw::baker {

/// Draws pictures side by side on one labelled PNG, with their origins and anchors marked. A subject is a
/// picture's name ("bowl@pink" gives all parts), an SVG file or a folder of props. False if one failed.
bool writePropSheet(const PropLibrary& library, const std::vector<std::string>& subjects, const std::string& png);

} // namespace tw::baker
