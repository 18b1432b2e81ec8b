#include "StationTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The bites that have gone into a node and all below it. The marks of the teeth do not count: in what they lay bare,
/// nor where they cut what the bitten clip holds.
std::size_t bitesIn(const Node& node) {
    if (node.name == "inside" || node.name == "rim")
        return 0;
    if (node.eraseMask)
        return node.eraseMask->holes().size();
    std::size_t bites = 0;
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        for (const auto& child : clip->children())
            bites += bitesIn(*child);
    }
    return bites;
}

/// How far from the middle of a bite the holes of a mask reach.
double reachFrom(const EraseMask::Hole& bite, const EraseMask& mask) {
    double reach = 0;
    for (const EraseMask::Hole& cut : mask.holes())
        reach = std::max(reach, std::hypot(cut.centre.x - bite.centre.x, cut.centre.y - bite.centre.y) + cut.radius);
    return reach;
}

class Finale : public EachStationTest {
protected:
    static constexpr Point onDish{590, 480};
    static constexpr Point offDish{1040, 150};

    void begin(const std::string& className) {
        open(className);
        stage.wait(3700);
    }
    void pick(int category) {
        tap((step->find("design1") ? "design" : "panel.c") + std::to_string(category));
        stage.wait(2100);
    }
    void choose(int choice, Point dropAt = onDish) {
        stage.drag(middleOf((step->find("panel1") ? "panel1.c" : "panel.c") + std::to_string(choice)), dropAt);
        stage.wait(1000);
    }
    std::string doneButton() const { return step->find("done_bt") ? "done_bt" : "done_btn"; }
    void startEating() {
        pick(1);
        choose(2);
        tap(doneButton());
        stage.wait(1100);
    }
    /// Takes the bites left after these many, and has another helping.
    void eatAgainAfter(int bitesTaken) {
        for (int bite = bitesTaken + 1; bite <= 7; ++bite)
            stage.tap(onDish);
        stage.wait(1600);
        tap("eat_mcc");
        stage.wait(1300);
    }
    void eatUp() {
        for (std::size_t bite = 1; bite < 7; ++bite) {
            stage.tap(onDish);
            EXPECT_EQ(bitesIn(*step), bite);
        }
        stage.tap(onDish);
        stage.tap(onDish);
        EXPECT_EQ(at("eat_cont").children().size(), 7U);
        stage.wait(1600);
        EXPECT_THAT(at("eat_cont").children(), IsEmpty());
    }
};

TEST_P(Finale, IsDecoratedEatenTwiceAndLeft) {
    root.state().lev = 99;
    begin(GetParam());
    startEating();
    eatUp();
    tap("eat_mcc");
    stage.wait(1300);
    EXPECT_EQ(bitesIn(*step), 0U);
    EXPECT_EQ(frameOf("eat_loader"), 1);
    eatUp();
    tap("finish_btn");
    stage.wait(4600);
    EXPECT_EQ(bitesIn(*step), 0U);
    EXPECT_TRUE(stageRect.contains(middleOf("vantrelMc")));

    const Node& dish = stage.targetAt(onDish);
    for (const Node* node = &dish; node != step; node = node->parent())
        EXPECT_EQ(node->alpha, 1) << node->path();
    tap("again_btn");
    EXPECT_EQ(root.startPageVisits, 1);
    // Recipe 1 restarts at its shop, which opens it.
    EXPECT_EQ(root.state().lev, GetParam() == finaleOf(1).className ? shopOf(1).number : 1);
    EXPECT_TRUE(root.more_btn().visible);
    EXPECT_EQ(root.advances, 0);
}

INSTANTIATE_TEST_SUITE_P(Finales, Finale,
                         testing::Values(finaleOf(1).className, finaleOf(2).className, finaleOf(3).className,
                                         finaleOf(4).className, finaleOf(6).className, finaleOf(7).className,
                                         finaleOf(8).className, finaleOf(9).className, finaleOf(10).className,
                                         finaleOf(11).className, finaleOf(12).className),
                         stepTestName);

