#pragma once

namespace tw {

/// The roles of the small clips that carry a button's or a sign's text.
enum class Label {
    chooseRecipe,    ///< The title of the recipe select.
    loading,         ///< On the curtain.
    moreGames,       ///< `more_btn`
    skip,            ///< `skip_btn`
    tryAgain,        ///< `try_mc`
    marketNext,      ///< `nextbt` of recipe 11's market: NEXT, and DONE on frame 2.
    firstHintPlay,   ///< `play1` of recipe 1's hint animations.
    hintPlay,        ///< `play1` of the other hint animations.
    loopingHintPlay, ///< A `play1` whose timeline keeps running.
    replay,          ///< `again_btn`
    play,            ///< The start page's `play_btn`.
    next,            ///< `nxt_btn`: NEXT, and BACK on frame 2.
    finaleNext,      ///< `next_bt` of recipe 5's finale.
    tap,             ///< `eat_mc`
    done,            ///< `done_btn`
};

} // namespace tw
