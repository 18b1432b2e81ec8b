#pragma once

#include "shell/ShellContext.h"
#include "stage/Clip.h"

namespace tw {

class Services;
class SoundServices;
struct Interruptions;

/// One dialog with two faces. The back and menu keys open the one that asks whether to exit; a loss of focus opens
/// the one that waits, in silence, for a tap. The game runs on under both. It must be owned by a `shared_ptr`.
class LeaveUi : public Clip, public std::enable_shared_from_this<LeaveUi> {
public:
    static constexpr EventType EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr EventType EVENT_LEAVE_CLOSE = "LEAVEUI_LEAVE_CLOSE";
    static constexpr EventType EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr EventType EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";

    /// A width or height of 0 follows from the other; without either, the dialog nearly fills the stage.
    LeaveUi(const ShellContext& context, Services& services, SoundServices& sound, Interruptions& interruptions,
            Size size = {});

    /// The resume dialog is showing.
    bool resumeOn() const { return resumeOn_; }
    /// The app is out of the foreground.
    bool backgroundMode() const { return backgroundMode_; }

private:
    enum class Face { Leave, Resume };

    void layOut();
    void fillTexts();
    void keyDown(Event& event);
    void focusLost();
    void openResume();
    void open(EventType announcement, Face face);
    void resume();
    void close(EventType announcement);
    void showBanners();
    void setAdBannerVisible(bool shown) const;

    ShellContext context_;
    Services& services_;
    SoundServices& sound_;
    Interruptions& interruptions_;
    /// Of both faces.
    Size size_;
    bool resumeOn_ = false;
    bool backgroundMode_ = false;
    /// The resume dialog took the sound away; whichever face is closed gives it back.
    bool silenced_ = false;
};

} // namespace tw