TEST_F(Finale, ADropReplacesTheChoiceAndAMissStaysInHand) {
    root.state().emoji1 = 3;
    begin(finaleOf(8).className);
    const Clip& face = at("plate.ice1.c1");
    EXPECT_EQ(face.currentFrame(), 3);
    pick(1);
    choose(5, offDish);
    EXPECT_EQ(face.currentFrame(), 3);
    ASSERT_NE(stage.dragged(), nullptr);
    EXPECT_EQ(stage.dragged()->parent(), &root.cont_mc());
    stage.tap(onDish);
    EXPECT_EQ(face.currentFrame(), 5);
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_THAT(heard(), ElementsAre("click", "click", "objsound"));
}

TEST_F(Finale, QuickCategoryTapsDoNotKeepTheChoicesAway) {
    begin(finaleOf(8).className);
    for (const char* button : {"panel.c1", "panel.c2", "panel.c4"}) {
        tap(button);
        stage.wait(200);
    }
    EXPECT_EQ(frameOf("panel1"), 4);
}

TEST_F(Finale, DoneEndsTheDecoratingWhateverIsUnderWay) {
    begin(finaleOf(8).className);
    pick(2);
    choose(1, offDish);
    const Node& abandoned = *stage.dragged();
    at("panel.c3").dispatch(events::Down);
    tap("done_bt");
    heard();
    tap("panel.c4");
    tap("panel1.c2");
    tap("done_bt");
    stage.wait(2000);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_TRUE(abandoned.visible && !abandoned.takesInput);
    EXPECT_FALSE(at("panel1").stageBounds().overlaps(stageRect));
}

TEST_F(Finale, OfEatAgainAndFinishTheFirstPressWins) {
    begin(finaleOf(6).className);
    startEating();
    eatUp();
    tap("eat_mcc");
    tap("finish_btn");
    stage.wait(2000);
    EXPECT_TRUE(root.more_btn().visible);
    eatUp();
    tap("finish_btn");
    tap("eat_mcc");
    stage.wait(2000);
    stage.tap(onDish);
    EXPECT_EQ(bitesIn(*step), 0U);
    tap("more_btn");
    EXPECT_EQ(root.moreGamesRequests, 1);
}

TEST_F(Finale, TheRootsMoreButtonArrivesThoughTheFinaleIsLeftOnTheWay) {
    begin(finaleOf(1).className);
    startEating();
    eatUp();
    tap("finish_btn");
    stage.wait(1000);
    const Point onTheWay = root.more_btn().position();
    step->removeFromParent();
    stage.wait(2000);
    EXPECT_NE(onTheWay, (Point{1065, 436}));
    EXPECT_EQ(root.more_btn().position(), (Point{1065, 436}));
}

TEST_F(Finale, TheSecondPageOfCategoriesDecoratesBothPlates) {
    begin(finaleOf(2).className);
    tap("changepanel");
    pick(5);
    choose(3);
    EXPECT_EQ(frameOf("plate.c5"), 4);
    EXPECT_EQ(frameOf("plate1.c5"), 4);
}

TEST_F(Finale, ABiteMarksWhatItLaysBareItsCrumbsLandOnThePlateAndTheHintMovesOn) {
    begin(finaleOf(8).className);
    startEating();
    const Node& hint = at("hint_ani");
    const Point home = hint.position();
    // Where the hint points first, and high on the cake.
    const Point high{540, 300};
    for (const Point bite : {home, high})
        stage.tap(bite);
    EXPECT_EQ(bitesIn(*step), 2U);
    // The notches of the teeth reach beyond the bitten circles, over the dish as well as behind it.
    const Clip& overTheDish = at("plate.mc.rim");
    EXPECT_EQ(overTheDish.parent()->children().back().get(), &overTheDish);
    for (const char* inside : {"plate.inside.layers", "plate.mc.rim.layers"}) {
        for (const char* layer : {"line", "wall", "shade"}) {
            const auto& notches = at(std::string(inside) + "." + layer + ".bitten").children();
            ASSERT_EQ(notches.size(), 2U) << inside << layer;
            EXPECT_GT(notches.front()->stageBounds().width(), 2 * 1.3 * 40) << inside << layer;
        }
    }
    const auto& crumbs = at("eat_cont").children();
    ASSERT_EQ(crumbs.size(), 2U);
    const auto landedAt = [](const Node& crumb) { return static_cast<const Clip&>(crumb).child("landed").toStage({}); };
    EXPECT_DOUBLE_EQ(landedAt(*crumbs[0]).y, landedAt(*crumbs[1]).y);
    for (const Point bite : {home, high})
        EXPECT_GT(std::hypot(hint.x - bite.x, hint.y - bite.y), 40);

    eatAgainAfter(2);
    EXPECT_EQ(hint.position(), home);
    EXPECT_THAT(at("plate.mc.rim.layers.wall.bitten").children(), IsEmpty());
}

