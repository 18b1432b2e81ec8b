#pragma once

#include "localisation/LocalizationVtl.h"

namespace tw {

/// The cross-promotion client's dictionary, of three keys.
class LocVANTREL : public LocalizationVtl {
public:
    explicit LocVANTREL(const Platform& platform) : LocalizationVtl(platform, "assets/text/crosspromo/LocVANTREL_") {}
};

} // namespace tw
