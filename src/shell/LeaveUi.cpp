/*
 * Runs the exit and resume dialogs as one clip that puts itself on the stage and takes itself off.
 * App events lead to `open`, which picks the face, and taps lead to `close`, which removes the
 * clip and restores any sound the resume dialog took. Being added to or removed from the stage
 * drives visibility and the swap of banners. The listeners are set once in the constructor and
 * work while the dialog is off the stage.
 */
#include "shell/LeaveUi.h"

#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "platform/Platform.h"
#include "services/Services.h"
#include "shell/Interruptions.h"
#include "shell/SoundServices.h"
#include "stage/Stage.h"

#include <cmath>
#include <utility>

namespace tw {
namespace {

/// The size for which the faces are drawn, and the part of that kept for the cross-promotion banner.
constexpr Size faceSize{800, 480};
// In face units, so both the corner and the size are scaled with the dialog.
constexpr Point bannerCorner{206, 300};
constexpr Size bannerSize{386, 148};

/// The banner's own design: its size, and its thumbnails within that.
constexpr Size bannerDesign{780, 300};
// These three are in units of `bannerDesign`, not of the face.
constexpr double thumbnailsMargin = 20;
constexpr Size thumbnailsSize{742, 264};
constexpr double thumbnailSize = 242;

constexpr double shareOfStageWidth = 0.95;

// Fills in a missing dimension at the 800 by 480 ratio: a height of 240 gives a width of 400, and
// the reverse. Width is settled first, so that with neither given the height can follow from it.
// Two given values are kept, even at another ratio.
Size completed(Size size) {
    if (size.width == 0)
        size.width = std::floor(size.height == 0 ? stageWidth * shareOfStageWidth
                                                 : faceSize.width * size.height / faceSize.height);
    if (size.height == 0)
        size.height = std::floor(size.width * faceSize.height / faceSize.width);
    return size;
}

} // namespace

// Nothing is added to the stage here: `open` needs `shared_from_this()`, which works only once a
// `shared_ptr` owns the dialog.
LeaveUi::LeaveUi(const ShellContext& context, Services& services, SoundServices& sound, Interruptions& interruptions,
                 Size size)
    : Clip(context.stage), context_(context), services_(services), sound_(sound), interruptions_(interruptions),
      size_(completed(size)) {
    name = "leaveui";
    visible = false;
    context_.artwork.fill(*this, "shell/leave-ui");
    layOut();
    fillTexts();

    EventDispatcher& app = stage().app();
    app.on(events::KeyDown, this, &LeaveUi::keyDown);
    app.on(events::Deactivate, this, &LeaveUi::focusLost);
    app.on(events::Activate, this, "foreground", [this] { backgroundMode_ = false; });
    app.on(events::Exiting, this, "silence", [this] { sound_.activateSound(false); });
    on(events::AddedToStage, this, "show", [this] {
        visible = true;
        stage().cursorVisible = true; // a step may have swapped it for a tool
        showBanners();
    });
    on(events::RemovedFromStage, this, "hide", [this] {
        visible = false;
        setAdBannerVisible(true);
    });

    child("leave_ui.leaveui_yes").on(events::Down, this, "exit", [this] { context_.platform.process.exit(); });
    child("leave_ui.leaveui_no").on(events::Down, this, "stay", [this] { close(EVENT_LEAVE_CLOSE); });
    // Nothing shows where the face ends and the veil begins, so both take the tap.
    for (const char* area : {"resume_ui", "veil"})
        child(area).on(events::Click, this, &LeaveUi::resume);
    for (const char* button : {"leave_ui.leaveui_yes", "leave_ui.leaveui_no", "resume_ui"})
        child(button).buttonMode = true;
}

void LeaveUi::layOut() {
    moveTo({(stageWidth - size_.width) / 2, (stageHeight - size_.height) / 2});
    // Undoes the dialog's own offset so that the veil starts at the parent's origin; this has to
    // follow the move above. The veil keeps its scale because only the faces are scaled, by 0.5
    // each way for a 400 by 240 dialog.
    child("veil").moveTo({-x, -y});
    for (Node* face : {&child("leave_ui"), &child("resume_ui")}) {
        face->scaleX = size_.width / faceSize.width;
        face->scaleY = size_.height / faceSize.height;
    }
}

void LeaveUi::fillTexts() {
    const auto fill = [this](std::string_view field, TextKey key, CaseMode toCase) {
        context_.dictionaries.game().locText(textField(field), key, {.maxLine = 1, .toCase = toCase});
    };
    fill("leave_ui.exit", IDS_TR_EXIT_THE_GAME, CaseMode::caseUpFirst);
    fill("leave_ui.leaveui_yes.yes", IDS_TR_YES, CaseMode::caseUp);
    fill("leave_ui.leaveui_no.no", IDS_TR_NO, CaseMode::caseUp);
    fill("resume_ui.resume", IDS_TR_RESUME_THE_GAME, CaseMode::caseUpFirst);
    fill("resume_ui.leaveui_yes.ok", IDS_TR_OK, CaseMode::caseUp);
}

void LeaveUi::keyDown(Event& event) {
    // The back key's default response is cancelled so that the dialog can answer it instead.
    if (event.keyCode == keys::Back)
        event.preventDefault();
    if (event.keyCode == keys::Back || event.keyCode == keys::Menu)
        open(EVENT_LEAVE_OPEN, Face::Leave);
    else if (event.keyCode != keys::Search)
        sound_.activateSound(false);
}

void LeaveUi::focusLost() {
    backgroundMode_ = true;
    // The flag is cleared on every loss of focus, even when `preloaderActive` already prevents the
    // dialog, so it excuses one loss and no later one.
    const bool followingLink = std::exchange(interruptions_.vantrelInterstitial, false);
    if (!interruptions_.preloaderActive && !followingLink)
        openResume();
}

void LeaveUi::openResume() {
    sound_.activateSound(false);
    // Remembered apart from `resumeOn_`, because a back key may turn the dialog to its leave face
    // before it is closed.
    silenced_ = true;
    open(EVENT_RESUME_OPEN, Face::Resume);
}

// Also serves a dialog that is already open: both faces are set each time, so a loss of focus
// during the exit question replaces it with the resume face.
void LeaveUi::open(EventType announcement, Face face) {
    stage().top().addChild(shared_from_this());
    dispatch(announcement);
    child("leave_ui").visible = face == Face::Leave;
    child("resume_ui").visible = face == Face::Resume;
    resumeOn_ = face == Face::Resume;
}

void LeaveUi::resume() {
    // The veil lies under both faces, but the exit question has to be answered with its buttons,
    // so a tap beside it does nothing.
    if (resumeOn_)
        close(EVENT_RESUME_CLOSE);
}

void LeaveUi::close(EventType announcement) {
    dispatch(announcement);
    removeFromParent();
    resumeOn_ = false;
    // Sound returns only if the resume dialog took it. Should focus be lost, then back pressed,
    // then "no" tapped, `silenced_` is still true and the sound comes on; after a plain back and
    // "no", it is left as it was.
    if (std::exchange(silenced_, false))
        sound_.activateSound(true);
}

/// The cross-promotion banner takes the ad banner's turn while the dialog shows.
void LeaveUi::showBanners() {
    // At 400 by 240 both ratios are 0.5, which puts the box at (103, 150) with a size of 193 by
    // 74.
    const double widthRatio = size_.width / faceSize.width;
    const double heightRatio = size_.height / faceSize.height;
    const Rect box = Rect::sized(bannerCorner.x * widthRatio, bannerCorner.y * heightRatio,
                                 bannerSize.width * widthRatio, bannerSize.height * heightRatio);
    const double across = box.width() / bannerDesign.width;
    const double down = box.height() / bannerDesign.height;
    // Measured from the banner's own corner, so the box's position is not added. At full size
    // `across` is 386 / 780, about 0.495, which makes a thumbnail about 120 wide.
    const Rect thumbnails = Rect::sized(thumbnailsMargin * across, thumbnailsMargin * down,
                                        thumbnailsSize.width * across, thumbnailsSize.height * down);
    services_.vanTrel().show(*this, {.area = box, .container = thumbnails, .thumbSize = thumbnailSize * across});
    setAdBannerVisible(false);
}

void LeaveUi::setAdBannerVisible(bool shown) const {
    // Without ad support there is no banner to show or hide, and the call is skipped.
    if (AdMobAsV3& adMob = services_.adMob(); adMob.isSupported())
        adMob.setVisibility(shown);
}

} // namespace tw