/// The first node of that name at or below this one.
const Node* named(const Node& node, std::string_view name) {
    if (node.name == name)
        return &node;
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        for (const auto& child : clip->children())
            if (const Node* found = named(*child, name))
                return found;
    }
    return nullptr;
}

TEST_F(Finale, ABiteThatReachesARoundCakesSideTakesScallopsOutOfItWhereTheDishHasGoneUntilEatAgain) {
    begin(finaleOf(8).className);
    startEating();
    const Node* sides = named(at("plate.inside"), "sides");
    ASSERT_TRUE(sides);
    const double side = sides->stageBounds().right;
    // In the middle of the cake its sides stay as they are.
    stage.tap({540, 450});
    EXPECT_FALSE(at("plate.inside.layers.wall").eraseMask);
    // Its notches cut the dish as well: the dish has gone in the whole notch, which reaches past the bitten circle.
    stage.tap({side - 50, 450});
    const EraseMask::Hole circle = at("plate.mc").eraseMask->holes().back();
    const EraseMask::Hole bite{circle.centre, 1.45 * circle.radius};
    for (const char* inside : {"plate.inside.layers", "plate.mc.rim.layers"}) {
        for (const char* layer : {"line", "wall", "shade"}) {
            const Clip& shown = at(std::string(inside) + "." + layer);
            ASSERT_TRUE(shown.eraseMask) << inside << layer;
            // What the scallops take within the side lies where the dish has gone, so that it shows nowhere.
            for (const EraseMask::Hole& cut : shown.eraseMask->holes()) {
                for (int each = 0; each < 36; ++each) {
                    const double towards = each * std::numbers::pi / 18;
                    const Point edge = cut.centre + Point{std::cos(towards), std::sin(towards)} * cut.radius;
                    if (edge.x < side) {
                        EXPECT_LE(std::hypot(edge.x - bite.centre.x, edge.y - bite.centre.y), bite.radius + 0.01)
                            << inside << layer;
                    }
                }
            }
        }
        // The outline stays along the scallops.
        EXPECT_LT(reachFrom(bite, *at(std::string(inside) + ".line").eraseMask),
                  reachFrom(bite, *at(std::string(inside) + ".wall").eraseMask))
            << inside;
    }
    eatAgainAfter(2);
    EXPECT_FALSE(at("plate.inside.layers.wall").eraseMask);
}

TEST_F(Finale, WhereTheRowAsksABiteThatReachesASideShadesItsFarWallAndLightsItsFloorUntilEatAgain) {
    begin(finaleOf(2).className);
    startEating();
    const Rect sides = named(at("inside"), "sides")->stageBounds();
    const double middle = (sides.top + sides.bottom) / 2;
    // In the middle of the cake a bite is a notch like any other.
    stage.tap({(sides.left + sides.right) / 2, middle});
    for (const char* wall : {"inside.layers.wall.side-walls", "plate.rim.layers.wall.side-walls"})
        EXPECT_THAT(at(wall).children(), IsEmpty()) << wall;
    const Point bite{sides.right - 20, middle};
    stage.tap(bite);
    for (const char* wall : {"inside.layers.wall.side-walls", "plate.rim.layers.wall.side-walls"}) {
        const auto& drawn = at(wall).children();
        ASSERT_EQ(drawn.size(), 2U) << wall;
        // The floor lies low in the bite's own notch; the far wall runs along the scallops beyond the side.
        const Rect floor = drawn.front()->stageBounds();
        EXPECT_GT(floor.top, bite.y) << wall;
        EXPECT_NEAR((floor.left + floor.right) / 2, bite.x, 1) << wall;
        const Rect far = drawn.back()->stageBounds();
        EXPECT_GT((far.left + far.right) / 2, sides.right) << wall;
        EXPECT_LT(far.left, bite.x) << wall;
    }
    eatAgainAfter(2);
    EXPECT_THAT(at("inside.layers.wall.side-walls").children(), IsEmpty());
}

