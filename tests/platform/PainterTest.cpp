/*
 * Checks the painter by the pixels it leaves on offscreen displays. Most tests change a small
 * scene, paint it on a display that is kept between frames, and compare it with a fresh one that
 * has nothing kept. The kept display may redraw only what changed and reuse decoded pictures,
 * poses, holes and halos, yet it must end with the same picture. Tests of early decoding delete
 * the picture's file before it shows, so it can only come from memory.
 */
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/ScratchFolder.h"
#include "stage/Clip.h"
#include "stage/Picture.h"
#include "stage/TextField.h"
#include "support/TestStage.h"

#include <webp/encode.h>

#include <fstream>
#include <thread>

namespace tw {
namespace {

// Colours are 0xRRGGBB, without alpha, in the same form as the pixels read from a display.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;

// The largest difference in any one of the three channels; the top eight bits are ignored.
// 0xFF0000 and 0xFC0001 differ by 3.
int differenceOf(std::uint32_t one, std::uint32_t other) {
    int most = 0;
    for (const int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((one >> shift) & 0xFF) - int((other >> shift) & 0xFF)));
    return most;
}

class PainterTest : public testing::Test {
protected:
    /// A baked picture, 200 by 100 about its origin: red on the left, blue on the right.
    std::shared_ptr<const Image> flag() const {
        // Two pixels for each unit of the bounds given below.
        constexpr int width = 400;
        constexpr int height = 200;
        std::vector<std::uint32_t> pixels(std::size_t{width} * height);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000 | (i % width < width / 2 ? red : blue);
        std::uint8_t* bytes = nullptr;
        // A 32-bit pixel of alpha, red, green and blue lies in memory as B, G, R, A on a
        // little-endian machine, which is the order this call takes. The stride is in bytes, four
        // a pixel. The encoder allocates the output, which WebPFree must give back.
        const auto size =
            WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, 4 * width, &bytes);
        // The name is fixed, so every call writes the same file again. Images from several calls
        // share it, and deleting it takes it from all of them.
        const std::string file = folder.path() / "flag.webp";
        std::ofstream(file, std::ios::binary) << std::string(bytes, bytes + size);
        WebPFree(bytes);
        return std::make_shared<Image>(Image{.bounds = Rect::around({}, 200, 100), .file = file});
    }

    /// The flag stretched over the whole stage, about its middle.
    std::shared_ptr<const Image> wholeStage() const {
        return std::make_shared<Image>(
            Image{.bounds = Rect::around({}, stageWidth, stageHeight), .file = flag()->file});
    }

    void drawOnlyTheChanges(Picture* backdrop = nullptr);

    static Shape& addBox(Clip& parent, Rect box, std::uint32_t colour) {
        return parent.add<Shape>(Figure{.box = box, .fill = Colour::rgb(colour)});
    }

    /// The pixels of a scene, drawn on a display of its own, from (0, 0) to (400, 300), row by row.
    static std::vector<std::uint32_t> cakeOf(const Stage& scene) {
        Offscreen shown;
        shown.paint(scene);
        // The pixel at (x, y) ends up at index y * 400 + x.
        std::vector<std::uint32_t> cake;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x)
                cake.push_back(shown.pixel(x, y));
        }
        return cake;
    }

    // Paints before it looks, so a test can change an item and ask at once. Each call therefore
    // uses up the changes so far; a test that needs the redrawn boxes calls paint itself. A
    // difference of 3 in a channel is let pass.
    testing::AssertionResult shows(int x, int y, std::uint32_t colour) {
        screen.paint(stage);
        if (differenceOf(screen.pixel(x, y), colour) <= 3)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(screen.pixel(x, y)) << " is not " << colour;
    }

    ScratchFolder folder;
    TestStage stage;
    Offscreen screen;
};

