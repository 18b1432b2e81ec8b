/*
 * Runs the consent script: `parse` applies its settings, keeps its popups as text, and builds the
 * first one while `int_agree` is null. Presses, frames and command lists come in through `enter`,
 * which bounds their work, catches faults, and afterwards closes a lost popup, writes a due save
 * and reports idleness. A script command can replace the popup while its elements are still being
 * built or run, so the loops compare `popupsRemoved_` with the number they started from and stop
 * when it has changed.
 */
#include "privacy/CtrlEU.h"

#include "artwork/Artwork.h"
#include "platform/Platform.h"
#include "privacy/ConsentStore.h"
#include "privacy/elements/DisplayProperties.h"
#include "privacy/elements/Elements.h"

#include <utility>

namespace tw {
namespace {

// What these cost against CommandRunner::maxWork.
constexpr std::size_t elementWork = 4'000;
constexpr std::size_t propertyWork = 200;
constexpr std::size_t leavingWork = 100'000; // it writes to the disk, or opens the browser

/// What the game keeps and that it sends nothing: the privacy page while there is no consent server to ask.
constexpr auto shippedPrivacyPage = "assets/privacy/privacy.html";

} // namespace

CtrlEU::CtrlEU(const ServiceContext& context, ConsentStore& store, Setup setup)
    : Clip(context.stage), context_(context), store_(store), setup_(std::move(setup)), runner_(*this, store.dicVal),
      btnMainPrivacy_(context.artwork.create("privacy/buttons/BtnMainPrivacy")),
      btnMainConsent_(context.artwork.create("privacy/buttons/BtnMainConsent")),
      shadow_(context.artwork.create("privacy/McBgCover")), curPopUp_(add<Clip>()) {
    name = "ctrlEU";
    curPopUp_.name = "curPopUp";
    btnMainPrivacy_->name = "btnMainPrivacy";
    btnMainConsent_->name = "btnMainConsent";
    btnMainPrivacy_->buttonMode = btnMainConsent_->buttonMode = true;
    // Zero scale hides the button until the script or the stored value shows it.
    btnMainConsent_->scaleX = 0;
    btnMainPrivacy_->on(events::Down, this, &CtrlEU::openPrivacyPage);
    btnMainConsent_->on(events::Down, this, &CtrlEU::showSettings);

    listDisplayProperties(properties_, *this);
    listDisplayProperties(privacyButtonProperties_, *btnMainPrivacy_);
    listDisplayProperties(consentButtonProperties_, *btnMainConsent_);
    listDisplayProperties(popupProperties_, curPopUp_);
    properties_.part("btnMainPrivacy", [this] { return &privacyButtonProperties_; });
    properties_.part("btnMainConsent", [this] { return &consentButtonProperties_; });
    properties_.part("curPopUp", [this] { return &popupProperties_; });
    // Writing `onStart` runs its text at once as a command list, so it sees the settings before it
    // applied and those after it not yet.
    properties_.writeOnly("onStart", [this](const ScriptValue& list) { runner_.run(list.toText()); });
}

void CtrlEU::enter(const Callback& work) {
    // A nested call joins the run in progress: it shares that run's work budget, and what it
    // throws travels on to the outer call.
    if (running_) {
        work();
        return;
    }
    running_ = true;
    lost_ = false;
    runner_.resetWork();
    try {
        work();
    } catch (const ScriptFault& fault) {
        trace(fault.what());
    } catch (const std::exception& overflow) {
        trace(overflow.what());
        // A script fault leaves the popup up, but any other exception marks it as lost, since it
        // may be only half built.
        lost_ = true;
    }
    // Cleared before the callbacks below, because `onIdle` may parse another script, which then
    // needs a run and a budget of its own.
    running_ = false;
    if (lost_)
        closePopups();
    writeDueSave();
    if (!showsPopup() && setup_.onIdle)
        setup_.onIdle();
}

/// However often a list says `save`, the disk is written once, and at most once a second.
void CtrlEU::writeDueSave() {
    if (std::exchange(saveDue_, false))
        store_.saveSoon();
}

void CtrlEU::parse(const std::string& script) {
    // Asked twice, before and after the settings, because their `onStart` can itself set or clear
    // `int_agree`.
    const auto undecided = [this] { return store_.dicVal.get("int_agree").isNull(); };
    if (undecided())
        store_.keepScript(script);
    parsed_ = true;
    enter([&] {
        const auto [settings, groups] = script::cutSections(script);
        unstretch(); // the settings, and then the stretch, start again from the drawn size
        for (const auto& pair : script::readPairs(settings))
            setProperty(properties_, "settings", pair);
        screenSizeStretch();
        const auto group = script::readGroups(groups);
        if (group.empty())
            return;
        // Only the first group is used. Its text is copied because `popups_` points into it long
        // after the caller's script is gone.
        popupText_ = group.front().text;
        popups_ = script::readGroups(popupText_);
        if (undecided() && !lost_ && !popups_.empty())
            makePopup(popups_.front().name);
    });
}

void CtrlEU::parseCmdList(const std::string& list) {
    enter([&] { runner_.run(list); });
}

void CtrlEU::setProperty(ScriptObject& object, std::string_view owner, const script::Named& pair) {
    // Name and text add to the fixed cost: `scaleX` with `0` costs 200 + 6 + 1 = 207. The charge
    // stands outside the `try`, so what it throws ends the run, whereas a fault in the write costs
    // just this property.
    runner_.spend(propertyWork + pair.name.size() + pair.text.size());
    try {
        object.write(pair.name, std::string(pair.text));
    } catch (const ScriptFault& fault) {
        trace(std::string(owner) + ", " + std::string(pair.name) + ": " + fault.what());
    }
}

double CtrlEU::screenAspect() const {
    const DeviceInfo& device = context_.platform.device;
    return device.screenWidth > 0 && device.screenHeight > 0
               ? static_cast<double>(device.screenWidth) / device.screenHeight
               : 0;
}

/// The stage is stretched to the display; this gives the popups their drawn proportions back.
void CtrlEU::screenSizeStretch() {
    const double aspect = screenAspect();
    if (!onStage() || aspect <= 0)
        return;
    // Noted after the settings have run, so that `unstretch` gives back the script's own numbers
    // and a second parse does not stretch twice.
    drawn_ = {curPopUp_.scaleX, curPopUp_.scaleY, curPopUp_.x};
    curPopUp_.scaleY *= setup_.popupSize;
    // For a design aspect of 1.5 on a screen of 2, a vertical scale of 1 gives a horizontal one of
    // 0.75, which undoes the stage's widening by 4/3.
    curPopUp_.scaleX = curPopUp_.scaleY * aspectStageWH / aspect;
    curPopUp_.x *= curPopUp_.scaleX;
    stretchedFor_ = aspect;
}

void CtrlEU::unstretch() {
    if (std::exchange(stretchedFor_, 0) <= 0)
        return;
    curPopUp_.scaleX = drawn_.scaleX;
    curPopUp_.scaleY = drawn_.scaleY;
    curPopUp_.x = drawn_.x;
}

/// A window that has changed its proportions stretches the stage anew, and the popups make up for the change.
void CtrlEU::followScreen() {
    const double aspect = screenAspect();
    if (stretchedFor_ <= 0 || aspect <= 0 || aspect == stretchedFor_)
        return;
    // Horizontal scale goes with 1 / aspect: from 2 to 1.6 the factor is 1.25, so 0.75 becomes
    // 0.9375. The position was multiplied by that scale and follows it.
    const double change = stretchedFor_ / aspect;
    curPopUp_.scaleX *= change;
    curPopUp_.x *= change;
    stretchedFor_ = aspect;
}

// Replaces the popup on show, which goes even when the new name is unknown. In that case `lost_`
// is set, and the enclosing `enter` takes the cover away too.
void CtrlEU::makePopup(std::string_view popupName) {
    if (!parsed_)
        return;
    removePopup();
    runner_.spend(popups_.size());
    const auto popup = std::ranges::find(popups_, popupName, &script::Named::name);
    if (popup == popups_.end())
        trace("findBody >> no key in arr " + std::string(popupName));
    const auto definitions = popup == popups_.end() ? std::vector<script::Named>{} : script::readGroups(popup->text);
    lost_ = definitions.empty(); // a cover with nothing on it could never be left
    if (lost_)
        return;
    runner_.spend(popup->text.size());

    followScreen();
    toFront();
    addChild(shadow_);
    // The cover was just added on top, so the popup has to be raised above it again.
    curPopUp_.toFront();
    on(events::EnterFrame, this, &CtrlEU::runFrameLists);
    const auto current = popupsRemoved_;
    for (const auto& definition : definitions) {
        makeElement(definition);
        // A property has led to another popup or to the game. Returning here also keeps the
        // `lost_` that the newer popup has set.
        if (current != popupsRemoved_)
            return;
    }
    // Definitions whose prefixes are all unknown leave a bare cover as well.
    lost_ = elements_.empty();
}

void CtrlEU::makeElement(const script::Named& definition) {
    runner_.spend(elementWork);
    const auto element = createElement(script::prefixOf(definition.name), stage(), *this);
    if (!element) {
        trace("no element class for " + std::string(definition.name));
        return;
    }
    element->name = definition.name;
    curPopUp_.addChild(element);
    // The element is registered before its properties are set, so that their command lists can
    // find it by name. With a duplicate name the later element wins; the earlier one stays visible
    // but is no longer found, nor is its frame list run.
    elements_.insert_or_assign(element->name, Ref<VtlEf>(*element));
    const auto current = popupsRemoved_;
    for (const auto& pair : script::readPairs(definition.text)) {
        setProperty(element->properties(), definition.name, pair);
        if (current != popupsRemoved_)
            return;
    }
}

/// The stage keeps the elements alive until the running handler is over, so a list may remove its own element.
void CtrlEU::removePopup() {
    ++popupsRemoved_;
    elements_.clear();
    // The cast holds because `makeElement` alone adds children to `curPopUp_`. Going through the
    // children, not the map, also disposes of elements whose name was taken over.
    for (const auto& element : curPopUp_.children())
        static_cast<VtlEf&>(*element).dispose();
    curPopUp_.removeChildren();
}

void CtrlEU::closePopups() {
    off(events::EnterFrame, this);
    removePopup();
    removeChild(*shadow_);
}

void CtrlEU::runFrameLists() {
    followScreen();
    enter([this] {
        const auto current = popupsRemoved_;
        // Walks a copy, since a list that changes the popup clears the map. The remaining lists
        // are then skipped, and a new popup's lists start with the next frame.
        for (const auto& [elementName, element] : decltype(elements_)(elements_)) {
            try {
                if (current == popupsRemoved_)
                    runner_.run(element->onEf);
            } catch (const ScriptFault& fault) {
                trace(elementName + ", onEf: " + fault.what());
            }
        }
    });
}

void CtrlEU::gotoPopup(std::string_view word) {
    // `game` and `privacy` are reserved, so a popup with either name cannot be reached from here.
    if (word == "game") {
        runner_.spend(leavingWork);
        toGame();
    } else if (word == "privacy") {
        runner_.spend(leavingWork);
        openPrivacyPage();
    } else {
        makePopup(word);
    }
}

void CtrlEU::toGame() {
    // Marks the answer as due for a report, unless the script has chosen a value itself, such as
    // the built-in script's 0.
    if (store_.dicVal.get("int_callback").isNull())
        store_.dicVal.set("int_callback", 1);
    // Removed before the save, so that the mark does not survive into the next launch.
    store_.dicVal.remove(ConsentStore::fromMenu);
    store_.save();
    if (setup_.onLeave)
        setup_.onLeave();
    closePopups();
}

void CtrlEU::showSettings() {
    store_.dicVal.set(ConsentStore::fromMenu, 1);
    if (store_.dicVal.get("int_fundingchoice").toInt() == 1) {
        trace("show consent form from funding choice");
        if (setup_.showConsentForm)
            setup_.showConsentForm();
    } else {
        trace("show consent form normal popup");
        enter([this] { makePopup("popup_parents_flag"); });
    }
}

void CtrlEU::openPrivacyPage() {
    if (setup_.privacyPage.empty())
        context_.platform.links.openShipped(shippedPrivacyPage);
    else
        context_.platform.links.open(setup_.privacyPage);
}

ScriptObject* CtrlEU::findElement(std::string_view elementName) {
    if (elementName == "this")
        return &popupProperties_;
    const auto found = elements_.find(elementName);
    return found == elements_.end() ? nullptr : &found->second->properties();
}

void CtrlEU::scaleConsentButton(double scale) {
    consentButtonProperties_.write("scaleX", scale);
    // Reads the scale back from the button, so the stored value is what the button really has; the
    // next launch restores its visibility from it.
    store_.dicVal.setRaw("int_btn_consent", btnMainConsent_->scaleX);
}

void CtrlEU::trace(const std::string& line) {
    context_.platform.log.debug("[CtrlEU] " + line);
}

int CtrlEU::calendarYear() const {
    return context_.platform.device.calendarYear;
}

} // namespace tw
