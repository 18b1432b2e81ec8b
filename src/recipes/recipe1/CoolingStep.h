#pragma once

#include "steps/Step.h"

namespace tw::recipe1 {

/// The player blows into the microphone to cool the cakes, or skips that. Blowing pushes the meter's bar to the right,
/// silence lets it sink, and each batch of samples that leaves it in the middle band counts.
class CoolingStep : public Step {
public:
    CoolingStep(const StepContext& context, const std::string& scene);

private:
    /// Arms the skip button, and starts the microphone and the steam.
    void registerListeners();
    void onMicData(double level);
    void showHeat();
    /// Adds a puff of steam.
    void make_smoke();
    void dissipate(Clip& puff) const;
    void end(double delayMilliseconds);

    Ticket mic_;
    /// The batches that left the bar in the band.
    int movecnt_ = 0;
    /// The readout.
    int fh_ = -27;
    /// A puff of steam goes when its alpha has sunk to this.
    double ap_ = 0;
    /// The readout has been raised for the present count.
    bool che_ = false;
    /// The steam interval.
    TimerId cid_ = TimerId::None;
};

} // namespace tw::recipe1
