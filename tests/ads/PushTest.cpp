/*
 * Drives the game's push start-up against a scripted service. Starting replaces the real service,
 * wipes what was stored, launches and calls startPush; the test then answers the prompt or
 * delivers payloads through the listeners that the game handed over. The notes in `calls` show
 * what the game asked for, and in what order.
 */
#include "support/ServicesTest.h"

namespace tw {
namespace {

using namespace testing;

/// A push service that notes what it is asked, and answers when the test does.
struct ScriptedPush : PushService {
    std::vector<std::string> calls;
    PushAuthorisation status = PushAuthorisation::NotDetermined;
    std::function<void()> changed;
    // Declared ahead of onNotification, whose parameter takes its type from this member.
    std::function<void(PushDelivery, const std::string&)> deliver;

    bool isSupported() const override { return true; }
    void setUp(const Setup& setup) override { EXPECT_TRUE(setup.requiresUserConsent); }
    void grantUserConsent() override { calls.emplace_back("consent"); }
    PushAuthorisation authorisation() const override { return status; }
    void requestAuthorisation() override { calls.emplace_back("ask"); }
    void registerDevice() override { calls.emplace_back("register"); }
    void onAuthorisationChanged(std::function<void()> listener) override { changed = std::move(listener); }
    void onRegistration(std::function<void(PushRegistration)>) override {}
    void onNotification(decltype(deliver) listener) override { deliver = std::move(listener); }
};

class Push : public ServicesTest {
protected:
    void start(const std::string& commands) {
        replaceServices = [this](const DeviceServices& other) {
            return DeviceServices{other.ads,   other.consentForm, other.advertisingId, push,
                                  other.rater, other.appGroup,    other.application};
        };
        wipe();
        launchWith(commands);
        act([this] { services().startPush(); });
    }
    void answer(PushAuthorisation status) {
        // The status is set first because the listener is told only that something changed and has
        // to read the new value from authorisation().
        push.status = status;
        act(push.changed);
    }

    ScriptedPush push;
};

TEST_F(Push, NobodyIsAskedWithoutTheRightOrTheNetwork) {
    start("str_country=str_EU; int_coppa_eu=1;");
    // The second start is tried offline. `push` outlives both starts, so the empty list below
    // covers the two of them, and also shows that the network's return brings no late prompt.
    setNetwork(false);
    start("");
    setNetwork(true);
    EXPECT_THAT(push.calls, IsEmpty());
    EXPECT_FALSE(preloaderActive);
}

TEST_F(Push, ThePromptIsAnExpectedInterruptionAndOnlyAYesRegisters) {
    start("");
    EXPECT_TRUE(preloaderActive);
    answer(PushAuthorisation::Denied);
    EXPECT_FALSE(preloaderActive);
    EXPECT_THAT(push.calls, ElementsAre("consent", "ask"));
    // Permission given later, after a refusal, still leads to registration.
    answer(PushAuthorisation::Authorised);
    EXPECT_EQ(push.calls.back(), "register");
}

TEST_F(Push, OnlyAnArrivingWebOrStoreLinkIsOpened) {
    push.status = PushAuthorisation::Authorised;
    start("");
    push.deliver(PushDelivery::Selected, R"({"market_url": "market://selected"})");
    // Only the first payload may open. The others hold a link to a local file, a list in place of
    // text, a list at the top level and JSON that breaks off; none of them may throw either.
    for (const char* payload : {R"({"market_url": "market://arrived"})", R"({"market_url": "file:///etc/passwd"})",
                                R"({"market_url": ["https://a"]})", R"(["market_url"])", "{"})
        push.deliver(PushDelivery::Arrived, payload);
    EXPECT_THAT(device.links.opened, ElementsAre("market://arrived"));
}

} // namespace
} // namespace tw
