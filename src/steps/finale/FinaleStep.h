#pragma once

#include "steps/Step.h"
#include "steps/finale/Bites.h"

namespace tw {

/// The eating phase of one recipe. Paths are in the step; an empty one leaves that part out.
struct EatingRow {
    BiteRow bites{};
    /// Where the prompt `eat_mc` comes down to, and goes up to.
    double promptY = 138;
    double promptAwayY = -500;
    /// The eating hint, and the clip that is played from frame 2 when it shows.
    std::string hint = "hint_ani";
    std::string hintAnimation = "hint_ani";
    /// What is left of the dish vanishes with this clip at the last bite.
    std::string vanishes{};
    /// How long it takes to come back for another helping, and for the end screen.
    double refillSeconds = 1;
    double returnSeconds = 1;
};

/// The end screen of one recipe.
struct EndRow {
    Tween againTo{.x = 1081, .y = 324};
    Point moreTo{1086, 484};
    double buttonSeconds = 1;
    /// The step's own `more_btn` stands in for the root's; otherwise the root's slides to `moreTo`.
    bool ownMoreButton = true;
    /// The cross-promotion slot `vantrelMc`.
    double bannerX = 20;
    double bannerSeconds = 2;
    /// The again button answers from the done press on, while it is still out of view.
    bool againArmedEarly = false;
    std::string againSound = "click";
    /// The root's `lev` after the again press; the recipe's list sets it.
    int firstStep = 1;
};

struct FinaleRow {
    std::string scene;
    /// Played by the done press.
    std::string doneSound{};
    /// Milliseconds from the done press to the eating; 0 is at once.
    double eatDelay = 100;
    EatingRow eating{};
    EndRow end{};
};

/// The last step of a recipe, from the done press on: the dish is eaten, as often as the player likes, and the end
/// screen leads back to the start page. How the dish is decorated before that is up to the derived class.
class FinaleStep : public Step {
public:
    FinaleStep(const StepContext& context, FinaleRow row);

protected:
    /// Lets one press on the button run `decorated` and start the eating.
    void armDone(Node& button);
    bool decorating() const { return decorating_; }

    /// Done was pressed: clears the decorating tools away.
    virtual void decorated() = 0;
    /// Begins an eating.
    virtual void eatFun();
    /// Shows the dish, whole again, on the end screen.
    virtual void showFinishedDish();
    /// Goes back to the start page.
    virtual void againFun1();

    static constexpr Point moreButtonHome{108, 66};

private:
    /// The done press.
    void donefun();
    /// What the first bite lays bare is hidden until then: from the done press to that bite, the painter has its
    /// pictures ready for it.
    void foreseeInside(bool soon);
    /// After any bite: the inside has shown, and is no longer kept ready.
    void insideLaidBare();
    /// After each bite but the last.
    void bitten();
    void eaten();
    /// Offers another helping, and the finish button.
    void eatAgainFun();
    void withdrawOffer();
    /// The press on eat again.
    void eat_mcFun();
    /// The press on finish.
    void finish_btnFun();
    /// Brings in the end screen.
    void callButtonFun();
    void armAgain();
    void dropIn(Node& node, Point home);
    /// The child of a hint animation that replays it, if it has one.
    static Node* replayOf(const Node& hint);
    void bringBackDish(double seconds);
    void celebrate();

    FinaleRow row_;
    Bites bites_;
    Point eatAgainHome_;
    Point counterHome_;
    Point hintHome_;
    /// Of the hint's replay child, in the hint.
    Point replayHome_;
    Ref<Node> vanishing_;
    bool decorating_ = true;
    /// The first bite has been taken.
    bool insideShown_ = false;
};

} // namespace tw
