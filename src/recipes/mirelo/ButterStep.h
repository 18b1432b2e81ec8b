#pragma once

#include "steps/Step.h"

namespace tw::mirelo {

/// The knife follows the pointer, and each press that is held for a moment cuts a pat off the butter `cheese_mc`.
class ButterStep : public Step {
public:
    ButterStep(const StepContext& context, const std::string& scene);

private:
    /// Offers the knife.
    void table2Fun();
    /// The knife is taken.
    void dragKnifeFun();
    /// Arms the cutting.
    void table11Fun();
    /// The release that ends a press.
    void cutFun();
    /// Puts the knife away and ends the step.
    void nextfun1();

    Clip& knife_;
    /// Plays one cut at a time.
    Clip& cuts_;
    /// A press is under way, and the display frames that it has lasted.
    bool cutVar_ = false;
    int cutCnt_ = 0;
};

} // namespace tw::mirelo
