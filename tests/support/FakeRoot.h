#pragma once

#include "root/Root.h"
#include "stage/Stage.h"

#include <map>
#include <string>
#include <vector>

namespace tw {

/// A recipe page without the shell, which notes what steps ask of it. Its furniture is empty clips; a test that
/// needs a real hint overlay fills `hintOverlay()` from a scene.
class FakeRoot : public Root {
public:
    explicit FakeRoot(Stage& stage) : clip_(stage.top().add<Clip>()) {
        for (const char* name : {"cont_mc", "dis_screen", "nxt_btn", "more_btn", "sound_mc", "mute_mc"})
            clip_.add<Clip>().name = name;
        hintOverlay().visible = false;
    }

    /// The ids given to `playSound` and `commonSnd`, in order.
    std::vector<std::string> sounds;
    /// The id of the held sound that has not been stopped, or "".
    std::string heldSound;
    int advances = 0;
    int startPageVisits = 0;
    int moreGamesRequests = 0;
    /// By the name of the clip.
    std::map<std::string, Label> labels;

    /// Hosts a step as the shell does.
    template <class StepClass>
    StepClass& install(std::shared_ptr<StepClass> step) {
        state_.sp = true;
        StepClass& installed = cont_mc().addChild(std::move(step));
        step_ = &installed;
        installed.startScripts();
        return installed;
    }

    void playSound(std::string_view id) override { sounds.emplace_back(id); }
    void commonSnd(std::string_view id) override { heldSound = sounds.emplace_back(id); }
    void stopCommon() override { heldSound.clear(); }
    void stopSound() override { heldSound.clear(); }
    void advance() override { ++advances; }
    void gotoStartPage() override { ++startPageVisits; }
    void btnLinkHandler() override { ++moreGamesRequests; }
    void makeLabel(Clip& clip, Label label) override { labels[clip.name] = label; }

    RootState& state() override { return state_; }
    Clip& clip() override { return clip_; }
    Clip* bgClip() override { return step_.get(); }
    Clip& cont_mc() override { return clip_.clip("cont_mc"); }
    Clip& hintOverlay() final { return clip_.clip("dis_screen"); }
    Clip& more_btn() override { return clip_.clip("more_btn"); }
    Clip& sound_mc() override { return clip_.clip("sound_mc"); }
    Clip& mute_mc() override { return clip_.clip("mute_mc"); }
    Clip& nxt_btn() override { return clip_.clip("nxt_btn"); }

private:
    Clip& clip_;
    Ref<Clip> step_;
    RootState state_;
};

} // namespace tw
