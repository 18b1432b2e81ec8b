#pragma once

#include "crosspromo/GameInfo.h"
#include "stage/Clip.h"

#include <set>

namespace tw {

class Artwork;
class LoadThumb;
class Localization;

/// One game of a banner set, with the icon that opens its store page.
struct BannerGame {
    EntryKey key;
    std::string name;
    std::shared_ptr<LoadThumb> icon;
};

/// The banner's version 2: one game at a time, moving on by itself or with two arrows.
class Carousel : public Clip {
public:
    /// Its origin is the middle of its top edge.
    static constexpr Size size{290, 240};

    Carousel(Stage& stage, Artwork& artwork, Localization& dictionary, std::function<void(EntryKey)> reportImpression);

    /// Starts at the first game; each is reported once, when it first comes up.
    void start(std::vector<BannerGame> games);
    void clear();
    /// Shows the current game again, now that a picture has come.
    void refresh() { showGame(0, false); }
    /// One display frame of an active game.
    void tick();

private:
    void showGame(int move, bool withShine = true);
    void armArrow(std::string_view arrowName, int move);

    Localization& dictionary_;
    std::function<void(EntryKey)> reportImpression_;
    std::vector<BannerGame> games_;
    std::set<EntryKey> reported_;
    int current_ = 0;
    double pauseSeconds_ = 0;
    double shownSeconds_ = 0;
};

} // namespace tw
