#pragma once

#include "localisation/LocalizationGAMETITLE.h"
#include "root/Root.h"
#include "root/ServiceRoot.h"
#include "shell/Interruptions.h"
#include "shell/ShellContext.h"
#include "shell/SoundServices.h"

#include <memory>

namespace tw {

class Services;
class StepHost;

/// The root: the one clip that shows for the whole run, with a frame for each page. It makes the parts of the shell,
/// binds them to its frames, and passes on to them what steps and services ask.
class Mainclass : public Clip, public Root, public ServiceRoot {
public:
    explicit Mainclass(const ShellContext& context);
    ~Mainclass() override;

    /// Starts the services and the preloader. Call it once, when the root is on the stage.
    void startUp();
    /// Opens a recipe at any step, as its button would at its first. Not for use on the preloader.
    void openRecipe(int recipe, int step);
    StepHost& stepHost() const;
    Services& services() const;
    const Interruptions& interruptions() const { return interruptions_; }

    void playSound(std::string_view id) override { sound_.playSound(id); }
    void commonSnd(std::string_view id) override { sound_.commonSnd(id); }
    void stopCommon() override { sound_.stopCommon(); }
    void stopSound() override { sound_.stopSound(); }

    void advance() override;
    void gotoStartPage() override;
    void btnLinkHandler() override;
    void makeLabel(Clip& labelClip, Label label) override;

    RootState& state() override { return state_; }
    using Clip::clip;
    Clip& clip() override { return *this; }
    Clip* bgClip() override;
    Clip& cont_mc() override { return clip("cont_mc"); }
    Clip& hintOverlay() override;
    Clip& more_btn() override { return clip("more_btn"); }
    Clip& sound_mc() override { return clip("sound_mc"); }
    Clip& mute_mc() override { return clip("mute_mc"); }
    Clip& nxt_btn() override { return clip("nxt_btn"); }

    LocalizationGAMETITLE& LOC() override { return LOC_; }
    void setPreloaderActive(bool active) override { interruptions_.preloaderActive = active; }
    void hideLoadingBar() override;
    void showLoadingBar() override;

private:
    /// What start-up makes.
    struct Parts;

    void bindPages();

    ShellContext context_;
    RootState state_;
    Interruptions interruptions_;
    LocalizationGAMETITLE LOC_;
    SoundServices sound_;
    std::unique_ptr<Parts> parts_;
};

} // namespace tw
