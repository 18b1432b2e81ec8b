/*
 * Plays whole start-ups, from the request for a consent script to the game, and checks the reports
 * sent, the values stored and the links opened. launch() with a script answers the request, while
 * launch() without one leaves it open, so that a test can reply late, let it fail or let the time
 * run out. Launches in one test build on each other through the stored values until wipe() makes
 * the next one a first run. A script that gets nowhere has to end in the built-in script, which
 * ranBuiltInScript() recognises by the state it leaves.
 */
#include "privacy/CtrlEU.h"
#include "support/ServicesTest.h"

namespace tw {
namespace {

using namespace testing;

// The first popup asks for the age, the second belongs to the settings. Each has a btn_ok, but the
// second one sets int_coppa=1, which shows which of the two was answered.
constexpr auto askOnce =
    "onStart:'btnMainConsent=1;' popup_group:{ popup_ask:{ btn_ok:{onPress:'int_agree=1; int_age=7; int_coppa=0; "
    "int_coppa_eu=0; int_coppa_wr=0; goto=game;'} } popup_parents_flag:{ btn_ok:{onPress:'int_coppa=1; goto=game;'} } "
    "}";
// Goes through curPopUp, so the same path finds the button of whichever popup is open.
constexpr auto okButton = "root.ctrlEU.curPopUp.btn_ok";

class StartUp : public ServicesTest {
protected:
    CtrlEU& interpreter() const { return bootUp().privacyPolicy().interpreter(); }
    Texts reports() const { return requests("consent.php?int_"); }
    // All four signs are needed. Scripts that set int_agree=1 or int_coppa_eu=0 before they fail
    // would spoil them if their values outlived the change to the built-in script.
    bool ranBuiltInScript() const {
        return bootUp().isInit() && bootUp().isCoppaEU() && value("int_agree") == "null" && !interpreter().showsPopup();
    }
};

TEST_F(StartUp, AFirstRunAsksAndReportsAndTheNextGoesStraightIn) {
    launch(askOnce);
    listen(bootUp(), {BootUp::CONSENT_ACQUIRE});
    EXPECT_THAT(requests("consent.php"),
                ElementsAre("https://consent.test/consent.php?&application_id=org.tinywhisk.TinyWhisk&os=LNX"));
    // An open popup has no time limit, unlike a server that stays silent.
    seconds(20);
    EXPECT_FALSE(bootUp().isInit());
    EXPECT_FALSE(loadingBarShows);

    tap(okButton);
    EXPECT_THAT(heard(), ElementsAre("CONSENT_ACQUIRE"));
    EXPECT_TRUE(loadingBarShows);
    // The names are sorted. int_btn_consent comes from btnMainConsent=1, while int_callback,
    // int_iba and str_os are not set by the script at all.
    EXPECT_THAT(reports(), ElementsAre(EndsWith("?int_age=7&int_agree=1&int_btn_consent=1&int_callback=1&int_coppa=0&"
                                                "int_coppa_eu=0&int_coppa_wr=0&int_iba=0&str_os=LNX")));
    EXPECT_THAT(device.flushedValue("vtlEU", "level").value(), HasSubstr("\"int_agree\":1")) << "if killed now";
    device.http.fail("int_age");

    launch();
    EXPECT_TRUE(bootUp().isInit());
    EXPECT_FALSE(interpreter().showsPopup());
    EXPECT_EQ(interpreter().btnMainConsent()->scaleX, 1);
    // Requests are counted over all launches: one means that the second launch, with int_agree=1
    // stored, did not ask for a script again.
    EXPECT_THAT(requests("consent.php?&"), SizeIs(1));
    EXPECT_TRUE(reply("int_age", "ok")) << "the failed report is sent again";
    launch();
    EXPECT_THAT(reports(), SizeIs(2)) << "and then no more";
}

TEST_F(StartUp, TheReportEscapesNamesAndValuesAndLeavesOutTheMenuFlag) {
    // Only the first equals sign separates, so str_note keeps "a&b=ü#" once its str_ is taken off.
    // The ü is sent as its two UTF-8 bytes, and a null goes out as the word null.
    launchWith("int_a&b=1; int_from_menu=1; str_note=str_a&b=ü#; num_none=null;");
    EXPECT_THAT(reports(), ElementsAre(EndsWith("?int_a%26b=1&int_callback=1&int_iba=0&num_none=null&"
                                                "str_note=a%26b%3D%C3%BC%23&str_os=LNX")));
}

TEST_F(StartUp, SilenceEndsWithTheBuiltInScriptAndALateReplyIsIgnored) {
    launch();
    // The wait ends with the 151st frame, so 150 must still leave the start open.
    frames(150);
    EXPECT_FALSE(bootUp().isInit());
    frames(1);
    EXPECT_TRUE(ranBuiltInScript());
    EXPECT_THAT(reports(), IsEmpty());
    EXPECT_FALSE(reply("consent.php", askOnce));

    launch();
    act([&] { device.http.fail("consent.php"); });
    EXPECT_TRUE(ranBuiltInScript());
    EXPECT_THAT(reports(), SizeIs(1)) << "a failure, unlike silence, is reported";
}

TEST_F(StartUp, AScriptThatLeadsNowhereEndsWithTheBuiltInOne) {
    // Each of the 25 popups goes to the next one twice, which would make 2^25, or 33,554,432,
    // arrivals at p25. The chain is only 25 deep, so a limit on depth alone would not stop it.
    std::string doubling = "popup_group:{";
    for (int popup = 0; popup < 25; ++popup) {
        const std::string next = "goto=p" + std::to_string(popup + 1) + "; ";
        doubling += " p" + std::to_string(popup) + ":{ ctrl_a:{onStart:'" + next + next + "'} }";
    }
    for (const std::string& script : Texts{
             "",
             "<html><body>It's gone: '404'</body></html>",
             "onStart:'int_agree=1; int_coppa_eu=0;'",
             "onStart:'goto=popup_early;' popup_group:{ popup_early:{ btn_ok:{} } }",
             "popup_group:{ popup_a:{ ctrl_a:{onStart:'goto=missing; int_agree=1;'} } }",
             "popup_group:{ popup_a:{ ctrl_a:{onEf:'goto=missing;'} } }",
             "popup_group:{ popup_a:{ odd_a:{} } }",
             "popup_group:{ popup_a:{ ctrl_a:{onStart:'goto=popup_a;'} } }",
             "popup_group:{ popup_a:{ ctrl_a:{onEf:'ctrl_a.onStart=ctrl_a.onEf;'} } }",
             doubling + " p25:{ btn_ok:{} } }",
         }) {
        // No wipe is needed between rounds: the built-in script leaves int_agree null, so the next
        // launch asks for a script again.
        launch(script);
        // An onEf list runs once a frame, so scripts that fail there need a frame to do so.
        frames(1);
        EXPECT_TRUE(ranBuiltInScript()) << script;
    }
}

TEST_F(StartUp, AStoredScriptThatWithdrawsConsentDoesNotHangTheNextLaunch) {
    // The first launch finds both values null, sets int_agree=1 and goes to the game. The second
    // finds the 1, takes it back and sets int_again=1, so the second condition fails as well and
    // nothing leads on.
    launch("onStart:'if(int_agree==1)[int_agree=null; int_again=1;] if(int_again==null)[int_agree=1; goto=game;] '");
    launch();
    EXPECT_TRUE(ranBuiltInScript());
}

// Zero is an answer, unlike null, so the stored value lets the game start at once. The script is
// still requested, though, which it isn't after a 1, and its reply must not open a popup over the
// game.
TEST_F(StartUp, AnAnswerOfZeroGoesOnAtOnceAndALateScriptLeavesTheBarAlone) {
    launchWith("int_agree=0;");
    launch();
    EXPECT_TRUE(bootUp().isInit());
    EXPECT_TRUE(reply("consent.php?&", askOnce));
    EXPECT_TRUE(loadingBarShows);
    EXPECT_FALSE(interpreter().showsPopup());
    EXPECT_EQ(value("int_agree"), "0");

    launch("");
    EXPECT_EQ(value("int_coppa"), "1") << "an empty reply is no script, so the built-in one runs";
}

TEST_F(StartUp, WithoutAConsentServerThePrivacyButtonShowsThePageThatShipsWithTheGame) {
    settings.consentServer.clear();
    launch();
    frames(151);
    ASSERT_TRUE(bootUp().isInit());
    Clip& holder = clip().add<Clip>();
    act([&] { bootUp().addConfigBtn(holder); });
    tap(holder.clip("BtnConfigMc.BtnConfig.menu").child("btnPrv").toStage({}));
    EXPECT_THAT(device.links.opened, IsEmpty());
    ASSERT_THAT(device.links.shown, SizeIs(1));
    // Reads the real page from the source folder, so moving it or changing this sentence breaks
    // the test.
    EXPECT_THAT(bytesOf(sourceFolder() + "/" + device.links.shown[0]), HasSubstr("Nothing that the game knows"));
}

TEST_F(StartUp, TheGearGroupTakesItsCornerAndOpensTheSettings) {
    launch(askOnce);
    tap(okButton);
    Clip& holder = clip().add<Clip>();
    holder.name = "holder";
    // Off the origin on purpose: the gear has to sit 70 from the top and right edges of the stage,
    // not of its holder.
    holder.moveTo({900, 100});
    act([&] { bootUp().addConfigBtn(holder); });
    const Clip& menu = holder.clip("BtnConfigMc.BtnConfig.menu");
    EXPECT_EQ(menu.currentFrame(), 4);
    EXPECT_NEAR(menu.toStage({}).x, 1280 - 70, 1e-6);
    EXPECT_NEAR(menu.toStage({}).y, 70, 1e-6);

    tap(menu.child("btnPrv").toStage({}));
    EXPECT_THAT(device.links.opened, ElementsAre("https://consent.test/privacy.mobile.html"));
    tap(menu.child("btnCns").toStage({}));
    EXPECT_EQ(value("int_from_menu"), "1");
    tap(okButton);
    EXPECT_EQ(value("int_from_menu"), "null") << "the settings are over";
    EXPECT_THAT(device.flushedValue("vtlEU", "level").value(), Not(HasSubstr("int_from_menu")));
    EXPECT_TRUE(bootUp().isCoppa());
    EXPECT_TRUE(bootUp().advertConsent().ageToConsent()) << "the rights change only at the next launch";
    launch();
    EXPECT_FALSE(bootUp().advertConsent().ageToConsent());
}

TEST_F(StartUp, AScriptThatSavesEveryFrameWritesOnceASecondAndLeavingWritesAtOnce) {
    // A value that runs through four states, one a frame, and is saved each time.
    const std::string script =
        " popup_group:{ popup_a:{ ctrl_a:{onStart:'int_turn=0; ' onEf:'int_was=int_turn; if(int_was==0)[int_turn=1;] "
        "if(int_was==1)[int_turn=2;] if(int_was==2)[int_turn=3;] if(int_was==3)[int_turn=0;] save=1; '} "
        "btn_ok:{onPress:'int_agree=1; goto=game;'} } }";
    const FilePath store = Stores::fileOf("vtlEU");
    const auto written = [&] { return device.flushedValue("vtlEU", "level").value_or(""); };
    launch(script);
    frames(1);
    // Counted from here, so that the writes of the start-up itself stay out of the sum.
    const int first = device.files.writes[store];
    seconds(10);
    EXPECT_THAT(device.files.writes[store] - first, AllOf(Ge(9), Le(10)));
    tap(okButton);
    EXPECT_THAT(written(), HasSubstr("\"int_agree\":1")) << "leaving does not wait";

    // The first half stored int_agree=1, with which the next launch would go straight in and never
    // run the script.
    wipe();
    launch(script);
    // The turn repeats every four frames, so the number matters: stopping a multiple of four after
    // the last write would find the same turn in the store.
    frames(40);
    const std::string turn = "\"int_turn\":" + value("int_turn");
    EXPECT_THAT(written(), Not(HasSubstr(turn)));
    quit();
    EXPECT_THAT(written(), HasSubstr(turn)) << "nor does the end of the game";
}

TEST_F(StartUp, SettingsWithoutTheirPopupLeaveNoCoverAndKeepTheAnswers) {
    launchWith("int_agree=1; btnMainConsent=1;");
    // With no popup to open, the press must neither leave the interpreter covering the game nor
    // touch the stored answer.
    act([&] { interpreter().btnMainConsent()->dispatch(events::Down); });
    EXPECT_FALSE(interpreter().showsPopup());
    EXPECT_EQ(value("int_agree"), "1");
}

TEST_F(StartUp, ThePrivacyTextIsRetriedCleanedAndCached) {
    const auto shown = [this] { return bootUp().privacyPolicy().privacyText().text(); };
    launch();
    frames(239);
    EXPECT_THAT(requests("privacy.mobile.html?application_id="), SizeIs(1));
    // One try every 240 frames would make eight by now; the count shows that the game stops at
    // six.
    frames(7 * 240);
    EXPECT_THAT(requests("privacy.mobile"), SizeIs(6));
    // A reply this short is not taken for the privacy text, so the request to connect stays.
    reply("privacy.mobile", std::string(2999, 'x'));
    EXPECT_EQ(shown(), PrivacyText::TXT_PLEASE_CONNECT);

    const std::string filler(3000, 'x');
    launch();
    reply("privacy.mobile",
          "<head/><body>a \t b   c<br /><br /><br />d" + filler + std::string(501, '\t') + "</body>!");
    // What lies outside the body is cut off, "a \t b   c" shrinks to "ab c", the three line breaks
    // vanish and two of the 501 tabs are left.
    const std::string cleaned = "<body>ab cd" + filler + "\t\t</body>";
    EXPECT_EQ(shown(), cleaned);
    // Nothing replies this time, so the text can only come from the cache.
    launch();
    EXPECT_EQ(shown(), cleaned);
    reply("privacy.mobile", std::string(70'000, 'y'));
    launch();
    EXPECT_EQ(shown(), cleaned) << "a text too long for the cache leaves it alone";
}

} // namespace
} // namespace tw