TEST_F(PainterTest, PicturesAreMirroredTurnedTintedAndStretchedToTheDisplay) {
    auto& picture = stage.top().add<Picture>(flag());
    // The flag now covers x from 200 to 400 and y from 250 to 350, so 399 is its last column and
    // 400 is bare.
    picture.moveTo({300, 300});
    EXPECT_TRUE(shows(200, 250, red));
    EXPECT_TRUE(shows(399, 349, blue));
    EXPECT_TRUE(shows(400, 349, white));

    // Half as wide and mirrored: x from 250 to 350, with blue now on the left.
    picture.scaleX = -0.5;
    EXPECT_TRUE(shows(260, 300, blue));
    EXPECT_TRUE(shows(240, 300, white));

    picture.scaleX = 1;
    // A quarter turn clockwise brings the red end to the top, and the tint halves it to 0x800000.
    picture.rotation = 90;
    picture.tint = {0.5, 1, 1};
    EXPECT_TRUE(shows(300, 210, 0x800000));

    // Twice the stage's width: 690 is 345 on the stage, inside the turned flag's 250 to 350, and
    // 710 is 355, just outside.
    Offscreen wide(2560, 384);
    wide.paint(stage);
    EXPECT_LE(differenceOf(wide.pixel(690, 195), blue), 3);
    EXPECT_EQ(wide.pixel(710, 195), white);
}

TEST_F(PainterTest, ATranslucentClipFadesAsOnePiece) {
    auto& clip = stage.top().add<Clip>();
    addBox(clip, {0, 0, 100, 100}, red);
    addBox(clip, {50, 0, 150, 100}, blue);
    clip.alpha = 0.5;
    // Blue hides red here before the whole is faded, which gives half blue over white. Were each
    // box faded by itself, red would shine through and give about 0x8040C0.
    EXPECT_TRUE(shows(75, 50, 0x8080FF));

    // Pieces that lie apart each fade by themselves, and as much.
    addBox(clip, {400, 0, 500, 100}, green);
    EXPECT_TRUE(shows(75, 50, 0x8080FF));
    EXPECT_TRUE(shows(450, 50, 0x80FF80));
    // Without the red box the two left no longer overlap, and they must fade exactly as before.
    clip.children().front()->visible = false;
    EXPECT_TRUE(shows(25, 50, white));
    EXPECT_TRUE(shows(125, 50, 0x8080FF));
    EXPECT_TRUE(shows(450, 50, 0x80FF80));
}

TEST_F(PainterTest, PicturesInOnePoseShareItsPixelsButEachKeepsItsTint) {
    const auto image = flag();
    std::vector<Picture*> pictures;
    for (const double x : {150, 450, 750}) {
        Picture& picture = *pictures.emplace_back(&stage.top().add<Picture>(image));
        picture.moveTo({x, 300});
    }
    pictures[2]->tint = {0.5, 1, 1};
    // A pose is kept once it comes again, so the later frames are drawn from what was kept.
    for (const double degrees : {30, 40, 30, 40, 30}) {
        for (Picture* picture : pictures) {
            picture->rotation = degrees;
            picture->y += 10;
        }
        screen.paint(stage);
        Offscreen fresh;
        fresh.paint(stage);
        ASSERT_TRUE(std::ranges::equal(pixelsOf(screen.surface()), pixelsOf(fresh.surface()))) << degrees;
    }
    // Left of the middle, along the turned flag.
    EXPECT_TRUE(shows(450 - 43, 350 - 25, red));
    EXPECT_TRUE(shows(750 - 43, 350 - 25, 0x800000));
}

TEST_F(PainterTest, AMaskShowsItsSiblingsOnlyWithinItsForm) {
    auto& clip = stage.top().add<Clip>();
    addBox(clip, stageRect, red);
    auto& mask = clip.add<Shape>(Figure{.box = {100, 100, 300, 300}});
    mask.isMask = true;
    // Five units inside the mask's corner, and then five units outside its left edge.
    EXPECT_TRUE(shows(105, 105, red));
    EXPECT_TRUE(shows(95, 105, white));

    // The ellipse has a radius of 100 about (200, 200), and (105, 105) is about 134 away.
    mask.figure.form = Figure::Form::Ellipse;
    EXPECT_TRUE(shows(105, 105, white));
    EXPECT_TRUE(shows(200, 200, red));

    // A mask without any area hides everything; it does not count as no mask.
    mask.scaleX = 0;
    EXPECT_TRUE(shows(200, 200, white));
}

