/*
 * Enters the shops in the registry, each under its class name with the table of goods it sells. A
 * good is a run of store item numbers, and a press is matched only against the page on show, so an
 * item listed for a later page is wrong until that page comes. Each page needs its own frame in
 * the panel, and no more goods than the panel has entries.
 */
#include "steps/shopping/Shops.h"

#include "root/StepRegistry.h"
#include "steps/shopping/TwoListShop.h"

namespace tw {

void registerShopping(StepRegistry& registry) {
    const auto add = [&](const std::string& className, ShopRow row) {
        // The scene follows from the class name, so the rows passed to `add` leave it out. The
        // shops registered directly have to name theirs.
        row.scene = Step::sceneOf(className);
        registry.add<ShoppingStep>(className, row);
    };
    // The third number picks the entry: on page two the third good shows in `panel4` and the
    // fourth in `panel3`. Items 42 to 55 belong to no good.
    registry.add<TwoListShop>("level13",
                              ShopRow{.scene = "recipe1/level13",
                                      .storeItems = 55,
                                      .list = {.pages = {{{1, 5}, {6, 11}, {12, 16}, {17, 20}},
                                                         {{21, 26}, {27, 31}, {32, 36, 4}, {37, 41, 3}}}},
                                      .basketPlace = {18, 164}},
                              TwoListShop::Manners{.restartsCount = true});
    // The goods end at item 47, so 48 to 51 match nothing on either page.
    registry.add<TwoListShop>(
        "candy.level2",
        ShopRow{.scene = "candy/level2",
                .storeItems = 51,
                .list = {.pages = {{{1, 5}, {6, 14}, {15, 23}, {24, 28}}, {{29, 33}, {34, 38}, {39, 44}, {45, 47}}}},
                .basketPlace = {26, 197},
                .advanceDelay = 1000},
        TwoListShop::Manners{.pressSound = "click"});
    // Eleven goods over pages of 4, 4 and 3, which are complete at counts of 4, 8 and 11. The runs
    // cover all 50 items.
    add("ice2.level1", {.storeItems = 50,
                        .list = {.pages = {{{1, 5}, {6, 11}, {12, 16}, {17, 21}},
                                           {{22, 26}, {27, 34}, {35, 38}, {39, 44}},
                                           {{45, 46}, {47, 48}, {49, 50}}}},
                        .basketPlace = {-41, 150}});
    // The fourth page holds a single good, the thirteenth. Items 54 to 71 are on no page.
    add("mirelo8.level1", {.storeItems = 71,
                           .list = {.pages = {{{1, 4}, {5, 8}, {9, 12}, {13, 17}},
                                              {{18, 21}, {22, 24}, {25, 28}, {29, 33}},
                                              {{34, 37}, {38, 41}, {42, 46}, {47, 49}},
                                              {{50, 53}}}},
                           .basketPlace = {12, 253}});
    add("tovasco1.level1", {.storeItems = 61,
                            .list = {.pages = {{{1, 4}, {5, 8}, {9, 13}, {14, 17}},
                                               {{18, 22}, {23, 26}, {27, 30}, {31, 37}},
                                               {{38, 40}, {41, 44}, {45, 48}, {49, 53}},
                                               {{54, 59}, {60, 61}}}},
                            .basketPlace = {-69, 146}});
    // Runs such as `{68, 68}` accept exactly one item. The five pages hold 17 goods, the last of
    // them alone on its page.
    add("tovasco.level1", {.storeItems = 71,
                           .list = {.pages = {{{1, 6}, {7, 11}, {12, 16}, {17, 23}},
                                              {{24, 30}, {31, 35}, {36, 43}, {44, 46}},
                                              {{47, 51}, {52, 55}, {56, 59}, {60, 61}},
                                              {{62, 64}, {65, 67}, {68, 68}, {69, 69}},
                                              {{70, 71}}}},
                           .basketPlace = {125, 167}});
    add("mirelo12.level1",
        {.storeItems = 41,
         .list = {.pages = {{{1, 5}, {6, 10}, {11, 15}, {16, 20}}, {{21, 27}, {28, 30}, {31, 38}, {39, 41}}}},
         .basketPlace = {-51, 133}});
}

} // namespace tw
