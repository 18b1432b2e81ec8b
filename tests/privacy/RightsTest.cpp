/*
 * Launches the game on a list of script commands and reads back which advertising rights the
 * start-up granted, as a string of four characters. Region, age flags and publisher strings set
 * the rights, while the consent form, the popup's int_iba value and the advertising identifier
 * decide between them on interest-based ads. A start through startWith() begins from wiped
 * storage, whereas a bare launch() goes on from what the last run stored. Tests of the tracking
 * prompt put in an identifier service whose callbacks they fire by hand.
 */
#include "privacy/CtrlEU.h"
#include "support/ServicesTest.h"

namespace tw {
namespace {

using namespace testing;

/// An identifier service that answers when the test does.
struct ScriptedIdentifier : AdvertisingId {
    TrackingStatus status = TrackingStatus::Authorised;
    // Empty until the game asks, so a test reads from it whether the prompt was requested at all.
    std::function<void(TrackingStatus)> prompt;
    std::function<void(const Identifier&)> answer;

    bool isSupported() const override { return true; }
    TrackingStatus trackingStatus() const override { return status; }
    void requestAuthorisation(std::function<void(TrackingStatus)> given) override { prompt = std::move(given); }
    void requestIdentifier(std::function<void(const Identifier&)> given) override { answer = std::move(given); }
};

class Rights : public ServicesTest {
protected:
    Rights() { settings.sampleServices = true; }

    /// Storage, create, select and measure, each as its letter or a dash.
    std::string rights() const {
        const AdvertConsent& given = bootUp().advertConsent();
        // The braces build the string from a list of four chars, so each right keeps its place and
        // "s-pm" means that only creating is refused.
        return {given.storageSupported() ? 's' : '-', given.createPersonalisedAdsSupported() ? 'c' : '-',
                given.selectPersonalisedAdsSupported() ? 'p' : '-', given.measureAdPerformanceSupported() ? 'm' : '-'};
    }
    // Without the wipe, values stored by one row of a table would count in the next. The frames
    // let the start-up run on before a test looks at it.
    void startWith(const std::string& commands) {
        wipe();
        launchWith(commands);
        frames(4);
    }
    void openSettings() {
        act([&] { bootUp().privacyPolicy().interpreter().btnMainConsent()->dispatch(events::Down); });
        frames(10);
    }
    void useScriptedIdentifier() {
        // DeviceServices is filled by position: the identifier must stay third, and the other
        // services pass through unchanged.
        replaceServices = [this](const DeviceServices& other) {
            return DeviceServices{other.ads,   other.consentForm, identifier,       other.push,
                                  other.rater, other.appGroup,    other.application};
        };
    }