TEST_F(PainterTest, HolesStayInStageSpaceAndEachRedrawsOnlyItself) {
    auto& cake = addBox(stage.top(), {0, 0, 600, 600}, red);
    cake.eraseMask = std::make_shared<EraseMask>();
    // This hole lies beyond the box, which ends at 600, and so cuts nothing yet.
    cake.eraseMask->erase({700, 100}, 40);
    screen.paint(stage);
    cake.eraseMask->erase({100, 100}, 40);
    // Only the new hole's square is redrawn, 40 to each side of (100, 100). The point (65, 65) is
    // in that square but about 49 from the centre, so it stays red.
    EXPECT_EQ(screen.paint(stage), (std::vector<PixelBox>{{60, 60, 140, 140}}));
    EXPECT_TRUE(shows(100, 100, white));
    EXPECT_TRUE(shows(65, 65, red));

    // The box now spans 300 to 900 and slides under the first hole, which has stayed at 700.
    cake.x = 300;
    EXPECT_TRUE(shows(700, 100, white));
    // The holes belong to the mask and not to the item, so a new mask makes the item whole.
    cake.eraseMask = std::make_shared<EraseMask>();
    EXPECT_TRUE(shows(700, 100, red));
}

TEST_F(PainterTest, HolesCutBeforeTheirItemMovedAreDrawnAsIfCutAfresh) {
    auto& cake = addBox(stage.top(), {100, 50, 500, 250}, red);
    cake.eraseMask = std::make_shared<EraseMask>();
    // The third hole lies below the box, which ends at 250. It cuts only once y is 180 and the box
    // spans 230 to 430.
    for (const Point centre : {Point{120, 60}, Point{300, 248}, Point{480, 400}})
        cake.eraseMask->erase(centre, 30.7);
    for (const double y : {0.0, 180.0, -40.0}) {
        cake.y = y;
        // A further hole for each position, so old and new holes are drawn together after a move.
        cake.eraseMask->erase({250, 300 + y / 2}, 22.3);
        screen.paint(stage);
        Offscreen fresh;
        fresh.paint(stage);
        EXPECT_TRUE(std::ranges::equal(pixelsOf(screen.surface()), pixelsOf(fresh.surface()))) << y;
    }
    EXPECT_TRUE(shows(120, 60, white));
    EXPECT_TRUE(shows(400, 150, red));
}

TEST_F(PainterTest, HolesCutOneByOneAcrossAndBeyondTheirItemAreDrawnAsIfCutTogether) {
    auto& cake = addBox(stage.top(), {100, 100, 700, 300}, red);
    cake.eraseMask = std::make_shared<EraseMask>();
    // Each further from the first, sideways, over the item's edges and off the display's.
    for (const Point centre : {Point{400, 200}, Point{430, 210}, Point{150, 110}, Point{690, 290}, Point{-10, 200},
                               Point{400, 95}, Point{1290, 200}, Point{800, 200}}) {
        cake.eraseMask->erase(centre, 26.4);
        // Painting after each cut makes the kept display take the holes one at a time, while the
        // fresh one cuts all of them at once.
        screen.paint(stage);
        Offscreen fresh;
        fresh.paint(stage);
        EXPECT_TRUE(std::ranges::equal(pixelsOf(screen.surface()), pixelsOf(fresh.surface())))
            << centre.x << ", " << centre.y;
    }
    // Only the centres that lie on the item; the others are off its edges and touch it at most
    // with their rim.
    for (const Point centre : {Point{400, 200}, Point{430, 210}, Point{150, 110}, Point{690, 290}})
        EXPECT_TRUE(shows(int(centre.x), int(centre.y), white)) << centre.x << ", " << centre.y;
    EXPECT_TRUE(shows(550, 150, red));
}

TEST_F(PainterTest, AFadedMaskedClipWithHolesIsDrawnAsIfItsHolesWereCutInALayerAroundIt) {
    // The same clip, alone in its holed layer and beside a box far off, which takes that layer's shortcut away.
    const auto draw = [&](bool beside) {
        TestStage scene;
        auto& layer = scene.top().add<Clip>();
        layer.alpha = 0.35;
        auto& clip = layer.add<Clip>();
        addBox(clip, {50, 50, 350, 250}, blue);
        auto& mask = clip.add<Shape>(Figure{.form = Figure::Form::Ellipse, .box = {60, 40, 330, 260}});
        mask.isMask = true;
        if (beside)
            addBox(layer, {900, 500, 1000, 600}, green);
        layer.eraseMask = std::make_shared<EraseMask>();
        for (const Point centre : {Point{100, 100}, Point{330.4, 171.2}, Point{200, 260}})
            layer.eraseMask->erase(centre, 37.3);
        // The box added beside the clip lies outside the 400 by 300 pixels read here, so both
        // scenes must give the same list.
        return cakeOf(scene);
    };
    const std::vector<std::uint32_t> alone = draw(false);
    EXPECT_EQ(alone, draw(true));
    // The first pixel is a hole's centre. The second is 60 from the nearest hole's centre, beyond
    // its radius of 37.3, and keeps its faded blue.
    EXPECT_EQ(alone[100 * 400 + 100], white);
    EXPECT_NE(alone[200 * 400 + 200], white);
}

