#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// Escapes every byte but letters, digits, "-._~" and the characters of `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = "");

/// Undoes `percentEncode`; nothing if an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);

/// Whether an address has the http or https scheme, and no control character.
bool isWebAddress(std::string_view address);

/// Whether an address has the store's scheme, "market", and no control character.
bool isStoreAddress(std::string_view address);

} // namespace tw
