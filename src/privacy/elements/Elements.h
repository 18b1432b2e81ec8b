#pragma once

#include "privacy/elements/VtlEf.h"

namespace tw {

/// A new element of the class that a name's prefix stands for; null for an unknown prefix.
std::shared_ptr<VtlEf> createElement(std::string_view prefix, Stage& stage, ElementHost& host);

} // namespace tw