TEST_F(PainterTest, LayersDrawnFirstIntoALayerGiveTheSamePixelsAsLayersAfterAnother) {
    // Masked clips within masked clips, with holes, in a faded layer; drawn first there, and after a box beside them
    // in the same rows, before which each of them needs a layer of its own.
    const auto draw = [&](bool beside) {
        TestStage scene;
        auto& layer = scene.top().add<Clip>();
        layer.alpha = 0.6;
        // Outside the pixels that cakeOf reads, but within their rows.
        if (beside)
            addBox(layer, {900, 60, 1000, 240}, green);
        auto& outer = layer.add<Clip>();
        auto& shape = outer.add<Clip>();
        // A clip serves as the mask here, so its two overlapping ellipses together make the form.
        shape.isMask = true;
        for (const Rect round : {Rect{40, 30, 260, 250}, Rect{150, 60, 360, 270}})
            shape.add<Shape>(Figure{.form = Figure::Form::Ellipse, .box = round});
        auto& inner = outer.add<Clip>();
        addBox(inner, {0, 0, 400, 300}, blue);
        inner.add<Shape>(Figure{.form = Figure::Form::Polygon, .points = {{30, 20}, {330, 80}, {120, 290}}}).isMask =
            true;
        inner.eraseMask = std::make_shared<EraseMask>();
        // Cuts the inner clip only; the red box lies beside this hole, so its middle shows white
        // through the whole scene.
        inner.eraseMask->erase({180.3, 140.6}, 31.7);
        addBox(outer, {200, 100, 380, 200}, red).alpha = 0.5;
        // After what its siblings drew: within its mask's box, it leaves theirs as they are.
        auto& late = outer.add<Clip>();
        addBox(late, {300, 150, 400, 300}, green);
        late.add<Shape>(Figure{.form = Figure::Form::Ellipse, .box = {320, 170, 400, 300}}).isMask = true;
        return cakeOf(scene);
    };
    const std::vector<std::uint32_t> first = draw(false);
    EXPECT_EQ(first, draw(true));
    EXPECT_EQ(first[140 * 400 + 180], white);
    EXPECT_NE(first[100 * 400 + 150], white);
    // This pixel is in the corner of the late clip's mask box but outside its ellipse. What the
    // red box drew there must still show.
    EXPECT_NE(first[173 * 400 + 323], white);
}

TEST_F(PainterTest, AClipAtopShowsOnlyOverWhatItsSiblingsDrewAndGoesWithTheirHoles) {
    auto& topper = stage.top().add<Clip>();
    addBox(topper, {100, 100, 300, 300}, red);
    auto& edge = topper.add<Clip>();
    // The green box reaches from 200 to 400, but red ends at 300, so green shows from 200 to 300
    // and (350, 150) stays white.
    edge.atop = true;
    addBox(edge, {200, 0, 400, 400}, green);
    topper.eraseMask = std::make_shared<EraseMask>();
    topper.eraseMask->erase({250, 250}, 20);
    EXPECT_TRUE(shows(150, 150, red));
    EXPECT_TRUE(shows(250, 150, green));
    EXPECT_TRUE(shows(350, 150, white));
    // The hole is the parent's and goes through both boxes.
    EXPECT_TRUE(shows(250, 250, white));
}

TEST_F(PainterTest, GlowsLieOutsideOrInsideTheEdge) {
    auto& box = addBox(stage.top(), {100, 100, 200, 200}, red);
    box.glow = Glow{.colour = Colour::rgb(green), .blur = 12, .strength = 10};
    // Two units outside the box's left edge and one unit inside it; the inner glow swaps which of
    // the two is green. The middle, 50 from any edge, keeps its own colour.
    EXPECT_TRUE(shows(98, 150, green));
    EXPECT_TRUE(shows(101, 150, red));

    box.glow->inner = true;
    EXPECT_TRUE(shows(98, 150, white));
    EXPECT_TRUE(shows(101, 150, green));
    EXPECT_TRUE(shows(150, 150, red));
}

