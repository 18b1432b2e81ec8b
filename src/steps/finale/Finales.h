#pragma once

#include "steps/StepList.h"
#include "steps/finale/PanelFinale.h"

#include <initializer_list>

namespace tw {

/// A recipe's finale in its list: `finale(decorating, row)`, or `finale<DesignFinale>(row)`.
template <class Finale = PanelFinale, class... Rows>
ListEntry finale(Rows... rows) {
    return placed<Finale>(StepRole::finale, std::move(rows)...);
}

/// Where recipes 6 to 12 hold the food on their plate.
inline constexpr const char* plateFood = "plate.ice1";

/// Where recipes 3 to 5, 7 and 8 keep the animation of their eating hint.
inline constexpr const char* coneHint = "hint_ani.tray6_mc.icecone.hj.cone1";

/// The root's buttons of recipes 8 to 12, beside the choices.
inline constexpr RootButtonPlaces besideTheChoices{
    .more = Point{348, 66}, .sound = Point{918, 50}, .music = Point{1020, 50}};

/// The end screen of recipes 1 to 5: a slow one, on which the root's more-games button slides to `moreTo`.
EndRow slowEnd(Point moreTo, std::string againSound = {});

/// The paths of the slots `c<number>` of one clip.
std::vector<std::string> slotsOf(const std::string& clip, std::initializer_list<int> numbers);
/// Category K shows on the slot `c<K>` of each of these clips.
std::vector<std::vector<std::string>> slotsOn(std::initializer_list<std::string> clips, int categories);
/// A choice panel that comes in from the right, and goes back out there.
ChoicePanelRow atTheRight(Point in);

} // namespace tw