TEST_F(Finale, WhereTheRowAsksABiteIntoTheFrontBelowTheTopShadesItsFarWallAndLightsItsFloor) {
    begin(finaleOf(7).className);
    startEating();
    const Rect sides = named(at("plate.inside"), "sides")->stageBounds();
    const double middle = (sides.left + sides.right) / 2;
    const std::array walls{"plate.inside.layers.wall.side-walls", "plate.mc.rim.layers.wall.side-walls"};
    // Into the top, a bite is dug down, not into the front.
    stage.tap({middle, sides.top - 30});
    for (const char* wall : walls)
        EXPECT_THAT(at(wall).children(), IsEmpty()) << wall;
    const Point bite{middle - 60, sides.top + 40};
    stage.tap(bite);
    for (const char* wall : walls) {
        const auto& drawn = at(wall).children();
        ASSERT_EQ(drawn.size(), 2U) << wall;
        // The far wall within the notch, around the bite; the floor over it, low in the notch.
        const Rect far = drawn.front()->stageBounds();
        EXPECT_TRUE(far.contains(bite)) << wall;
        EXPECT_LT(far.width(), 2 * 1.45 * 40) << wall;
        const Rect floor = drawn.back()->stageBounds();
        EXPECT_GT(floor.top, bite.y) << wall;
        EXPECT_NEAR((floor.left + floor.right) / 2, bite.x, 1) << wall;
    }
    eatAgainAfter(2);
    EXPECT_THAT(at(walls.front()).children(), IsEmpty());
}

TEST_F(Finale, ASideBiteIsLeftUnshadedWhereTheRowDoesNotAskForIt) {
    begin(finaleOf(8).className);
    startEating();
    stage.tap({named(at("plate.inside"), "sides")->stageBounds().right - 20, 450});
    EXPECT_EQ(step->find("inside.layers.wall.side-walls"), nullptr);
}

TEST_F(Finale, TheTeethNotchAToppersEdgeBeyondTheBittenCircleUntilEatAgain) {
    begin(finaleOf(9).className);
    startEating();
    stage.tap(onDish);
    const Clip& holder = at("plate.ice1.mc");
    ASSERT_EQ(holder.eraseMask->holes().size(), 1U);
    const EraseMask::Hole bite = holder.eraseMask->holes().front();
    EXPECT_EQ(bite.radius, 40);
    for (const auto& moved : holder.children()) {
        if (moved->name == "rim")
            continue;
        ASSERT_TRUE(moved->eraseMask) << moved->path();
        EXPECT_GT(reachFrom(bite, *moved->eraseMask), 1.3 * bite.radius) << moved->path();
    }
    eatAgainAfter(1);
    for (const auto& moved : holder.children())
        EXPECT_FALSE(moved->eraseMask) << moved->path();
}

TEST_F(Finale, OverlappingNotchesShadeOneHollowAndAFarOneItsOwn) {
    begin(finaleOf(8).className);
    startEating();
    // The second overlaps the first; the third lies well clear of both.
    for (const Point bite : {onDish, onDish + Point{40, -20}, Point{540, 300}})
        stage.tap(bite);
    const auto& bites = at("plate.mc").eraseMask->holes();
    ASSERT_EQ(bites.size(), 3U);
    const auto& shadows = at("plate.inside.layers.shade.shadows").children();
    const auto& overTheDish = at("plate.mc.rim.layers.shade.shadows").children();
    ASSERT_EQ(shadows.size(), 3U);
    ASSERT_EQ(overTheDish.size(), 3U);
    // Each notch takes the shadow of the other where it ate: none is left inside their union.
    for (const std::size_t each : {0U, 1U}) {
        ASSERT_TRUE(shadows[each]->eraseMask) << each;
        EXPECT_EQ(overTheDish[each]->eraseMask, shadows[each]->eraseMask) << each;
        const EraseMask::Hole& other = bites[1 - each];
        EXPECT_LT(reachFrom(other, *shadows[each]->eraseMask), 1.45 * 40 + 1) << each;
    }
    EXPECT_GT(shadows[1]->eraseMask->holes().size(), 0U);
    // The far one is cut by nothing: it shades its own notch whole.
    EXPECT_FALSE(shadows[2]->eraseMask);
    EXPECT_FALSE(overTheDish[2]->eraseMask);
}

