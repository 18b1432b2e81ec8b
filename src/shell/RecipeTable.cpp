/*
 * Holds the fixed data of the recipes and their pages, and the lookups that join it with the step
 * registry. A recipe names its page, and a page finds its recipes by comparing that name with its
 * own label, so the two tables must agree on the spelling. From a step number, find gives the
 * recipe and step, and buttonsOn turns those into a button layout.
 */
#include "shell/RecipeTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tw {
namespace {

// The negative y takes the more-games button out of view while moreShown stays true.
constexpr Point aboveTheStage{108, -200};

// Position decides the number: the entry at index 0 is recipe 1. Recipes 3 and 4 name the same
// page, so the entries cannot be told apart by label.
constexpr std::array<Recipe, recipeCount> recipes{{
    {.page = "gamepage"},
    {.page = "gamepage1"},
    {.page = "gamepage4", .stopsEffects = true},
    {.page = "gamepage4", .stopsEffects = true},
    {.page = "gamepage5"},
    {.page = "gamepage6"},
    {.page = "gamepage7"},
    {.page = "gamepage8"},
    {.page = "gamepage9"},
    {.page = "gamepage10", .needsReward = true},
    {.page = "gamepage11", .needsReward = true},
    {.page = "gamepage12", .needsReward = true},
}};

/// The more-games button shows on the last three steps.
std::vector<ButtonLayout> moreGamesAtTheEnd() {
    // The second layout has an empty list and so must stay last, where buttonsOn falls back on it.
    // Neither gives places for the toggles, which therefore stay where they are.
    return {{.on = {StepSpan::lastThree}}, {.moreShown = false}};
}

std::vector<ButtonLayout> recipe1Buttons() {
    constexpr Point sound{1128, 50};
    // The finale is also one of the last three steps, so its layout has to come first or it would
    // never be chosen.
    return {{.on = {StepSpan::finale}, .more = {330, 48}, .sound = sound},
            {.on = {StepSpan::lastThree, StepSpan::opening}, .sound = sound},
            {.more = aboveTheStage, .sound = sound}};
}

std::vector<ButtonLayout> recipe2Buttons() {
    constexpr Point sound{1131, 50};
    constexpr Point mute{1228, 50};
    // On the finale both toggles stand 200 further left than on the other steps: 1131 becomes 931
    // and 1228 becomes 1028.
    return {{.on = {StepSpan::finale}, .more = {384, 54}, .sound = Point{931, 50}, .mute = Point{1028, 50}},
            {.on = {StepSpan::lastThree}, .sound = sound, .mute = mute},
            {.more = aboveTheStage, .sound = sound, .mute = mute}};
}

std::vector<ButtonLayout> recipe3And4Buttons() {
    constexpr Point sound{1123, 50};
    constexpr Point mute{1220, 50};
    return {{.on = {StepSpan::finale}, .more = {344, 54}, .sound = Point{907, 50}, .mute = Point{1004, 50}},
            {.on = {StepSpan::lastThree}, .sound = sound, .mute = mute},
            {.more = aboveTheStage, .sound = sound, .mute = mute}};
}

std::vector<ButtonLayout> recipe5Buttons() {
    constexpr Point sound{1123, 50};
    constexpr Point mute{1220.65, 50.85};
    // Listed before the oven layout, so an oven step among the last three gets this one.
    return {{.on = {StepSpan::lastThree}, .sound = sound, .mute = mute},
            {.on = {StepSpan::oven}, .moreShown = false, .sound = Point{891.1, 50.85}, .mute = Point{988.65, 50.85}},
            {.moreShown = false, .sound = sound, .mute = mute}};
}

bool spans(StepSpan span, const RecipeSteps& recipe, const ListedStep& step) {
    switch (span) {
    case StepSpan::finale: return recipe.fromTheEnd(step) == 0;
    case StepSpan::lastThree: return recipe.fromTheEnd(step) < 3;
    // Compares addresses, not contents: the step must be the entry in the recipe's own list, since
    // a copy would never match.
    case StepSpan::opening: return &step == &recipe.opening();
    case StepSpan::oven: return step.role == StepRole::oven;
    }
    return false;
}

/// The lists of the recipes that the page hosts.
std::vector<const RecipeSteps*> recipesOn(const RecipePage& page, const StepRegistry& steps) {
    std::vector<const RecipeSteps*> hosted;
    // Goes up by recipe number and skips recipes that the registry lacks. On the shared page,
    // recipe 3 is therefore searched before recipe 4.
    for (int number = 1; number <= recipeCount; ++number) {
        if (const RecipeSteps* recipe = steps.recipe(number); recipe && recipeNumbered(number).page == page.label)
            hosted.push_back(recipe);
    }
    return hosted;
}

} // namespace

