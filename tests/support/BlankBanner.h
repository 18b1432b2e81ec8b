#pragma once

#include "artwork/Artwork.h"

namespace tw {

/// Lets a finale's scene be made without the cross-promotion client: its banner slot stays an empty clip.
inline void addBlankBanner(Artwork& artwork) {
    artwork.addClass("Vantrel", [](Stage& stage, std::shared_ptr<const Timeline> timeline) {
        return std::make_shared<Clip>(stage, std::move(timeline));
    });
}

} // namespace tw
