#pragma once

#include "localisation/LocVANTREL.h"
#include "localisation/LocalizationGAMETITLE.h"

namespace tw {

/// The dictionaries that the application lends to dialogs and services. Each is made, and chooses its language, on
/// first use. The root has a game dictionary of its own, and only that one follows the picker.
class SharedDictionaries {
public:
    SharedDictionaries(Stage& stage, Artwork& artwork, const Platform& platform)
        : stage_(stage), artwork_(artwork), platform_(platform) {}

    LocalizationGAMETITLE& game() { return game_ ? *game_ : game_.emplace(stage_, artwork_, platform_); }
    LocVANTREL& client() { return client_ ? *client_ : client_.emplace(platform_); }

private:
    Stage& stage_;
    Artwork& artwork_;
    const Platform& platform_;
    std::optional<LocalizationGAMETITLE> game_;
    std::optional<LocVANTREL> client_;
};

} // namespace tw
