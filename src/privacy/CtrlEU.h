#pragma once

#include "privacy/elements/VtlEf.h"
#include "privacy/script/CommandRunner.h"
#include "privacy/script/ScriptSyntax.h"
#include "root/ServiceContext.h"

namespace tw {

class ConsentStore;

/// The interpreter of the consent script (docs/consent-script.md), and the owner of the popups that it lays out.
class CtrlEU final : public Clip, private CommandRunner::Host, private ElementHost {
public:
    struct Setup {
        double popupSize = 1;
        /// The consent server's privacy page; without one, the game shows its own.
        std::string privacyPage{};
        /// The script has left the popups for the game.
        Callback onLeave{};
        /// A parse, press or frame has ended with no popup on show.
        Callback onIdle{};
        Callback showConsentForm{};
    };

    CtrlEU(const ServiceContext& context, ConsentStore& store, Setup setup);

    /// Width divided by height of the design stage.
    double aspectStageWH = 1;

    /// Runs the script's settings and, until consent is given, shows its first popup.
    void parse(const std::string& script);
    void parseCmdList(const std::string& list) override;
    bool showsPopup() const { return shadow_->parent() != nullptr; }

    /// Opens the privacy page.
    const std::shared_ptr<Clip>& btnMainPrivacy() const { return btnMainPrivacy_; }
    /// Opens the consent settings. Its horizontal scale is its visibility.
    const std::shared_ptr<Clip>& btnMainConsent() const { return btnMainConsent_; }

private:
    /// Every way into the script passes here, so that whatever goes wrong in it ends in one place.
    void enter(const Callback& work);
    void setProperty(ScriptObject& object, std::string_view owner, const script::Named& pair);
    double screenAspect() const;
    void screenSizeStretch();
    void unstretch();
    void followScreen();
    void makePopup(std::string_view name);
    void makeElement(const script::Named& definition);
    void removePopup();
    void closePopups();
    void runFrameLists();
    void toGame();
    void showSettings();
    void openPrivacyPage();
    void writeDueSave();

    ScriptObject* findElement(std::string_view name) override;
    void save() override { saveDue_ = true; }
    void gotoPopup(std::string_view word) override;
    void scaleConsentButton(double scale) override;
    void trace(const std::string& line) override;

    Artwork& artwork() const override { return context_.artwork; }
    int calendarYear() const override;
    void spend(std::size_t work) override { runner_.spend(work); }

    ServiceContext context_;
    ConsentStore& store_;
    Setup setup_;
    CommandRunner runner_;

    std::shared_ptr<Clip> btnMainPrivacy_;
    std::shared_ptr<Clip> btnMainConsent_;
    std::shared_ptr<Clip> shadow_;
    Clip& curPopUp_;
    /// What the settings part can reach, and the three objects below it.
    ScriptObject properties_;
    ScriptObject privacyButtonProperties_;
    ScriptObject consentButtonProperties_;
    ScriptObject popupProperties_;

    /// The text that `popups_` points into.
    std::string popupText_;
    std::vector<script::Named> popups_;
    std::map<std::string, Ref<VtlEf>, std::less<>> elements_;
    /// Rises whenever the popup goes, which ends any work on its elements.
    unsigned long popupsRemoved_ = 0;
    bool parsed_ = false;
    bool running_ = false;
    /// The script has asked for a popup that it does not have.
    bool lost_ = false;
    bool saveDue_ = false;
    /// The width divided by the height of the screen for which the popups were last stretched; 0 while they are not.
    double stretchedFor_ = 0;
    /// The popups' scales and position as the script set them, before the stretch.
    struct {
        double scaleX = 1, scaleY = 1, x = 0;
    } drawn_;
};

} // namespace tw