TEST_F(PainterTest, AGlowSwellsShrinksAndMovesWithItsItemAsIfBlurredAfresh) {
    auto& picture = stage.top().add<Picture>(flag());
    picture.rotation = 30;
    for (const bool inner : {false, true}) {
        picture.glow = Glow{.colour = Colour::rgb(green), .blur = 20, .strength = 3, .inner = inner};
        // Lives through all 41 frames, so its halo can be reused, while the fresh display has to
        // blur one for each frame.
        Offscreen kept(640, 384);
        for (int frame = 0; frame <= 40; ++frame) {
            // The scale swings between 1 and 1.08. For the first 20 frames only the width follows
            // it, which stretches the halo unevenly; after that both sides do.
            const double swing = 1 + 0.08 * std::abs(std::sin(frame * 0.2));
            picture.scaleX = swing;
            picture.scaleY = frame < 20 ? 1 : swing;
            picture.moveTo({300 + 2.3 * frame, 200.0 + frame % 3});
            // Every fourth frame is half faded, so the halo must also follow a change of alpha
            // that leaves its form alone.
            picture.alpha = frame % 4 == 0 ? 0.5 : 1;
            kept.paint(stage);
            Offscreen fresh(640, 384);
            fresh.paint(stage);
            // The kept halo is stretched and moved, and so its steep edge shifts by a part of a pixel.
            const auto alike = [](std::uint32_t a, std::uint32_t b) { return differenceOf(a, b) <= 24; };
            ASSERT_TRUE(std::ranges::equal(pixelsOf(kept.surface()), pixelsOf(fresh.surface()), alike))
                << frame << (inner ? " inner" : " outer");
        }
    }
}

TEST_F(PainterTest, DrawsNothingWhileNothingVisibleChanges) {
    auto& picture = stage.top().add<Picture>(flag());
    auto& hidden = addBox(stage.top(), stageRect, red);
    hidden.visible = false;
    // An unchanged text in the scene must not cause any drawing either.
    stage.top().add<TextField>(TextBlock{.text = "Cake"});
    picture.moveTo({300, 300});
    screen.paint(stage);

    hidden.x = 10;
    // A hidden item may change without a single box being redrawn.
    EXPECT_TRUE(screen.paint(stage).empty());
    picture.x += 10;
    // The old place, 200 to 400, and the new one, 210 to 410, are redrawn as one box.
    EXPECT_EQ(screen.paint(stage), (std::vector<PixelBox>{{200, 250, 410, 350}}));
}

TEST_F(PainterTest, ALargePictureIsDecodedAndKeptWhileItWaitsOffTheStage) {
    // Images of different widths read from one file. The capture calls flag() once, when the
    // lambda is made, so the file is not written again later.
    const auto large = [file = flag()->file](double width) {
        return std::make_shared<Image>(Image{.bounds = Rect::sized(0, 0, width, stageHeight), .file = file});
    };
    auto& backdrop = stage.top().add<Picture>();
    auto& curtain = stage.top().add<Picture>(large(stageWidth));
    // Two stage heights above the top edge, so no part of it shows while the backdrops change.
    curtain.y = -2 * stageHeight;
    for (int width = 1000; width < 1010; ++width) { // Far more than the cache holds.
        // Each width is another image at another size, so no backdrop can be drawn from the one
        // before.
        backdrop.image = large(width);
        screen.paint(stage);
    }
    // With its file gone, the curtain can be drawn only from what was decoded while it waited.
    std::filesystem::remove(curtain.image->file);
    curtain.y = 0;
    EXPECT_TRUE(shows(1270, 10, blue));
}

