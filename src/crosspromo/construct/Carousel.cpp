/*
 * Shows a set of games one at a time, moving on by itself or by two arrows. `start` replaces the
 * set and shows the first game; the owner must then call `tick` once per frame, since the carousel
 * has no clock of its own. Each change goes through `showGame`, which swaps the icon, writes the
 * name and reports a first impression.
 */
#include "crosspromo/construct/Carousel.h"

#include "artwork/Artwork.h"
#include "crosspromo/construct/LoadThumb.h"
#include "localisation/Localization.h"
#include "localisation/TextKeys.h"
#include "platform/LetterCase.h"
#include "stage/Stage.h"

namespace tw {
namespace {

constexpr double secondsPerGame = 5;
constexpr double secondsAfterArrow = 5;
// Time is counted in frames, so a slow frame rate lengthens each game's turn.
constexpr double secondsPerFrame = 1 / (framesPerSecond + 0.001);
constexpr Size iconSize{140, 140};
constexpr int nameSize = 15;
/// The two animations that greet the first game.
constexpr std::array flourishes{"bee", "fx"};

} // namespace

Carousel::Carousel(Stage& stage, Artwork& artwork, Localization& dictionary,
                   std::function<void(EntryKey)> reportImpression)
    : Clip(stage), dictionary_(dictionary), reportImpression_(std::move(reportImpression)) {
    // Must come first: the arrows and text fields looked up below are part of this artwork.
    artwork.fill(*this, "crosspromo/McVantrelBanner");
    name = "bannerMc";
    armArrow("btnLeft", -1);
    armArrow("btnRight", 1);
    dictionary.locText(textField("txtMG"), IDS_TR_MORE_GAMES, {.maxLine = 1, .toCase = CaseMode::caseUp});
}

void Carousel::armArrow(std::string_view arrowName, int move) {
    Node& arrow = child(arrowName);
    arrow.buttonMode = true;
    arrow.on(events::Down, this, "turn", [this, move] {
        showGame(move);
        pauseSeconds_ = secondsAfterArrow;
    });
}

void Carousel::start(std::vector<BannerGame> games) {
    clear();
    games_ = std::move(games);
    showGame(0);
}

void Carousel::clear() {
    // Icons are detached while the list still names them; clearing it first would leave the last
    // one in the clip. Emptying `reported_` lets the next set report its impressions afresh.
    for (const BannerGame& game : games_)
        game.icon->removeFromParent();
    games_.clear();
    reported_.clear();
    current_ = 0;
    pauseSeconds_ = shownSeconds_ = 0;
    for (const char* flourish : flourishes)
        clip(flourish).stop();
}

void Carousel::tick() {
    if (!visible || !onStage())
        return;
    // The pause holds the turn's count but does not reset it. An arrow pressed 3 seconds into a
    // turn gives a pause of 5 and then the remaining 2, so the chosen game stays about 7 seconds.
    if (pauseSeconds_ > 0) {
        pauseSeconds_ -= secondsPerFrame;
    } else if ((shownSeconds_ += secondsPerFrame) >= secondsPerGame) {
        shownSeconds_ = 0;
        showGame(1);
    }
}

void Carousel::showGame(int move, bool withShine) {
    if (games_.empty())
        return;
    // A move of 0 stays on the current game and plays the greeting again.
    if (move == 0) {
        for (const char* flourish : flourishes)
            clip(flourish).gotoAndPlay(1);
    }
    const int count = static_cast<int>(games_.size());
    games_[static_cast<std::size_t>(current_)].icon->removeFromParent();
    // Adding the count keeps the remainder from going negative: with three games, one step back
    // from 0 gives (0 - 1 + 3) % 3 = 2.
    current_ = (current_ + move + count) % count;
    const BannerGame& game = games_[static_cast<std::size_t>(current_)];

    dictionary_.writeInArea(textField("txt"), dictionary_.letterCase().upper(game.name), {.size = nameSize});
    // `insert` reports true for a new key only, so a game is reported once per set however often
    // it comes round.
    if (reported_.insert(game.key).second)
        reportImpression_(game.key);
    game.icon->setSize(iconSize);
    Clip& icoCont = clip("icoCont");
    icoCont.addChild(game.icon);
    Clip& shine = icoCont.clip("osv");
    // The icon was just added to the same clip, so the shine is raised again to pass over it.
    shine.toFront();
    if (withShine)
        shine.gotoAndPlay(1);
}

} // namespace tw
