#pragma once

#include "localisation/Localization.h"

namespace tw {

/// The engine of the cross-promotion client's dictionary: it has no picker, and logs under a name of its own.
class LocalizationVtl : public Localization {
protected:
    LocalizationVtl(const Platform& platform, std::string_view tablePrefix)
        : Localization(platform, tablePrefix, "LocalizationVtl") {}
};

} // namespace tw
