/*
 * Turns a clip into a text label by looking up its row in a constant table and building frame
 * scripts from it. A script may stop the clip, then fills the text at once or after a delay, and
 * may switch the root's input on. Labels with two texts get one script for each of two frames.
 */
#include "shell/LabelClips.h"

#include "localisation/Localization.h"
#include "stage/Clip.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

// One label's text and behaviour. The defaults suit the commonest kind of row, so the table names
// only what differs.
struct LabelRow {
    Label label;
    TextKey key;
    int lines = 3;
    /// In milliseconds; without one the text is filled at once.
    std::optional<int> delay = 10;
    /// Whether it switches the root's input and button mode on.
    bool wakesRoot = true;
    // When false, the clip plays on after its text is set, as `loopingHintPlay` does.
    bool stops = true;
    // Left empty for a label with one text, in which case no frame scripts are set.
    TextKey keyOnFrame2{};
};

// clang-format off
constexpr auto labelRows = std::to_array<LabelRow>({
    {.label = Label::chooseRecipe,    .key = IDS_TR_CHOOSE_RECIPE},
    {.label = Label::loading,         .key = IDS_TR_LOADING, .lines = 5, .delay = 0, .wakesRoot = false},
    {.label = Label::moreGames,       .key = IDS_TR_MORE_GAMES},
    {.label = Label::skip,            .key = IDS_TR_SKIP, .lines = 1},
    {.label = Label::tryAgain,        .key = IDS_TR_TRY_AGAIN},
    {.label = Label::marketNext,      .key = IDS_TR_NEXT, .lines = 20, .delay = 0, .wakesRoot = false,
                                      .keyOnFrame2 = IDS_TR_DONE},
    {.label = Label::firstHintPlay,   .key = IDS_TR_PLAY, .lines = 2, .delay = std::nullopt},
    {.label = Label::hintPlay,        .key = IDS_TR_PLAY, .lines = 1, .delay = std::nullopt, .wakesRoot = false},
    {.label = Label::loopingHintPlay, .key = IDS_TR_PLAY, .delay = 0, .wakesRoot = false, .stops = false},
    {.label = Label::replay,          .key = IDS_TR_REPLAY},
    {.label = Label::play,            .key = IDS_TR_PLAY, .lines = 1},
    {.label = Label::next,            .key = IDS_TR_NEXT, .keyOnFrame2 = IDS_TR_BACK},
    {.label = Label::finaleNext,      .key = IDS_TR_NEXT, .lines = 20, .delay = 0, .wakesRoot = false},
    {.label = Label::tap,             .key = IDS_TR_TAP},
    {.label = Label::done,            .key = IDS_TR_DONE},
});
// clang-format on

Callback frameScript(Clip& clip, const LabelRow& row, TextKey key, Localization& dictionary, Clip& root) {
    // The closures hold references. `row` lives in the constant table, but the clip, dictionary
    // and root must last as long as the scripts can run.
    const auto fill = [&clip, &row, key, &dictionary, &root] {
        dictionary.locText(clip.textField("txt"), key, {.maxLine = row.lines, .toCase = CaseMode::caseUp});
        if (row.wakesRoot)
            root.takesInput = root.buttonMode = true;
    };
    return [&clip, &row, fill] {
        if (row.stops)
            clip.stop();
        // A delay of 0 still counts as a delay and goes through `after`; only an absent one fills
        // the text within this call.
        if (row.delay)
            clip.after(*row.delay, fill);
        else
            fill();
    };
}

} // namespace

void makeLabelClip(Clip& clip, Label label, Localization& dictionary, Clip& root) {
    // The result is used untested, so each label passed in must have a row in the table.
    const LabelRow& row = *std::ranges::find(labelRows, label, &LabelRow::label);
    const Callback showFirstText = frameScript(clip, row, row.key, dictionary, root);
    // For `Label::next`, frame 1 shows `IDS_TR_NEXT` and frame 2 shows `IDS_TR_BACK`, filled anew
    // each time the script runs.
    if (!row.keyOnFrame2.empty()) {
        clip.setScript(1, showFirstText);
        clip.setScript(2, frameScript(clip, row, row.keyOnFrame2, dictionary, root));
    }
    // The clip may be past its first script already.
    showFirstText();
}

} // namespace tw