TEST_F(Finale, ABiteWhileTheDishStillMovesKeepsItsNotchAroundTheBittenCircle) {
    begin(finaleOf(1).className);
    pick(1);
    choose(2);
    tap(doneButton());
    stage.tap(onDish);
    stage.wait(1100);
    const auto& holes = at("cake").eraseMask->holes();
    ASSERT_EQ(holes.size(), 1U);
    for (const char* notches : {"inside.layers.wall.bitten", "cake.rim.layers.wall.bitten"}) {
        const Rect notch = at(notches).children().front()->stageBounds();
        EXPECT_NEAR((notch.left + notch.right) / 2, holes.front().centre.x, 15) << notches;
        EXPECT_NEAR((notch.top + notch.bottom) / 2, holes.front().centre.y, 15) << notches;
    }
}

TEST_F(Finale, TheBrowniesTeethCutItsCoatAtTheTopUntilEatAgain) {
    begin(finaleOf(1).className);
    pick(3);
    choose(5);
    tap(doneButton());
    stage.wait(1100);
    stage.tap(onDish);
    const EraseMask::Hole bite = at("cake").eraseMask->holes().front();
    // The coat is cut along the top of the notch only: the round that leaves the rest of it is below the bite.
    for (const char* lip : {"inside.layers.lip", "cake.rim.layers.lip"}) {
        ASSERT_EQ(at(std::string(lip) + ".bitten").children().size(), 1U) << lip;
        ASSERT_EQ(at(lip).eraseMask->holes().size(), 1U) << lip;
        EXPECT_GT(at(lip).eraseMask->holes().front().centre.y, bite.centre.y) << lip;
    }
    eatAgainAfter(1);
    EXPECT_FALSE(at("inside.layers.lip").eraseMask);
}

TEST_F(Finale, WhereTheRowAsksTheCutCoatIsEdgedAlongItsLowerEdgeUntilEatAgain) {
    begin(finaleOf(7).className);
    startEating();
    stage.tap(onDish);
    for (const char* lip : {"plate.inside.layers.lip", "plate.mc.rim.layers.lip"}) {
        // A ring just outside the round that the walls take out of the coat, so that it runs along the band's edge.
        const EraseMask::Hole walls = at(lip).eraseMask->holes().front();
        const auto& edges = at(std::string(lip) + ".edges").children();
        ASSERT_EQ(edges.size(), 1U) << lip;
        const Rect ring = edges.front()->stageBounds();
        EXPECT_NEAR((ring.left + ring.right) / 2, walls.centre.x, 1) << lip;
        EXPECT_NEAR((ring.top + ring.bottom) / 2, walls.centre.y, 1) << lip;
        EXPECT_GT(ring.width() / 2, walls.radius) << lip;
        EXPECT_LT(ring.width() / 2, walls.radius + 5) << lip;
    }
    eatAgainAfter(1);
    EXPECT_THAT(at("plate.inside.layers.lip.edges").children(), IsEmpty());
}

TEST_F(Finale, ACoatIsLeftWithoutEdgesWhereTheRowDoesNotAskForThem) {
    begin(finaleOf(1).className);
    pick(1);
    choose(2);
    tap(doneButton());
    stage.wait(1100);
    stage.tap(onDish);
    EXPECT_EQ(step->find("inside.layers.lip.edges"), nullptr);
}

