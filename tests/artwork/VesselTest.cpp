/*
 * Checks scenes that are written as a vessel with segments, such as pouring, cracking or stirring,
 * which the artwork turns into frames. A test loads a scene, goes to a frame and asks `shown` for
 * the boxes of a prop that can be seen there, so it judges by the picture and not by the names of
 * inner clips. The last tests look at what the timeline keeps for the step: where it stops, which
 * sounds it plays and which hooks it calls.
 */
#include "SceneFixture.h"
#include "stage/Picture.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Segments here use only pictures in their own colours, or those that the game's scenes have had baked.
class Vessel : public SceneFixture {
protected:
    /// Where the vessel, or a clip inside it, shows that prop now.
    std::vector<Rect> shown(const Clip& vessel, const std::string& prop) {
        std::vector<Rect> boxes;
        for (const auto& child : vessel.children()) {
            // A picture is matched by its image file, since children carry no prop name. Whatever
            // has alpha 0 is left out, and a hidden clip hides all that is inside it.
            const auto* picture = dynamic_cast<const Picture*>(child.get());
            if (picture && picture->alpha > 0 && picture->image && picture->image->file == artwork.image(prop)->file)
                boxes.push_back(picture->stageBounds());
            if (const auto* clip = dynamic_cast<const Clip*>(child.get()); clip && clip->alpha > 0)
                std::ranges::copy(shown(*clip, prop), std::back_inserter(boxes));
        }
        return boxes;
    }
};

// `to` gives the last frame of a segment: the flour is in at 40, the egg at 60 and the dough is
// stirred at 90. The reset has frame 91 to itself.
constexpr const char* flourThenStir = R"(
vessel: bowl
segments:
  - {to: 40, powder: cream, from: flour.open}
  - {to: 60, crack: egg}
  - {to: 90, stir: wooden-spoon, into: dough, texture: powder}
  - {frames: 91, reset: true})";

TEST_F(Vessel, APourLandsInsideAndItsContainerIsGoneAtTheCue) {
    Clip& bowl = load(flourThenStir);
    bowl.gotoAndStop(20);
    ASSERT_EQ(shown(bowl, "flour.open").size(), 1U);
    const Rect opening{-207, -132, 207, 0};
    const Rect stream = shown(bowl, "stream.powder@cream").at(0);
    // The point tested is the foot of the stream, at the middle of its width, which has to end
    // within the box of the opening.
    EXPECT_TRUE(opening.contains({stream.centre().x, stream.bottom}));
    // Frame 40 is the segment's last, where the step is called. Neither the container nor the
    // stream may still be in view while the game waits there.
    bowl.gotoAndStop(40);
    EXPECT_TRUE(shown(bowl, "flour.open").empty());
    EXPECT_TRUE(shown(bowl, "stream.powder@cream").empty());
}

TEST_F(Vessel, ContentsLastAndRiseUntilTheyAreMixedOrReset) {
    Clip& bowl = load(flourThenStir);
    EXPECT_TRUE(shown(bowl, "mound@cream").empty());
    bowl.gotoAndStop(40);
    const Rect heap = shown(bowl, "mound@cream").at(0);
    bowl.gotoAndStop(60);
    // y grows downwards, so a smaller top means that the egg has raised the heap.
    EXPECT_LT(shown(bowl, "mound@cream").at(0).top, heap.top);
    EXPECT_EQ(shown(bowl, "egg.raw").size(), 1U);

    bowl.gotoAndStop(90);
    // Stirring replaces flour and egg by one surface of dough, and the spoon has left by the last
    // frame.
    for (const char* gone : {"mound@cream", "egg.raw", "surface.powder@cream", "wooden-spoon"})
        EXPECT_TRUE(shown(bowl, gone).empty()) << gone;
    EXPECT_EQ(shown(bowl, "surface.powder@dough").size(), 1U);

    bowl.gotoAndStop(91);
    EXPECT_TRUE(shown(bowl, "surface.powder@dough").empty());
    // A reset empties the bowl but keeps its `bowlhit` child.
    EXPECT_NE(bowl.find("bowlhit"), nullptr);
}

