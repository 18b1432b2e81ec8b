#pragma once

#include <string>

namespace tw {

/// The consent values of a player who is a child nowhere. A script that leaves the child flags unset means a child.
inline const std::string ofAge = "int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; ";

} // namespace tw
