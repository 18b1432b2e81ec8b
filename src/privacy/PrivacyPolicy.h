#pragma once

#include "privacy/BtnConfig.h"
#include "privacy/ConsentStore.h"
#include "privacy/PrivacyText.h"

namespace tw {

class CtrlEU;

/// The one door to the consent layer. It finds the consent script (stored, from the server, or built in), hands it
/// to the interpreter, and gives everyone else the global consent values.
class PrivacyPolicy : public EventDispatcher {
public:
    struct Settings {
        /// Extra scale of the popups.
        double popupSize = 1;
        BtnConfigSettings btnConfig{};
        /// Runs whenever the script leaves the popups.
        Callback allFormsClosedFun{};
        /// Runs when the server's script arrives.
        Callback severStringLoaded{};
        /// Opens the settings in the ad network's form, where the script chose that over popups.
        Callback showConsentForm{};
    };

    PrivacyPolicy(const ServiceContext& context, Settings settings);
    ~PrivacyPolicy() override;

    /// Puts the interpreter in the middle of the root and starts the script's source.
    void init(Clip& root, Size design);

    ScriptValue getGlobalValue(std::string_view name) const { return store_.dicVal.get(name); }
    void setGlobalValue(std::string_view name, const ScriptValue& value) { store_.dicVal.set(name, value); }
    void removeGlobalValue(std::string_view name) { store_.dicVal.remove(name); }
    void save() { store_.save(); }
    void makeCallbackToServer(bool onlyWhenDue = true) { store_.makeCallbackToServer(onlyWhenDue); }

    /// The address of the privacy page.
    std::string TEXT_URL() const;
    const PrivacyText& privacyText() const { return text_; }
    const Settings& settings() const { return settings_; }
    CtrlEU& interpreter() const { return *interpreter_; }

private:
    void loadPopupSettings();
    void loadPopupData();
    void efPopup();
    void loadDefaultGlobVar();
    void stopWaitingForServer();
    void rescueStartUp();

    ServiceContext context_;
    Settings settings_;
    ConsentStore store_;
    PrivacyText text_;
    std::shared_ptr<CtrlEU> interpreter_;
    Ticket request_;
    int framesWaited_ = 0;
    /// Start-up goes on only when the script leaves the popups.
    bool awaited_ = false;
    bool leftPopups_ = false;
};

} // namespace tw
