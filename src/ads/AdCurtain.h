#pragma once

#include "stage/Clip.h"

namespace tw {

/// What covers the game around one interstitial: the ad-wait overlay before it, and the black scene while it is up.
/// It takes itself off the stage when it is destroyed.
class AdCurtain : public Actor {
public:
    using Actor::Actor;
    ~AdCurtain() override;

    /// Puts the overlay on top of the stage. Its bar fills over 3 s of the frames on which `isActive` holds.
    void showLoading(std::shared_ptr<Clip> loading, std::function<bool()> isActive, Callback onFull);
    /// No ad will come: the overlay fades.
    void giveUp();
    /// The ad is on screen.
    void blackOut();
    /// The ad was closed: the overlay goes, and then the black scene.
    void lift();

private:
    void removeLoading();
    void showLoadingCallBack(const Callback& onFull);
    void fadeLater(const Ref<Node>& node, Callback onFaded);
    void closeMcLoading();

    Ref<Clip> loadingMc_;
    Ref<Node> blackScene_;
    int framesWaited_ = 0;
};

} // namespace tw
