#pragma once

#include "artwork/Artwork.h"
#include "artwork/Reel.h"

namespace tw {

using ClipClasses = std::map<std::string, Artwork::ClipFactory, std::less<>>;

/// A reel made ready for the stage: the timeline that all its clips share, and where they stop.
class Film {
public:
    Film(const Reel& reel, const std::shared_ptr<const ClipClasses>& classes);

    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }
    /// Gives a clip the timeline and the stops; scripts that it has already stay.
    void load(Clip& clip) const;

private:
    std::shared_ptr<const Timeline> timeline_;
    std::vector<int> stops_;
    bool rests_;
};

} // namespace tw
