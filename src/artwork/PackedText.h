#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// The baked art's text files (the picture index and the scenes) are stored deflated in gzip's format, under their
/// names with this added, so that `zcat` shows them.
inline constexpr std::string_view packedEnding = ".gz";

/// The same bytes for the same text, so that an unchanged file is not rewritten.
std::string packText(std::string_view text);

/// The text of the baked file "name" (stored as "name.gz"); nothing if it is missing or damaged.
std::optional<std::string> packedText(const std::string& name);

} // namespace tw