TEST_F(Vessel, AnEggCrackedOntoFoodLiesAsTheSceneSaysAndIntoAnEmptyBowlAsAYolk) {
    Clip& onFlour = load("{vessel: bowl, contents: {fill: dough, texture: powder, level: 0.5},"
                         " segments: [{to: 30, crack: egg, lying: egg.runny}]}");
    onFlour.gotoAndStop(30);
    EXPECT_EQ(shown(onFlour, "egg.runny").size(), 1U);
    EXPECT_TRUE(shown(onFlour, "egg.raw").empty());

    // The same segment without contents: `lying` has no effect, as there is no food for the egg to
    // lie on.
    Clip& empty = load("{vessel: bowl, segments: [{to: 30, crack: egg, lying: egg.runny}]}");
    empty.gotoAndStop(30);
    EXPECT_EQ(shown(empty, "egg.yolk").size(), 1U);
    EXPECT_TRUE(shown(empty, "egg.runny").empty());
}

TEST_F(Vessel, ContentsRiseNoHigherThanAHeapedBowl) {
    const auto surfaceAt = [this](const std::string& level) {
        Clip& bowl =
            load("{vessel: bowl, segments: [{to: 40, powder: cream, from: flour.open, level: " + level + "}]}");
        bowl.gotoAndStop(40);
        return shown(bowl, "surface.powder@cream").at(0);
    };
    // Level 1.2 still rises above level 1, but 5 gives the very same box as 1.2. The limit
    // therefore lies above 1 and no higher than 1.2.
    const Rect heaped = surfaceAt("1.2");
    EXPECT_LT(heaped.top, surfaceAt("1").top);
    EXPECT_EQ(surfaceAt("5"), heaped);
}

TEST_F(Vessel, LayersPileUpAndAResetRebuildsTheFirstOnes) {
    Clip& cake = load(R"(
vessel: cake-stand
contents: {stack: sponge-layer}
segments: [{to: 9, stack: sponge-layer}, {frames: 10, reset: true}])");
    // Taken on frame 1, where the stand already holds the layer from `contents`.
    const auto first = shown(cake, "sponge-layer");
    cake.gotoAndStop(9);
    const auto both = shown(cake, "sponge-layer");
    ASSERT_EQ(both.size(), 2U);
    // The first box is the lower layer; the second sits 62 higher, so its top is the smaller
    // number.
    EXPECT_NEAR(both[0].top - both[1].top, 62, 0.01);
    cake.gotoAndStop(10);
    // A reset goes back to the starting contents, which here is one layer and not an empty stand.
    EXPECT_EQ(shown(cake, "sponge-layer"), first);
}

TEST_F(Vessel, NothingHangsInTheAirWhileAShakerWaits) {
    Clip& bowl = load("{vessel: bowl, segments: [{to: 60, shake: white, from: salt, pauses: [25]}]}");
    // Frame 25 is the pause. Grains left over from the shake before it would seem to hang there,
    // so none may show; by frame 35 they fall again.
    bowl.gotoAndStop(25);
    EXPECT_TRUE(shown(bowl, "speck.grain@white").empty());
    bowl.gotoAndStop(35);
    EXPECT_FALSE(shown(bowl, "speck.grain@white").empty());
}

// Several dishes strew the same list of bits, each at its own sizes, from one scene that holds it.
TEST_F(Vessel, BitsTakenApartFromAnotherSceneLieAsTheListWrittenOut) {
    const auto strewn = [this](const std::string& bits) {
        Clip& bowl = load("{define: {lumps: {params: {big: required}, children: [{prop: crumble.1, scale: $big},"
                          " {prop: crumble.3, turn: 40}]}}, vessel: bowl,"
                          " segments: [{to: 9, fill: batter, level: 0.5, count: 6, bits: " +
                          bits + "}]}");
        // Frame 9 ends the segment, so the bits have come to rest and their boxes can be compared.
        bowl.gotoAndStop(9);
        return std::pair{shown(bowl, "crumble.1"), shown(bowl, "crumble.3")};
    };
    const auto apart = strewn("{use: lumps, with: {big: 1.5}, apart: true}");
    // Six bits are dealt in turn from a list of two, which makes three of each. Equal boxes mean
    // that $big reached the scale and that each bit lies in the same place as with the list
    // written out.
    EXPECT_EQ(apart.first.size(), 3U);
    EXPECT_EQ(apart, strewn("[{prop: crumble.1, scale: 1.5}, {prop: crumble.3, turn: 40}]"));
    // Used whole, the scene is one bit of both lumps.
    EXPECT_EQ(strewn("{use: lumps, with: {big: 1.5}}").first.size(), 6U);
}

