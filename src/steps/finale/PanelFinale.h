#pragma once

#include "steps/finale/FinaleStep.h"

namespace tw {

/// How the choice panel `panel1`, which has one frame a category, comes and goes.
struct ChoicePanelRow {
    /// The frame that it rests on before the first pick; 0 leaves it as the scene has it.
    int idleFrame = 10;
    Point in{};
    /// Where it goes to change its frame; without one it changes in view.
    std::optional<Point> out{};
    double seconds = 0.5;
    /// The first pick brings it in straight away.
    bool firstPickAtOnce = false;
    /// Where the done press sends it.
    Tween away{.y = -500};
};

/// Where the root's buttons go to make room for the panels, once the plate is in.
struct RootButtonPlaces {
    std::optional<Point> more{};
    std::optional<Point> sound{};
    std::optional<Point> music{};
};

/// The decorating phase of one recipe. Paths are in the step.
struct DecoratingRow {
    /// For each category, the slots that show its choice.
    std::vector<std::vector<std::string>> slots{};
    /// The frame on which a slot shows choice 1.
    int firstChoiceFrame = 1;
    /// Slots that are sent to `blankFrame` at creation.
    std::vector<std::string> blanked{};
    int blankFrame = 6;
    /// A slot that starts on the flavour chosen earlier in the recipe.
    std::string flavourSlot{};

    /// The decoration clips are named by this and their category. Without them a choice lands at its press.
    std::string decorations{};
    std::string dropTarget = "plate.ice1";
    std::string pickSound{};
    std::string dropSound{};

    Point categoryPanelTo{};
    ChoicePanelRow choicePanel{};
    RootButtonPlaces rootButtons{};
    std::string doneButton = "done_bt";
    Point doneTo{935, 660};
    Tween doneAway{.y = 1064};
};

/// A finale whose dish comes in on `plate` and is decorated from two panels: the player picks a category on `panel`
/// and drags one of its choices from `panel1` onto the dish.
class PanelFinale : public FinaleStep {
public:
    PanelFinale(const StepContext& context, DecoratingRow decorating, FinaleRow finale);

protected:
    /// The plate's entrance.
    virtual void strfun();
    /// The plate is in: brings in the category panel.
    virtual void plateArrived();
    /// Arms the category buttons on show.
    void startf();
    void decorated() override;
    void againFun1() override;

private:
    /// A press on a category.
    void clickFunc1(int category);
    void showChoices();
    /// A press on a choice, which takes its decoration in hand.
    void dragFunc(int choice);
    /// Each release of that decoration.
    void upfunction(Clip& decoration, int category);
    void setSlots(int category, int choice);
    void offerDone();
    void abandonDecoration();

    DecoratingRow row_;
    Tween plateDesignScale_;
    /// They start as hidden children of the step, and move to the step container when first dragged.
    std::vector<Ref<Clip>> decorations_;
    Ref<Clip> inHand_;
    /// 0 before the first pick.
    int pickedCategory_ = 0;
    bool choicesLeaving_ = false;
};

} // namespace tw
