#include "steps/finale/Finales.h"

#include "root/StepRegistry.h"
#include "steps/finale/BirthdayFinale.h"
#include "steps/finale/DesignFinale.h"
#include "steps/finale/PagedFinale.h"

namespace tw {
namespace {

using Slots = std::vector<std::vector<std::string>>;

constexpr const char* food = "plate.ice1";
constexpr RootButtonPlaces besideTheChoices{.more = Point{348, 66}, .sound = Point{918, 50}, .music = Point{1020, 50}};

/// The paths of the slots `c<number>` of one clip.
std::vector<std::string> slotsOf(const std::string& clip, std::initializer_list<int> numbers) {
    std::vector<std::string> paths;
    for (const int number : numbers)
        paths.push_back(clip + ".c" + std::to_string(number));
    return paths;
}

/// Category K shows on the slot `c<K>` of each of these clips.
Slots slotsOn(std::initializer_list<std::string> clips, int categories) {
    Slots slots(categories);
    for (int category = 1; category <= categories; ++category) {
        for (const std::string& clip : clips)
            slots[category - 1].push_back(slotsOf(clip, {category}).front());
    }
    return slots;
}

ChoicePanelRow atTheRight(Point in) {
    return {.in = in, .out = Point{1400, in.y}};
}

void addRecipe1(StepRegistry& registry) {
    EndRow end = slowEnd({1065, 436});
    end.bannerX = 16;
    end.againArmedEarly = false;
    end.firstStep = 13;
    const BiteRow bites{
        .holder = "cake", .movedIn = {}, .pressed = "cake", .radius = 70, .crumbs = "finale/crumbs/chocolate"};
    registry.add<DesignFinale>("level12",
                               FinaleRow{.scene = "recipe1/level12",
                                         .doneSound = "fireworks",
                                         .eatDelay = 0,
                                         .eating = {.bites = bites, .promptY = 118, .promptAwayY = -155, .hint = ""},
                                         .end = end});
}

template <class Finale = PanelFinale>
void add(StepRegistry& registry, const std::string& className, const DecoratingRow& decorating, FinaleRow finale) {
    finale.scene = Step::sceneOf(className);
    registry.add<Finale>(className, decorating, finale);
}

void addRecipe2(StepRegistry& registry) {
    const DecoratingRow decorating{.slots = slotsOn({"plate", "plate1"}, 8),
                                   .firstChoiceFrame = 2,
                                   .decorations = "dess",
                                   .dropTarget = "plate",
                                   .pickSound = "click",
                                   .dropSound = "objsound",
                                   .categoryPanelTo = {135, 392},
                                   .choicePanel = {.idleFrame = 0,
                                                   .in = {1184, 392},
                                                   .out = Point{1685, 392},
                                                   .seconds = 1,
                                                   .firstPickAtOnce = true,
                                                   .away = {.x = 1685}},
                                   .doneButton = "done_btn",
                                   .doneTo = {989, 157},
                                   .doneAway = {.y = -300}};
    const EatingRow eating{.bites = {.holder = "plate", .movedIn = {}, .radius = 50, .crumbs = "finale/crumbs/candy"},
                           .promptY = 120,
                           .promptAwayY = -192,
                           .hint = "smile",
                           .hintAnimation = "smile.pl.tray6_mc.icecone.hh.cone1"};
    add<PagedFinale>(registry, "candy.level9", decorating,
                     {.doneSound = "fireworks", .eating = eating, .end = slowEnd({1062, 442}, "buttonSnd")});
}

void addRecipes3And4(StepRegistry& registry) {
    DecoratingRow decorating{.slots = slotsOn({"plate"}, 3),
                             .firstChoiceFrame = 2,
                             .pickSound = "click",
                             .categoryPanelTo = {97, 382},
                             .choicePanel = {.idleFrame = 0, .in = {1175, 382}, .seconds = 1, .away = {.x = 1783}},
                             .doneTo = {988, 226},
                             .doneAway = {.x = 1700}};
    const EatingRow eating{.bites = {.holder = "mc", .movedIn = {"plate"}, .crumbs = "finale/crumbs/birthday"},
                           .promptY = 281,
                           .hintAnimation = coneHint,
                           .vanishes = "plate",
                           .refillSeconds = 0.2,
                           .returnSeconds = 0};
    FinaleRow finale{.doneSound = "fireworks", .eatDelay = 0, .eating = eating, .end = slowEnd({1065, 505})};
    add<BirthdayFinale>(registry, "layerbun.level16", decorating, finale);

    decorating.slots.front().emplace_back("plate.cc1");
    finale.eating.bites.sound = "eatsound";
    finale.eating.bites.crumbs = "finale/crumbs/strawberry";
    add(registry, "layerbun.level6", decorating, finale);
}

void addRecipe6(StepRegistry& registry) {
    DecoratingRow decorating{.slots = slotsOn({food}, 4),
                             .blanked = {"plate.ice1.c3", "plate.ice1.c4", "c5"},
                             .decorations = "desup",
                             .pickSound = "click",
                             .dropSound = "butt",
                             .categoryPanelTo = {110, 390},
                             .choicePanel = {.idleFrame = 6, .in = {745, 36}, .out = Point{745, -150}},
                             .rootButtons = {.more = Point{1160, 200}},
                             .doneTo = {1170, 660}};
    decorating.slots.push_back({"c5"});
    add(registry, "mirelo.level10", decorating,
        {.eating = {.bites = {.crumbs = "finale/crumbs/fruit"}, .hint = ""},
         .end = {.againTo = {.x = 1145, .y = 658}, .moreTo = {1145, 519}}});
}

void addRecipe7(StepRegistry& registry) {
    DecoratingRow decorating{
        .slots = slotsOn({food}, 4),
        .decorations = "desup5",
        .pickSound = "click",
        .dropSound = "objsound",
        .categoryPanelTo = {120, 390},
        .choicePanel = {.idleFrame = 8, .in = {1180, 390}, .out = Point{1460, 390}},
        .rootButtons = {.more = Point{348, 66}, .sound = Point{943, 50}, .music = Point{1040, 50}}};
    decorating.slots.push_back({"plate.c5"});
    const FinaleRow finale{
        .doneSound = "click",
        .eating = {.bites = {.crumbs = "finale/crumbs/unicorn"}, .hintAnimation = coneHint, .vanishes = food}};
    add(registry, "ice2.level13", decorating, finale);
}

void addRecipe8(StepRegistry& registry) {
    const DecoratingRow decorating{.slots = slotsOn({food}, 5),
                                   .blanked = slotsOf(food, {3, 4}),
                                   .blankFrame = 8,
                                   .flavourSlot = "plate.ice1.c1",
                                   .decorations = "desup0",
                                   .pickSound = "click",
                                   .dropSound = "objsound",
                                   .categoryPanelTo = {107, 385},
                                   .choicePanel = atTheRight({1171, 385}),
                                   .rootButtons = besideTheChoices};
    add(registry, "mirelo8.level14", decorating,
        {.eating = {
             .bites = {.crumbs = "finale/crumbs/smiley"}, .promptY = 93, .hintAnimation = coneHint, .vanishes = food}});
}

void addRecipes9And10(StepRegistry& registry) {
    const auto eatingSlots = [](std::initializer_list<int> numbers, std::string crumbs) {
        return EatingRow{.bites = {.holder = "plate.ice1.mc",
                                   .movedIn = slotsOf(food, numbers),
                                   .pressed = food,
                                   .crumbs = std::move(crumbs)},
                         .vanishes = food};
    };
    const FinaleRow cherry{.eating = eatingSlots({6, 3, 2, 4, 1}, "finale/crumbs/cherry")};
    add(registry, "tovasco1.level17",
        {.slots = slotsOn({food}, 6),
         .decorations = "desupnn",
         .categoryPanelTo = {119, 386},
         .choicePanel = atTheRight({1151, 386}),
         .rootButtons = besideTheChoices},
        cherry);
    add(registry, "tovasco.level16",
        {.slots = slotsOn({food}, 6),
         .decorations = "desupn",
         .categoryPanelTo = {123, 381},
         .choicePanel = atTheRight({1161, 381}),
         .rootButtons = besideTheChoices},
        {.eating = eatingSlots({5, 4, 3, 1, 2}, "finale/crumbs/rainbow")});
}

void addRecipe11(StepRegistry& registry) {
    const DecoratingRow decorating{
        .slots = {{"plate.ice1.c1"}, {"plate.c2"}, {"plate.ice1.c3"}, {"plate.c4"}, {"plate.c5"}},
        .blanked = {"plate.ice1.c1", "plate.c2", "plate.c4", "plate.c5"},
        .decorations = "desupnnv",
        .dropTarget = "plate",
        .categoryPanelTo = {109, 383},
        .choicePanel = atTheRight({1173, 383}),
        .rootButtons = besideTheChoices};
    add(registry, "mirelo11.level12", decorating,
        {.eating = {.bites = {.pressed = food, .crumbs = "finale/crumbs/carrot"}, .vanishes = food}});
}

void addRecipe12(StepRegistry& registry) {
    const DecoratingRow decorating{.slots = slotsOn({"plate"}, 5),
                                   .blanked = slotsOf("plate", {2, 3, 4}),
                                   .decorations = "desvij",
                                   .dropTarget = "plate",
                                   .categoryPanelTo = {104, 380},
                                   .choicePanel = atTheRight({1170, 380}),
                                   .rootButtons = besideTheChoices};
    const BiteRow bites{.movedIn = {food, "plate.c1", "plate.c2", "plate.c3"},
                        .pressed = "plate.mc",
                        .crumbs = "finale/crumbs/cheesecake"};
    add(registry, "mirelo12.level13", decorating,
        {.eating = {.bites = bites, .vanishes = "plate", .refillSeconds = 0.2}});
}

} // namespace

EndRow slowEnd(Point moreTo, std::string againSound) {
    return {.againTo = {.x = 1065},
            .moreTo = moreTo,
            .buttonSeconds = 2,
            .ownMoreButton = false,
            .bannerSeconds = 4,
            .againArmedEarly = true,
            .againSound = std::move(againSound)};
}

void registerFinales(StepRegistry& registry) {
    for (const auto addRecipes : {addRecipe1, addRecipe2, addRecipes3And4, addRecipe6, addRecipe7, addRecipe8,
                                  addRecipes9And10, addRecipe11, addRecipe12})
        addRecipes(registry);
}

} // namespace tw