TEST_F(PainterTest, ALargePictureOfAForeseenFrameIsDecodedBeforeTheFrameComes) {
    const auto garden =
        std::make_shared<Image>(Image{.bounds = Rect::sized(0, 0, stageWidth, stageHeight), .file = flag()->file});
    const auto make = [garden](Stage& on) { return std::make_shared<Picture>(on, garden); };
    // Two frames, with the garden on the second alone.
    auto& clip = stage.top().add<Clip>(std::make_shared<Timeline>(Timeline{2, {{make, 2, 2}}}));
    // Must come before the paint, which is where the foreseen picture is read.
    clip.foresee(2);
    screen.paint(stage);
    EXPECT_TRUE(shows(1270, 10, white)) << "nothing of it shows before its frame";
    std::filesystem::remove(garden->file);
    clip.gotoAndStop(2);
    EXPECT_TRUE(shows(1270, 10, blue));
}

TEST_F(PainterTest, EveryPictureOfAForeseenHiddenNodeIsDecodedBeforeItShows) {
    auto& inside = stage.top().add<Clip>();
    auto& layer = inside.add<Picture>(flag()); // small: a clip's foreseen frame would leave it
    layer.moveTo({300, 300});
    // Hidden but announced: the paint below has to decode the flag although nothing of it is
    // drawn.
    inside.visible = false;
    inside.showsSoon = true;
    EXPECT_TRUE(shows(390, 300, white)) << "nothing of it shows while it is hidden";
    std::filesystem::remove(layer.image->file);
    inside.visible = true;
    EXPECT_TRUE(shows(390, 300, blue));
}

TEST_F(PainterTest, EveryPictureOfANodeThatShowsSoonIsDecodedWhileItWaitsBeyondTheEdge) {
    auto& oven = stage.top().add<Clip>();
    auto& door = oven.add<Picture>(flag()); // small: only large pictures wait in the wings otherwise
    door.moveTo({300, 300});
    // A whole stage width to the left, which puts the door at 300 - 1280 = -980.
    oven.x = -stageWidth;
    oven.showsSoon = true;
    EXPECT_TRUE(shows(390, 300, white)) << "nothing of it shows while it waits";
    std::filesystem::remove(door.image->file);
    oven.x = 0;
    EXPECT_TRUE(shows(390, 300, blue));
}

TEST_F(PainterTest, StretchedPicturesThatWaitedInTheWingsGoOnceStretchedWhileWhatWaitsFillsTheCache) {
    for (const int curtains : {0, 5}) { // Five large pictures waiting in the wings fill the cache by themselves.
        SCOPED_TRACE(curtains);
        TestStage scene;
        Offscreen shown;
        int faults = 0;
        scene.onFault = [&](const std::string&) { ++faults; };
        // Calling flag() here writes the file anew, which the second round needs because the first
        // round deletes it.
        const std::string file = flag()->file;
        const auto sized = [&](double width, double height) {
            return std::make_shared<Image>(Image{.bounds = Rect::sized(0, 0, width, height), .file = file});
        };
        for (int n = 0; n < curtains; ++n)
            scene.top().add<Picture>(sized(stageWidth + n, stageHeight)).y = -2 * stageHeight;
        auto& inside = scene.top().add<Clip>();
        auto& upper = inside.add<Picture>(sized(300, 100));
        auto& lower = inside.add<Picture>(sized(310, 100));
        upper.moveTo({100, 100});
        lower.moveTo({100, 300});
        upper.setScale(1.5);
        lower.setScale(1.5);
        inside.visible = false;
        inside.showsSoon = true;
        // The first paint decodes while the clip is hidden, the second draws both pictures
        // stretched. A fresh display must give the same pixels.
        shown.paint(scene);
        inside.visible = true;
        shown.paint(scene);
        Offscreen fresh;
        fresh.paint(scene);
        EXPECT_TRUE(std::ranges::equal(pixelsOf(shown.surface()), pixelsOf(fresh.surface())));

        // Another pose from the same decoded size finds it kept, or reads it again.
        std::filesystem::remove(file);
        // With nothing else waiting, the decoded picture is still kept and no file is needed. With
        // five curtains it has gone, and reading the deleted file gives exactly one fault.
        upper.setScale(1.51);
        shown.paint(scene);
        EXPECT_EQ(faults, curtains == 0 ? 0 : 1);
    }
}

