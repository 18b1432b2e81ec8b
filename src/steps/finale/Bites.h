#pragma once

#include "steps/Step.h"

#include <optional>

namespace tw {

/// How one recipe's dish is eaten. Paths are in the step, and are looked up when the first eating begins.
struct BiteRow {
    /// The clip that the erase mask goes on, and what is moved into it for that, back to front.
    std::string holder = "plate.mc";
    std::vector<std::string> movedIn{"plate.ice1"};
    /// A press on this clip is a bite.
    std::string pressed = "plate";
    double radius = 40;
    /// The teeth take more than the bitten circle: their notch reaches this much farther, as a share of its radius.
    double notch = 1.45;
    /// The notch's height as a share of its width, where it is as wide as the bitten circle allows.
    double squash = 1;
    /// Along the lower edge of the `lip` in each notch, where the coat is cut through, a line in its own darker shade:
    /// on a pale coat the band alone reads as a shine, not as a cut.
    bool lipEdged = false;
    /// Where a bite reaches past a round cake's side, the far wall of what the teeth took there lies in shade along
    /// the scallops, and the floor of the bite is lit in this colour, as the top's notches are: without them such a
    /// notch reads as pale and flat.
    std::optional<Colour> sideFloor{};
    /// With `sideFloor`: a bite into the dish's front, below its top, is dug into the side too, with its far wall in
    /// shade and its floor lit, rather than showing the crumb flat, as through a window.
    bool frontWalls = false;
    std::string sound = "eatsoundeff";
    /// The scene of the crumbs that a bite leaves, in the dish's colours.
    std::string crumbs{};
    /// The teeth's notch also cuts what is moved into the holder, where it stands out of the dish's outline: toppers
    /// that rise above the cake then show a bitten edge, not a round hole.
    bool notchesToppers = false;
    /// Of what is moved in, the toppers that stand up on a stick: a bite that reaches one takes all of it above the
    /// bite as well, so that no flame or top is left in the air.
    std::vector<std::string> standing{};
    /// Figures on the dish that a bite reaching them takes whole, as one mouthful, so that none peeks over a notch.
    /// They stand again when the dish is made whole.
    std::vector<std::string> mouthfuls{};
    /// Decorations of many pieces, such as a ring of berries: each piece that a bite reaches goes as a mouthful of its
    /// own. The pieces are the children found below the decoration's chain of single children.
    std::vector<std::string> piecemeal{};
};

/// Bite-to-eat: each press on the dish cuts a hole, drops crumbs into `eat_cont` and moves `eat_loader` one frame on.
///
/// A hidden sibling of the holder named `inside` is what a bite lays bare: it shows from the first bite on. Its `rim`
/// goes over the dish, into the holder, so that the scalloped notch of the teeth can reach beyond the bitten circle;
/// each bite adds its notch to the `bitten` masks of both. A crumb's child `landed` stands at its height in the crumb
/// layer, so that what falls from any bite lands on the plate.
class Bites {
public:
    static constexpr int perDish = 7;

    Bites(Step& step, BiteRow row) : step_(step), row_(std::move(row)) {}

    /// Lays a fresh erase mask on the dish and waits for its bites: each but the last is told.
    void begin(Callback onBitten, Callback onEaten);
    void clearCrumbs();
    /// Takes the erase mask off, so that the dish shows whole again.
    void makeWhole();
    /// A point on the stage where the dish is still whole: of points spread over it, the farthest from every bite.
    std::optional<Point> uneaten() const;

private:
    /// Lets the notches cut a topper, and outline their cut.
    void addCut(Clip& topper);
    /// Finds the layers that show the notches, and puts the rim over the dish.
    void takeInside();
    /// Poses the notches' masks so that their coordinates are the stage's, as those of the bitten circles are. The
    /// dish stands upright.
    void keepNotchesOnStage();
    /// One bite, at the pointer.
    void startDrawing();
    /// Where a bite reaches a round cake's side, its teeth take the side as well: the inside no longer shows up to
    /// the straight side there, but up to a row of scallops dug into it, outlined, as far as the bite reached past it.
    void biteSides(Point at);
    /// Whether the notches of bites at these points meet.
    bool meet(Point one, Point other) const;
    /// Cuts the notches of the bites before this one, at `at`, out of its shadow, where they meet its notch: each as a
    /// smooth round through its teeth's tips.
    void cutByEarlierBites(Clip& shadow, Point at) const;

    Step& step_;
    BiteRow row_;
    Ref<Clip> holder_;
    Ref<Node> pressed_;
    Ref<Node> inside_;
    /// Where the notches go, in stage coordinates: in `inside` and in its `rim`, each layer's mask, by the layer's row,
    /// and the shadows that the bites lay into a shaded layer.
    struct Notched {
        Ref<Clip> bitten;
        std::size_t layer;
        Ref<Clip> shadows;
        /// In the rim, where in `notched_` the inside's entry for the same layer lies: both are cut alike, so the
        /// rim's shares its holes, and those of its shadows, which are cut once for both.
        std::optional<std::size_t> twin{};
        /// Of `lip`, over the coat, the lines along its cut edges, when the row asks for them.
        Ref<Clip> edges{};
        /// Of `wall`, over the crumb, the shade and floor of the bites that reach past the sides, when the row asks
        /// for them.
        Ref<Clip> sides{};
    };
    std::vector<Notched> notched_;
    /// The erase mask that a bite cuts a notched layer's walls in, made if need be; none in the rim, whose layer is
    /// given its twin's, already cut.
    EraseMask* wallsOf(const Notched& notched);
    /// Of the part of the dish where the inside shows, its straight sides (`sides` in the shape), if it has them.
    Ref<Node> sides_;
    /// What the notches cut beyond the bitten circles: the clips moved into the holder, when the row asks for it, each
    /// with the outlines of its notches over it, in stage coordinates.
    struct Cut {
        Ref<Clip> clip;
        Ref<Clip> edge;
    };
    std::vector<Cut> cut_;
    std::vector<Ref<Clip>> standing_;
    struct Mouthful {
        Ref<Node> figure;
        double alpha; // what it had before a bite took it
    };
    std::vector<Mouthful> mouthfuls_;
    std::vector<Ref<Clip>> piecemeal_;
    /// The pieces of those that bites have taken since the dish was last made whole.
    std::vector<Mouthful> pieces_;
    Callback onBitten_;
    Callback onEaten_;
};

} // namespace tw