TEST_F(Vessel, StopsOnceWhereSegmentsEndUnlessOneGoesOn) {
    const Clip& bowl = load(R"(
vessel: bowl
segments:
  - {frames: 2-30, whisk: none, goes-on: true}
  - {to: 40, sparkle: true}
  - {frames: 20-40, crack: egg}
  - {to: 60, pour: milk})");
    // The first segment goes on, so 30 is no stop. Two segments end at 40 and give one stop
    // between them.
    EXPECT_THAT(bowl.timeline()->segmentEnds(), ElementsAre(40, 60));
}

// The step plays what the scene says: a segment's sound at its start, or at each frame of a series, where the sounds
// stop, and its end with the hook that hears it, or none. A vessel inside a clip that is keyed by hand gives them to
// that clip, which is the one that the step plays.
TEST_F(Vessel, WritesTheFrameScriptsOfItsSegments) {
    const Clip& tin = load(R"(
length: 40
children:
  - vessel: bowl
    sync: true
    calls: truefun
    segments:
      - {to: 20, pour: milk, start: 6, sound: Milk, name: milk}
      - {to: 30, powder: cream, start: 24, sound: powder2, sound-at: 25, calls: tweenfun}
      - {to: 36, crack: egg, goes-on: true}
      - {to: 40, sparkle: true, sound: powder, sound-at: [37, 39], sound-stops: [39, 40], calls: none})");
    // The order counts here. `truefun` comes from the vessel and holds for the pour, which names
    // no hook; the powder puts its own in its place. The egg goes on and leaves no cue at 36. For
    // the last segment the stops come before the sounds, so at 39 the old sound ends before the
    // new one starts.
    EXPECT_THAT(tin.timeline()->cues,
                ElementsAre(SceneCue{6, "Milk"}, SceneCue{20, "", "truefun", true}, SceneCue{25, "powder2"},
                            SceneCue{30, "", "tweenfun", true}, SceneCue{39, "", "", false, true},
                            SceneCue{40, "", "", false, true}, SceneCue{37, "powder"}, SceneCue{39, "powder"},
                            SceneCue{40, "", "", true}));
    // The name leads to the segment's `start`, 6, and not to its first frame.
    EXPECT_EQ(tin.frameOf("milk"), 6);
}

TEST_F(Vessel, ImpossibleSegmentsAreNamed) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{to: 9, fill: batter}", "only a vessel with a rim"},
        {"{to: 9, cut: egg}", "nothing to work on"},
        {"{to: 9, drop: egg, start: 12}", "'start' lies outside"},
        {"{to: 9, drop: egg}, {to: 9, drop: egg}", "must end after frame 9"},
        {"{to: 9, poor: milk}", "'poor' means nothing"},
        {"{to: 9, drop: egg, sound: objectPut}", "its 'start' or 'sound-at'"},
        {"{to: 9, drop: egg, sound: objectPut, sound-at: 12}", "outside the segment"},
        {"{to: 9, drop: egg, sound: objectPut, sound-at: [4, 12]}", "outside the segment"},
        {"{to: 9, drop: egg, sound-stops: 10}", "the sounds stop outside the segment"},
        {"{to: 9, drop: egg, name: egg}, {to: 19, drop: egg, name: egg}", "two segments are named 'egg'"},
        {"{to: 9, drop: {use: effects/sparkle, apart: true, at: [0, 9]}}", "'at' means nothing"},
        {"{to: 9, drop: {use: nowhere, apart: true}}", "there is no scene 'nowhere'"},
    };
    // The board has no rim and starts empty, which is what the first two mistakes rely on. The
    // others use a frame outside 1 to 9, a repeated end or name, an unknown key or a scene that
    // does not exist. In a list such as [4, 12] one bad frame is enough.
    for (const auto& [segments, message] : mistakes) {
        std::vector<std::string> faults;
        stage.onFault = [&](const std::string& fault) { faults.push_back(fault); };
        load(std::string("{vessel: board, segments: [") + segments + "]}");
        // One fault and no more: a mistake must not set off a second message from a later stage of
        // the build.
        EXPECT_THAT(faults, ElementsAre(HasSubstr(message)));
    }
}

} // namespace
} // namespace tw
