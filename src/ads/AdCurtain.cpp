/*
 * Covers the stage with a loading overlay or a black rectangle and takes both off again through
 * delayed fades. The overlay counts frames until its bar is full and then calls back; from there
 * the owner either gives up, or blacks out and later lifts. Lifting chains the fades, the overlay
 * first and the black scene after it.
 */
#include "ads/AdCurtain.h"

#include "stage/Shape.h"
#include "stage/Stage.h"

namespace tw {
namespace {

// At 30 frames a second this is 90 frames, so the bar is half full on the 45th counted frame.
constexpr int framesToWait = 3 * framesPerSecond;
constexpr double fadeDelayMs = 900;
constexpr double fadeSeconds = 0.1;
constexpr double timerBlackScreenMs = 2000;

} // namespace

AdCurtain::~AdCurtain() {
    removeLoading();
    if (blackScene_)
        blackScene_->removeFromParent();
}

void AdCurtain::showLoading(std::shared_ptr<Clip> loading, std::function<bool()> isActive, Callback onFull) {
    loading->name = "loadingMessageAd";
    loading->child("progress_bar.bar").scaleX = 0;
    loadingMc_ = stage().top().addChild(std::move(loading));
    loadingMc_->on(events::EnterFrame, this, "wait",
                   [this, isActive = std::move(isActive), onFull = std::move(onFull)] {
                       if (isActive())
                           showLoadingCallBack(onFull);
                   });
}

void AdCurtain::showLoadingCallBack(const Callback& onFull) {
    ++framesWaited_;
    // The cast keeps the fraction: as integers, 45 / 90 would be 0 and the bar would stay empty
    // until the last frame.
    loadingMc_->child("progress_bar.bar").scaleX = static_cast<double>(framesWaited_) / framesToWait;
    if (framesWaited_ < framesToWait)
        return;
    loadingMc_->off(events::EnterFrame, this);
    onFull();
}

void AdCurtain::giveUp() {
    fadeLater(loadingMc_.get(), [this] { closeMcLoading(); });
}

void AdCurtain::blackOut() {
    if (blackScene_)
        blackScene_->removeFromParent();
    blackScene_ = stage().top().add<Shape>(Figure{.box = stageRect, .fill = Colour::rgb(0)});
    blackScene_->name = "transitionRec";
    if (!loadingMc_)
        return;
    // Only the parts are hidden. The clip itself stays set, because `lift` chooses its path by
    // `loadingMc_`.
    for (const char* part : {"loading", "wait", "progress_bar"})
        loadingMc_->child(part).visible = false;
}

void AdCurtain::lift() {
    if (!loadingMc_) {
        closeMcLoading();
        return;
    }
    // With an overlay the fade starts at 900 ms and ends at about 1000; the black scene then waits
    // another 900 ms and is gone at about 2000. The fallback below comes at 2900, after both.
    giveUp();
    after(fadeDelayMs + timerBlackScreenMs, [this] { closeMcLoading(); }); // should the fade never end
}

void AdCurtain::closeMcLoading() {
    // `blackScene_` is empty when no ad was shown and `giveUp` led here; `fadeLater` then skips
    // the tween and this callback with it.
    fadeLater(blackScene_, [this] { blackScene_->removeFromParent(); });
    removeLoading();
}

void AdCurtain::removeLoading() {
    if (loadingMc_)
        loadingMc_->removeFromParent();
    loadingMc_ = {};
}

void AdCurtain::fadeLater(const Ref<Node>& node, Callback onFaded) {
    // The reference is captured by copy, so the node given at the call is the one tested and
    // faded, whatever the member holds after the delay.
    after(fadeDelayMs, [this, node, onFaded = std::move(onFaded)] {
        if (node)
            tween(*node, fadeSeconds, {.alpha = 0, .ease = Ease::Linear}, onFaded);
    });
}

} // namespace tw