// Built on the first call and kept until the program ends, so pointers to its rows stay valid. A
// row that omits advanceBound gets the default of 18, which differs from giving lastFinale. Each
// row needs at least one button layout, because buttonsOn takes the last one as its fallback.
const std::vector<RecipePage>& recipePages() {
    // clang-format off
    static const std::vector<RecipePage> table{
        {.label = "gamepage", .advance = "removetween",
         .handover = Handover::AsCurtainRises, .advanceBound = lastFinale,
         .overlay = "dis_screen", .buttons = recipe1Buttons(), .hasNextButton = true, .armsMusicKey = true},
        {.label = "gamepage1", .advance = "removefun1",
         .handover = Handover::RaiseAtExchange, .advanceBound = 15,
         .buttons = recipe2Buttons(), .armsMusicKey = true},
        {.label = "gamepage4", .advance = "removefun4",
         .advanceBound = lastFinale,
         .overlay = "dis_screen", .buttons = recipe3And4Buttons(), .armsMusicKey = true},
        {.label = "gamepage5", .advance = "removefun5", .advanceBound = lastFinale,
         .overlay = "dis_screen", .buttons = recipe5Buttons()},
        {.label = "gamepage6", .advance = "removefun6", .advanceBound = 14,
         .overlay = "dis_screen", .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage7", .advance = "removefun7", .advanceBound = 14,
         .overlay = "dis_screen2", .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage8", .advance = "removefun8", .returnPage = "gamepage8ref",
         .overlay = "dis_screen7", .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage9", .advance = "removefun9",
         .overlay = "dis_screen10", .overlayParkingFrame = 12, .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage10", .advance = "removefun10",
         .overlay = "dis_screen10", .overlayParkingFrame = 9, .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage11", .advance = "removefun11",
         .overlay = "dis_screen11", .overlayParkingFrame = 9, .buttons = moreGamesAtTheEnd()},
        {.label = "gamepage12", .advance = "removefun12",
         .overlay = "dis_screen12", .overlayParkingFrame = 9, .buttons = moreGamesAtTheEnd()},
    };
    // clang-format on
    return table;
}

const RecipePage* findRecipePage(std::string_view label) {
    const auto found = std::ranges::find(recipePages(), label, &RecipePage::label);
    return found == recipePages().end() ? nullptr : &*found;
}

bool PageStep::afterInterstitial() const {
    // Reads the entry just before this one, so step must point into the contiguous list. The
    // opening is ruled out before step - 1 is formed, and a null step gives false.
    return step && step != &recipe->opening() && (step - 1)->interstitialAfter;
}

const ButtonLayout& RecipePage::buttonsOn(const PageStep& step) const {
    // The first match wins. A step that is two from the end fails the finale test (2 is not 0) but
    // passes lastThree (2 < 3). An unlisted step matches nothing and gets the last layout.
    const auto found = std::ranges::find_if(buttons, [&step](const ButtonLayout& layout) {
        return step.step &&
               std::ranges::any_of(layout.on, [&step](StepSpan span) { return spans(span, *step.recipe, *step.step); });
    });
    return found == buttons.end() ? buttons.back() : *found;
}

PageStep RecipePage::find(const StepRegistry& steps, int lev) const {
    for (const RecipeSteps* recipe : recipesOn(*this, steps)) {
        if (const ListedStep* step = recipe->numbered(lev))
            return {recipe, step};
    }
    return {};
}

int RecipePage::boundOfAdvance(const StepRegistry& steps) const {
    // A number in the row wins outright, as 15 does for "gamepage1". Otherwise the highest finale
    // counts: if recipes 3 and 4 ended at steps 12 and 14, their page would give 14. With no
    // registered recipe the bound is 0.
    if (advanceBound)
        return *advanceBound;
    int bound = 0;
    for (const RecipeSteps* recipe : recipesOn(*this, steps))
        bound = std::max(bound, recipe->finale().number);
    return bound;
}

const Recipe& recipeNumbered(int number) {
    // Tested before the subtraction and cast, since 0 would otherwise become a huge index. Number
    // 12 reads index 11, the last entry.
    if (number < 1 || number > recipeCount)
        throw std::out_of_range("there is no recipe " + std::to_string(number));
    return recipes[static_cast<std::size_t>(number - 1)];
}

} // namespace tw
