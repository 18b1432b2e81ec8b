#pragma once

#include "steps/Pulse.h"
#include "steps/Step.h"

namespace tw::recipe1 {

/// The knife makes six cuts in the chocolate `cake`. A cut is one stroke of fifteen pointer moves, anywhere.
class SlicingStep : public Step {
public:
    SlicingStep(const StepContext& context, const std::string& scene);

private:
    /// Offers the knife.
    void startFun();
    /// The knife is taken.
    void objdragfun();
    /// Places arrow and knife on the next line.
    void drawingfun();
    /// The press, a move and the release of a stroke.
    void downfun();
    void startTrailer();
    void upfun2();
    void cut();
    void endStroke();
    void raiseKnife();
    void addTrailLight();

    Clip& knife_;
    Clip& arrow_;
    Pulse pulse_;
    /// The line to cut, from 1.
    int nxt_ = 1;
    /// The moves of the stroke under way.
    int rstep_ = 0;
};

} // namespace tw::recipe1
