/*
 * Plays the shops, where goods on the shelf are tapped to match a list shown four entries to a
 * page. The parameterised test finds the shelf copies of each listed good by comparing pictures,
 * then checks that the copy counts and the list moves on. The other tests fix one shop and cover
 * timing, page turns and wrong goods. Sounds tell the outcome: yesobj for a good that counts,
 * noobj for one that does not. Reading them with heard() also empties the log, so each check sees
 * just what came since the last one.
 */
#include "StationTest.h"

#include "stage/Picture.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first picture in a node, however deep.
const Image* imageOf(const Node& node) {
    // The search goes depth first and yields null when no picture lies below the node.
    if (const auto* picture = dynamic_cast<const Picture*>(&node))
        return picture->image.get();
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        for (const auto& child : clip->children()) {
            if (const Image* image = imageOf(*child))
                return image;
        }
    }
    return nullptr;
}

class Shopping : public EachStationTest {
protected:
    // Milliseconds from opening until taps count: a tap at 1500 is ignored, one at 2100 is taken.
    static constexpr double untilArmed = 2100;

    /// Whatever stands in front of it.
    void press(int item) { at("store.it" + std::to_string(item)).dispatch(events::Down); }
};

// A shelf count that is off by one from the row would make the right picture a wrong tap.
TEST_P(Shopping, EveryItemThatLooksLikeAListedGoodCountsAsIt) {
    // The first pass takes the lowest numbered copy of each good and the second the highest, so
    // both ends of a row of copies are tried.
    for (const bool lastCopy : {false, true}) {
        // Drops the step of the pass before and its advance count, so that the check for one
        // advance holds in both passes.
        root.cont_mc().removeChildren();
        root.advances = 0;
        open(GetParam());
        stage.wait(untilArmed);
        for (int good = 1; step->find("store.bucket.item" + std::to_string(good)); ++good) {
            SCOPED_TRACE(good);
            // Entries are reused on each page: good 4 gives 3 % 4 + 1 = 4, and good 5 gives 4 % 4
            // + 1 = 1 on the next page.
            const Clip& entry = at("panel.panel" + std::to_string((good - 1) % 4 + 1));
            std::vector<int> copies;
            for (int item = 1; const Node* shelved = step->find("store.it" + std::to_string(item)); ++item) {
                // Compares image addresses, so two nodes match when they share the same image
                // object.
                if (imageOf(*shelved) == imageOf(entry.child("it")))
                    copies.push_back(item);
            }
            ASSERT_THAT(copies, testing::Not(IsEmpty()));
            EXPECT_EQ(entry.child("it").alpha, 1);
            EXPECT_EQ(root.advances, 0);
            press(lastCopy ? copies.back() : copies.front());
            stage.wait(1100);
            EXPECT_THAT(heard(), ElementsAre("yesobj"));
            EXPECT_EQ(entry.child("ti").alpha, 1);
            EXPECT_TRUE(at("store.bucket.item" + std::to_string(good)).visible);
            // Each fourth good completes a page, and the next entry can be checked only after the
            // panel has turned.
            stage.wait(good % 4 == 0 ? 2600 : 0);
        }
        EXPECT_EQ(root.advances, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, Shopping,
                         testing::Values(shopOf(7).className, shopOf(8).className, shopOf(9).className,
                                         shopOf(10).className, shopOf(12).className),
                         stepTestName);

TEST_F(Shopping, TheFirstGoodCountsOnlyWhenItLandsAndThePageTurnsAfterIt) {
    open(shopOf(8).className);
    stage.wait(1500);
    tap("store.it1");
    EXPECT_THAT(heard(), IsEmpty());
    stage.wait(600);

    const Point lastPressed = at("store.it13").position();
    for (const int item : {1, 5, 9, 13})
        press(item);
    // Four presses give three sounds at once. The fourth sound follows within the next 1000 ms,
    // when the first good has landed.
    EXPECT_EQ(heard().size(), 3U);
    EXPECT_FALSE(step->blocked());
    stage.wait(1000);
    EXPECT_THAT(heard(), ElementsAre("yesobj"));
    EXPECT_NEAR(at("store.yes_mc").x, lastPressed.x, 1);

    // Item 18 belongs to the next page. Until the panel has turned, a tap on it must neither count
    // nor shake, hence the empty log further down.
    tap("store.it18");
    stage.wait(1900);
    EXPECT_EQ(frameOf("panel"), 1);
    stage.wait(1700);
    EXPECT_THAT(heard(), IsEmpty());
    tap("store.it18");
    EXPECT_THAT(heard(), ElementsAre("yesobj"));
}

TEST_F(Shopping, TakenLaterAndUnlistedGoodsOnlyShake) {
    open(shopOf(8).className);
    stage.wait(untilArmed);
    press(5);
    // Discards the sounds of the good just taken, so the loop starts with an empty log.
    heard();
    // One good already taken, one listed on a later page and one not listed.
    for (const int item : {6, 18, 71}) {
        Clip& wrong = at("store.it" + std::to_string(item));
        const Point home = wrong.position();
        press(item);
        // One frame is enough to see the shake move the good, and by the tenth it is back within
        // half a unit.
        stage.frames(1);
        EXPECT_THAT(heard(), ElementsAre("noobj"));
        EXPECT_NE(wrong.position(), home);
        stage.frames(9);
        EXPECT_NEAR(wrong.x, home.x, 0.5);
        EXPECT_NEAR(wrong.y, home.y, 0.5);
    }
}

} // namespace
} // namespace tw