TEST_F(Finale, ATopperThatABiteReachesIsTakenWholeUntilEatAgain) {
    // The brownies' figure, which stands on the cake and would peek over a notch.
    begin(finaleOf(1).className);
    pick(3);
    choose(5);
    tap(doneButton());
    stage.wait(1100);
    const Node& topper = at("cake.de3");
    const Rect figure = topper.stageBounds();
    const double middle = figure.left + figure.width() / 2;
    // A bite at the front of the cake leaves the topper at the back of its top; one just under it takes it.
    stage.tap({middle, 560});
    EXPECT_EQ(topper.alpha, 1);
    stage.tap({middle, figure.bottom + 20});
    EXPECT_EQ(bitesIn(*step), 2U);
    EXPECT_EQ(topper.alpha, 0);
    // Where it stood is still the dish: a tap there bites as it did while the topper showed.
    stage.wait(1000);
    stage.tap({middle, figure.top + 10});
    EXPECT_EQ(bitesIn(*step), 3U);
    eatAgainAfter(3);
    EXPECT_EQ(topper.alpha, 1);
}

/// A decoration of many pieces, each of which goes only with a bite that reaches it.
struct Piecemeal {
    int recipe;
    int category;
    int choice;
    std::string decoration;
    std::size_t pieces;
};

class PiecesTaken : public Finale {
protected:
    void eatAPiece(const Piecemeal& row) {
        begin(finaleOf(row.recipe).className);
        pick(row.category);
        choose(row.choice);
        tap(doneButton());
        stage.wait(1100);
        const Clip* pieces = &at(row.decoration);
        while (pieces->children().size() == 1)
            pieces = &dynamic_cast<const Clip&>(*pieces->children().front());
        ASSERT_EQ(pieces->children().size(), row.pieces);
        // A bite at a piece at the back of the top, and the piece farthest from it.
        const auto topOf = [](const auto& piece) { return piece->stageBounds().top; };
        const Node& back = *std::ranges::min(pieces->children(), {}, topOf);
        const Point bitten = back.stageBounds().centre();
        const Node& far = *std::ranges::max(pieces->children(), {}, [&](const auto& piece) {
            return std::abs(piece->stageBounds().centre().x - bitten.x);
        });
        stage.tap(bitten);
        ASSERT_EQ(bitesIn(*step), 1U);
        EXPECT_EQ(back.alpha, 0);
        EXPECT_EQ(far.alpha, 1);
        EXPECT_EQ(at(row.decoration).alpha, 1);
        eatAgainAfter(1);
        for (const auto& each : pieces->children())
            EXPECT_EQ(each->alpha, 1);
    }
};

TEST_F(PiecesTaken, OfARingOfBerriesABiteTakesThoseThatItReachesUntilEatAgain) {
    eatAPiece({1, 2, 1, "cake.de2", 10});
}

TEST_F(PiecesTaken, OfTwoBeesABiteTakesTheOneThatItReachesUntilEatAgain) {
    // One at either side of the honey cake's top.
    eatAPiece({6, 4, 1, "plate.mc.ice1.c4", 2});
}

TEST_F(PiecesTaken, OfAnArcOfCandlesABiteTakesThoseThatItReachesUntilEatAgain) {
    eatAPiece({6, 4, 4, "plate.mc.ice1.c4", 5});
}

TEST_F(Finale, AHintWithAReplayButtonMovesOnWithoutItsButton) {
    begin(finaleOf(9).className);
    startEating();
    const Clip& hint = at("hint_ani");
    const Node& replay = hint.child("play1");
    const Point home = hint.position();
    const Point replayOnStage = replay.toStage({});
    stage.tap(hint.toStage({}));
    EXPECT_EQ(bitesIn(*step), 1U);
    EXPECT_NE(hint.position(), home);
    EXPECT_EQ(replay.toStage({}), replayOnStage);
    // The button still replays the hint, and is no bite.
    stage.wait(1000);
    stage.tap(replayOnStage);
    EXPECT_EQ(hint.currentFrame(), 2);
    EXPECT_EQ(bitesIn(*step), 1U);

    eatAgainAfter(1);
    EXPECT_EQ(hint.position(), home);
    EXPECT_EQ(replay.toStage({}), replayOnStage);
}

TEST_F(Finale, TheBirthdayCandlesAreOffWhileTheCakeIsEaten) {
    begin(finaleOf(4).className);
    const Clip& candles = at("plate.c1");
    startEating();
    EXPECT_EQ(candles.currentFrame(), 3);
    EXPECT_FALSE(candles.visible);
    eatUp();
    tap("finish_btn");
    stage.wait(600);
    EXPECT_TRUE(candles.visible);
}

} // namespace
} // namespace tw