    ScriptedIdentifier identifier;
};

// Outside str_EU, which is matched by case, the first three rights are free and measuring needs
// the age or the analytics value. Inside, the strings count by position: interest "0001001" has
// ones in the fourth and seventh places, which give p and m. Without a '1' in the first place of
// either string the later ones are worth nothing, as "2111111111" shows. A missing int_coppa_eu
// withholds everything, just as a 1 does.
TEST_F(Rights, FollowRegionAgeAndPublisherValues) {
    struct Case {
        std::string values, consent, interest, expected;
    };
    const std::string eu = ofAge + "str_country=str_EU; ";
    const std::string counted = "int_unique_id_analytics_allowed=1; ";
    for (const Case& row : std::vector<Case>{
             {ofAge, "0", "0", "scpm"},
             {"", "0", "0", "scp-"},
             {ofAge + "str_country=str_eu;", "0", "0", "scpm"},
             {"int_coppa=1;", "0", "0", "scp-"},
             {counted + "int_coppa_wr=1;", "0", "0", "scpm"},
             {eu, "1", "0000000000", "s---"},
             {eu, "0", "1111111111", "scpm"},
             {eu, "0", "1111", "scp-"},
             {eu, "1", "0001001", "s-pm"},
             {eu, "2111111111", "x111111111", "----"},
             {eu + counted, "", "", "---m"},
             {eu + "int_coppa_eu=1;", "1", "1111111111", "----"},
             {"str_country=str_EU; int_coppa=0; int_coppa_wr=0;", "1", "1111111111", "----"},
         }) {
        startWith(row.values);
        bootUp().advertConsent().setPublisherConsent(row.consent);
        bootUp().advertConsent().setPublisherLegitimateInterest(row.interest);
        EXPECT_EQ(rights(), row.expected) << row.values << ' ' << row.consent << ' ' << row.interest;
    }
}

// The value 2 is an answer too: it leaves the same four rights as 1 and differs only in isIBA().
// No value at all leaves none.
TEST_F(Rights, WithoutTheFormThePopupsDecisionStandsIn) {
    startWith(ofAge + "str_country=str_EU; int_iba=1;");
    EXPECT_EQ(rights(), "scpm");
    EXPECT_TRUE(bootUp().isIBA());
    startWith(ofAge + "str_country=str_EU; int_iba=2;");
    EXPECT_EQ(rights(), "scpm");
    EXPECT_FALSE(bootUp().isIBA());
    startWith(ofAge + "str_country=str_EU;");
    EXPECT_EQ(rights(), "----");
    settings.sampleServices = false;
    startWith(ofAge + "str_country=str_EU; int_iba=1;");
    EXPECT_EQ(rights(), "----") << "no advertising identifier, so no interest-based ads";
}

TEST_F(Rights, TheFormShowsAtStartUpUntilAnsweredAndAgainFromTheSettings) {
    startWith(ofAge + "str_country=str_EU; int_fundingchoice=1;");
    EXPECT_FALSE(bootUp().isInit());
    EXPECT_TRUE(preloaderActive);
    tap("samplePrompt.answer1");
    frames(2);
    EXPECT_EQ(rights(), "scpm");
    EXPECT_EQ(value("int_agree"), "1");

    launch(); // the stored script leaves for the game once more, so two runs overlap
    frames(10);
    EXPECT_TRUE(bootUp().isInit());
    // Cleared by hand, so that a timer still running would show itself by setting it again within
    // the second.
    preloaderActive = false;
    seconds(1);
    EXPECT_FALSE(preloaderActive) << "no timer is left running";

    openSettings();
    EXPECT_TRUE(preloaderActive);
    EXPECT_EQ(value("int_from_menu"), "1");
    tap("samplePrompt.answer2");
    seconds(1);
    EXPECT_EQ(rights(), "----");
    EXPECT_FALSE(preloaderActive);
    EXPECT_THAT(device.flushedValue("vtlEU", "level").value(), Not(HasSubstr("int_from_menu")));
}

TEST_F(Rights, AFormThatCannotBeHadDoesNotHoldUpTheStart) {
    startWith("str_country=str_EU; int_coppa_eu=1; int_fundingchoice=1;");
    EXPECT_TRUE(bootUp().isInit()) << "under age";
    setNetwork(false);
    startWith("int_fundingchoice=1;");
    EXPECT_TRUE(bootUp().isInit()) << "offline";
}

TEST_F(Rights, TheTrackingPromptNeedsIosAndTheScriptsLeave) {
    useScriptedIdentifier();
    identifier.status = TrackingStatus::NotDetermined;
    for (const auto& [system, values, prompts] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"AND", "int_skip_fundingchoice=1;", false},
             {"IOS", "", false},
             {"IOS", "int_skip_fundingchoice=1; int_coppa=1;", false},
             {"IOS", ofAge + "int_skip_fundingchoice=1;", true},
             {"IOS", "int_skip_fundingchoice=1;", false},
             {"IOS", "int_skip_fundingchoice_idfa_form=1; int_coppa_eu=1; int_ask_idfa=1;", true},
         }) {
        device.device.runtimeVersion = system + " 1,0";
        // The callback of the row before would otherwise still be there and pass for a new prompt.
        identifier.prompt = {};
        startWith("int_iba=1; " + values);
        // Calling an empty std::function throws, so a missing prompt has to end the test here.
        ASSERT_EQ(identifier.prompt != nullptr, prompts) << system << ' ' << values;
        if (prompts)
            act([&] { identifier.prompt(TrackingStatus::Denied); });
        EXPECT_TRUE(bootUp().isInit());
        // Each row sets int_iba=1, yet tracking is undetermined or denied throughout, so the start
        // must finish without interest-based ads.
        EXPECT_FALSE(bootUp().isIBA());
    }
}

TEST_F(Rights, AnIdentifierThatNeverComesIsGivenUpAfterFiveSeconds) {
    useScriptedIdentifier();
    // Not startWith(), whose extra frames would eat into the 4.9 seconds.
    launchWith("int_iba=1;");
    seconds(4.9);
    EXPECT_FALSE(bootUp().isInit());
    seconds(0.1);
    EXPECT_TRUE(bootUp().isInit());
    // The callback outlives the wait; calling it now must not reopen a decision already made.
    act([&] { identifier.answer({.id = "late", .limitAdTracking = false}); });
    EXPECT_FALSE(bootUp().isIBA());
    EXPECT_FALSE(bootUp().advertiserId());
}

} // namespace
} // namespace tw
