#pragma once

#include "platform/Files.h"

namespace tw {

/// Reads a file of a 2-byte big-endian length and that many bytes of UTF-8; nothing if it is missing or broken.
std::optional<std::string> readCountedText(const Files& files, const FilePath& file);

/// Writes such a file. A text too long for its length field is refused, and the file stays as it was.
bool writeCountedText(Files& files, const FilePath& file, std::string_view text);

/// The text with a "?" for every NUL and every byte that is no part of a UTF-8 character.
std::string repairedUtf8(std::string_view text);

} // namespace tw
