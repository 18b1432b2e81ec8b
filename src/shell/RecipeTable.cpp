#include "shell/RecipeTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tw {
namespace {

constexpr Point aboveTheStage{108, -200};

constexpr std::array<Recipe, recipeCount> recipes{{
    {.page = "gamepage", .firstStep = 13, .finale = 12},
    {.page = "gamepage1", .finale = 9},
    {.page = "gamepage4", .finale = 6, .stopsEffects = true},
    {.page = "gamepage4", .firstStep = 8, .finale = 16, .stopsEffects = true},
    {.page = "gamepage5", .finale = 14},
    {.page = "gamepage6", .finale = 10},
    {.page = "gamepage7", .finale = 13},
    {.page = "gamepage8", .finale = 14},
    {.page = "gamepage9", .finale = 17},
    {.page = "gamepage10", .finale = 16, .needsReward = true},
    {.page = "gamepage11", .finale = 12, .needsReward = true},
    {.page = "gamepage12", .finale = 13, .needsReward = true},
}};

/// The more-games button shows from that step to the finale, two steps later.
std::vector<ButtonLayout> moreGamesFrom(int step) {
    return {{.firstStep = step, .lastStep = step + 2}, {.moreShown = false}};
}

std::vector<ButtonLayout> recipe1Buttons() {
    constexpr Point sound{1128, 50};
    return {{.firstStep = 12, .lastStep = 12, .more = {330, 48}, .sound = sound},
            {.firstStep = 10, .lastStep = 13, .sound = sound},
            {.more = aboveTheStage, .sound = sound}};
}

std::vector<ButtonLayout> recipe2Buttons() {
    constexpr Point sound{1131, 50};
    constexpr Point mute{1228, 50};
    return {{.firstStep = 9, .lastStep = 9, .more = {384, 54}, .sound = Point{931, 50}, .mute = Point{1028, 50}},
            {.firstStep = 7, .lastStep = 8, .sound = sound, .mute = mute},
            {.more = aboveTheStage, .sound = sound, .mute = mute}};
}

std::vector<ButtonLayout> recipe3And4Buttons() {
    constexpr Point sound{1123, 50};
    constexpr Point mute{1220, 50};
    const auto finale = [](int step) -> ButtonLayout {
        return {
            .firstStep = step, .lastStep = step, .more = {344, 54}, .sound = Point{907, 50}, .mute = Point{1004, 50}};
    };
    return {finale(6),
            finale(16),
            {.firstStep = 4, .lastStep = 5, .sound = sound, .mute = mute},
            {.firstStep = 14, .lastStep = 15, .sound = sound, .mute = mute},
            {.more = aboveTheStage, .sound = sound, .mute = mute}};
}

std::vector<ButtonLayout> recipe5Buttons() {
    constexpr Point sound{1123, 50};
    constexpr Point mute{1220.65, 50.85};
    return {
        {.firstStep = 12, .lastStep = 14, .sound = sound, .mute = mute},
        {.firstStep = 8, .lastStep = 8, .moreShown = false, .sound = Point{891.1, 50.85}, .mute = Point{988.65, 50.85}},
        {.moreShown = false, .sound = sound, .mute = mute}};
}

} // namespace

const std::vector<RecipePage>& recipePages() {
    // clang-format off
    static const std::vector<RecipePage> table{
        {.label = "gamepage", .classPrefix = "level", .advance = "removetween",
         .handover = Handover::AsCurtainRises, .advanceBound = 12, .stepsAfterInterstitial = {6},
         .overlay = "dis_screen", .buttons = recipe1Buttons(), .hasNextButton = true, .armsMusicKey = true},
        {.label = "gamepage1", .classPrefix = "candy.level", .advance = "removefun1",
         .handover = Handover::RaiseAtExchange, .advanceBound = 15,
         .buttons = recipe2Buttons(), .armsMusicKey = true},
        {.label = "gamepage4", .classPrefix = "layerbun.level", .advance = "removefun4",
         .advanceBound = 16, .stepsAfterInterstitial = {4, 12},
         .overlay = "dis_screen", .buttons = recipe3And4Buttons(), .armsMusicKey = true},
        {.label = "gamepage5", .classPrefix = "cake.level", .advance = "removefun5", .advanceBound = 14,
         .overlay = "dis_screen", .buttons = recipe5Buttons()},
        {.label = "gamepage6", .classPrefix = "mirelo.level", .advance = "removefun6", .advanceBound = 14,
         .overlay = "dis_screen", .buttons = moreGamesFrom(8)},
        {.label = "gamepage7", .classPrefix = "ice2.level", .advance = "removefun7", .advanceBound = 14,
         .overlay = "dis_screen2", .buttons = moreGamesFrom(11)},
        {.label = "gamepage8", .classPrefix = "mirelo8.level", .advance = "removefun8", .returnPage = "gamepage8ref",
         .overlay = "dis_screen7", .buttons = moreGamesFrom(12)},
        {.label = "gamepage9", .classPrefix = "tovasco1.level", .advance = "removefun9",
         .overlay = "dis_screen10", .overlayParkingFrame = 12, .buttons = moreGamesFrom(15)},
        {.label = "gamepage10", .classPrefix = "tovasco.level", .advance = "removefun10",
         .overlay = "dis_screen10", .overlayParkingFrame = 9, .buttons = moreGamesFrom(14)},
        {.label = "gamepage11", .classPrefix = "mirelo11.level", .advance = "removefun11",
         .overlay = "dis_screen11", .overlayParkingFrame = 9, .buttons = moreGamesFrom(10)},
        {.label = "gamepage12", .classPrefix = "mirelo12.level", .advance = "removefun12",
         .overlay = "dis_screen12", .overlayParkingFrame = 9, .buttons = moreGamesFrom(11)},
    };
    // clang-format on
    return table;
}

const RecipePage* findRecipePage(std::string_view label) {
    const auto found = std::ranges::find(recipePages(), label, &RecipePage::label);
    return found == recipePages().end() ? nullptr : &*found;
}

const ButtonLayout& RecipePage::buttonsOn(int step) const {
    const auto found = std::ranges::find_if(
        buttons, [step](const ButtonLayout& run) { return step >= run.firstStep && step <= run.lastStep; });
    return found == buttons.end() ? buttons.back() : *found;
}

const Recipe& recipeNumbered(int number) {
    if (number < 1 || number > recipeCount)
        throw std::out_of_range("there is no recipe " + std::to_string(number));
    return recipes[static_cast<std::size_t>(number - 1)];
}

} // namespace tw