TEST_F(PainterTest, APictureTurnedAFullCircleIsDrawnAsAnUnturnedOne) {
    // An odd size puts its edges on half pixels, where the trace of a slant that the turn leaves tips the rounding.
    const auto odd = std::make_shared<Image>(Image{.bounds = Rect::around({}, 129, 125), .file = flag()->file});
    // The edges fall at 300 - 64.5 = 235.5 and 300 - 62.5 = 237.5.
    auto& picture = stage.top().add<Picture>(odd);
    picture.moveTo({300, 300});
    Offscreen unturned;
    unturned.paint(stage);
    picture.rotation = 360;
    screen.paint(stage);
    EXPECT_TRUE(std::ranges::equal(pixelsOf(screen.surface()), pixelsOf(unturned.surface())));
}

TEST_F(PainterTest, AZoomIsDrawnFromTheSizeAtHandUntilItsOwnIsDecoded) {
    // This display may draw a frame before the right size is decoded; the others here have it
    // ready for the frame.
    Offscreen window(stageWidth, stageHeight, Decoding::behindTheFrames);
    auto& picture = stage.top().add<Picture>(flag());
    picture.moveTo({300, 300});
    window.paint(stage);
    screen.paint(stage);
    picture.setScale(3); // far past the size at hand
    window.paint(stage);
    // At three times its size the flag covers x from 0 to 600 and y from 150 to 450. The place and
    // the colours must be right at once, even if drawn from the smaller size.
    EXPECT_LE(differenceOf(window.pixel(5, 160), red), 3);
    EXPECT_LE(differenceOf(window.pixel(595, 440), blue), 3);
    EXPECT_EQ(window.pixel(300, 460), white);

    // Tools and tests wait for the zoom's own size, so the same frame comes out exactly as if drawn afresh.
    Offscreen fresh;
    fresh.paint(stage);
    // This display has already drawn the flag at its first size, which must leave no trace in the
    // zoomed frame.
    screen.paint(stage);
    EXPECT_TRUE(std::ranges::equal(pixelsOf(screen.surface()), pixelsOf(fresh.surface())));

    // Paints again before it compares, since a size decoded meanwhile is drawn only by a new
    // paint.
    const auto drawnAfresh = [&] {
        window.paint(stage);
        return std::ranges::equal(pixelsOf(window.surface()), pixelsOf(fresh.surface()));
    };
    // Waits for up to 200 * 10 ms, about two seconds, and stops as soon as the pixels agree.
    for (int tries = 0; tries < 200 && !drawnAfresh(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(drawnAfresh());
}

TEST_F(PainterTest, AnUnreadablePictureIsReportedOnce) {
    int faults = 0;
    stage.onFault = [&](const std::string&) { ++faults; };
    auto& picture = stage.top().add<Picture>(std::make_shared<Image>(Image{.bounds = stageRect, .file = "/no/such"}));
    EXPECT_TRUE(shows(10, 10, white));
    // The move makes the picture due for drawing again, which would report it a second time if the
    // failure were not remembered.
    picture.x = 1;
    EXPECT_TRUE(shows(10, 10, white));
    EXPECT_EQ(faults, 1);
}

/// Changes the stage at random, over a picture that covers it if one is given, and draws each change over the last.
void PainterTest::drawOnlyTheChanges(Picture* backdrop) {
    const auto image = flag();
    Random& dice = stage.random();
    const auto upTo = [&](double most) { return dice.next() * most; };
    // An index from 0 to count - 1.
    const auto oneOf = [&](std::size_t count) { return static_cast<std::size_t>(upTo(static_cast<double>(count))); };
    std::vector<Clip*> clips;
    std::vector<Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        // Three clips on the stage and a fourth inside the first, so changes to a parent also
        // reach a nested clip.
        Clip& clip = *clips.emplace_back(&(i == 3 ? *clips[0] : stage.top()).add<Clip>());
        nodes.push_back(&clip.add<Picture>(image));
        nodes.push_back(&clip.add<Shape>(Figure{.box = {0, 0, 300, 200}, .fill = Colour::rgb(green, 0.7)}));
        nodes.push_back(&clip.add<TextField>(
            TextBlock{.text = "Whisk", .format = {.size = 60, .outline = Colour::rgb(0), .outlineWidth = 11}}));
    }
    // The first 12 nodes are pictures, boxes and texts; the four clips are added after them. Case
    // 8 draws from the leaves alone, since a clip could otherwise be put inside itself.
    const std::size_t leaves = nodes.size();
    nodes.insert(nodes.end(), clips.begin(), clips.end());

    Offscreen kept(500, 333);
    for (int round = 0; round < 400; ++round) {
        Node& node = *nodes[oneOf(nodes.size())];
        // True three times out of four. It mostly brings a property back to its plain value, so
        // the scene does not drift into being all faded, turned or hidden.
        const bool often = oneOf(4) != 0;
        // Without a backdrop the draw ends at 11, so the two cases that use the pointer cannot
        // come up. 10 and 11 fall to the default, which makes moves more frequent.
        switch (oneOf(backdrop != nullptr ? 14 : 12)) {
        case 0: node.visible = often; break;
        case 1: node.alpha = often ? 1 : upTo(1); break;
        case 2: node.rotation = often ? 0 : upTo(360); break;
        case 3: node.scaleX = often ? 1 : upTo(6) - 3; break;
        case 4: node.toFront(); break;
        case 5: node.tint.red = upTo(1); break;
        case 6: node.glow = often ? std::nullopt : std::optional(Glow{Colour::rgb(blue), 20, 2, oneOf(2) == 0}); break;
        // Only a node inside one of the clips may become a mask, and only while its parent has
        // none.
        case 7: node.isMask = !often && node.parent() != &stage.top() && node.parent()->mask() == nullptr; break;
        case 8:
            // A mask stays where it is, because the clip it would go to may have one already.
            if (Node& leaf = *nodes[oneOf(leaves)]; !leaf.isMask)
                clips[oneOf(clips.size())]->addChild(leaf);
            break;
        case 9:
            // Starts with a new mask where there is none and otherwise now and then; in the other
            // rounds holes gather in the one at hand.
            if (!often || !node.eraseMask)
                node.eraseMask = std::make_shared<EraseMask>();
            // Holes are cut in stage coordinates, so a point near the node's origin is converted
            // first.
            node.eraseMask->erase(node.toStage({upTo(100), upTo(50)}), 40);
            break;
        // The backdrop turns to show its other side, or moves so that it leaves an edge bare.
        case 12: backdrop->scaleX = -backdrop->scaleX; break;
        // Shifts it by a whole number from -2 to 2, or puts it back in the middle.
        case 13: backdrop->x = stageRect.centre().x + (often ? 0 : std::round(upTo(4)) - 2); break;
        default: node.moveTo({upTo(600) - 50, upTo(400) - 50}); break;
        }
        kept.paint(stage);
        Offscreen fresh(500, 333);
        fresh.paint(stage);
        // Cairo shades a slanting edge a little differently where a clip cuts it.
        const auto alike = [](std::uint32_t a, std::uint32_t b) { return a == b || differenceOf(a, b) <= 24; };
        // Stops at the first difference, since the kept display would carry it into later rounds;
        // the round's number is printed.
        ASSERT_TRUE(std::ranges::equal(pixelsOf(kept.surface()), pixelsOf(fresh.surface()), alike)) << round;
    }
}

TEST_F(PainterTest, DrawingOnlyTheChangesEqualsDrawingAfresh) {
    drawOnlyTheChanges();
}

TEST_F(PainterTest, DrawingOnlyTheChangesOverABackdropEqualsDrawingAfresh) {
    // Added first, so it lies below everything the random changes work on.
    auto& backdrop = stage.top().add<Picture>(wholeStage());
    backdrop.moveTo(stageRect.centre());
    drawOnlyTheChanges(&backdrop);
}

TEST_F(PainterTest, ATargetThatLostItsPixelsIsDrawnWholeAgain) {
    stage.top().add<Picture>(wholeStage()).moveTo(stageRect.centre());
    auto& picture = stage.top().add<Picture>(flag());
    picture.moveTo({300, 300});
    Painter painter(Decoding::beforeTheFrame);
    const Surface target = makeSurface(stageWidth, stageHeight, Channels::Colour);
    painter.paint(stage, target);
    // Wipes the target without the painter's knowledge. If invalidate were not called, the next
    // paint would redraw only around the moved picture and leave the rest at zero.
    std::ranges::fill(pixelsOf(target), 0);
    painter.invalidate();
    picture.x += 10;
    painter.paint(stage, target);
    Offscreen fresh;
    fresh.paint(stage);
    EXPECT_TRUE(std::ranges::equal(pixelsOf(target), pixelsOf(fresh.surface())));
}

} // namespace
} // namespace tw
