/*
 * Puts banner slots on the stage, lets stage time pass and checks what the banner shows, reports
 * and opens. A test starts the client first, with or without an accepted authorisation, then adds
 * a slot; the banner turns up as a child of that slot shortly afterwards, provided that a set of
 * games is there. Names and positions are read from the node tree, reports from the requests that
 * went out.
 */
#include "crosspromo/PromoTest.h"
#include "crosspromo/VantrelSlot.h"
#include "stage/Shape.h"

namespace tw {
namespace {

using namespace testing;

class Banner : public PromoTest {
protected:
    /// Puts a finale's slot on the stage.
    Clip& addSlot(const std::string& name, Size size) {
        const auto slot = std::make_shared<Vantrel>(stage, nullptr, client());
        slot->name = name;
        slot->add<Shape>(Figure{.box = {0, 0, size.width, size.height}}).name = "vantrel_btn";
        act([&] { stage.top().addChild(slot); });
        return *slot;
    }
    Clip& showInSlot(Size size = {390, 150}) {
        Clip& slot = addSlot("slot", size);
        seconds(0.1);
        // reply() tells whether a request was there to answer, so the empty loop runs until no
        // upload is left waiting.
        while (reply("uploads/", "png 64x64")) {
        }
        return slot;
    }
    std::string shownName() const { return text("slot.banner.bannerMc.txt"); }
    Texts impressions() const { return requests("sendData/impression&"); }
};

TEST_F(Banner, TheCarouselTurnsPausesAndReportsEachGameOnce) {
    startAccepted();
    showInSlot();
    EXPECT_EQ(shownName(), "GAME 1");
    // Time without focus must not count: after 4.9 s in focus and 20 s out of it GAME 1 still
    // shows, and 0.2 s more bring GAME 2.
    seconds(4.9);
    stage.setFocus(false);
    seconds(20);
    stage.setFocus(true);
    EXPECT_EQ(shownName(), "GAME 1");
    seconds(0.2);
    EXPECT_EQ(shownName(), "GAME 2");

    // Two steps left from GAME 2 pass GAME 1 and wrap round to GAME 3. A tap also lengthens the
    // pause: nothing turns within 9.8 s, but it has turned by 10.1 s.
    tap("slot.banner.bannerMc.btnLeft");
    tap("slot.banner.bannerMc.btnLeft");
    seconds(9.8);
    EXPECT_EQ(shownName(), "GAME 3");
    seconds(0.3);
    EXPECT_EQ(shownName(), "GAME 1");
    EXPECT_THAT(impressions(), ElementsAre(HasSubstr("id_campaign=101&master_id=9&"), EndsWith("&game_id=2"), _));

    // The press begins outside the slot; the release over the icon is enough for a click.
    stage.pointerDown({1000, 700});
    stage.pointerUp(node("slot.banner.bannerMc.icoCont").toStage({70, 70}));
    EXPECT_THAT(heard(), ElementsAre("bannerClicked"));
    EXPECT_THAT(device.links.opened, ElementsAre("market://1"));
}

TEST_F(Banner, TheCarouselFitsItsSlot) {
    startAccepted();
    const Node& upright = showInSlot({300, 780}).child("banner.bannerMc");
    EXPECT_DOUBLE_EQ(upright.scaleX, 264.0 / 290);
    EXPECT_DOUBLE_EQ(upright.x, 150);
    // Centred in the slot: 390 is half of 780 and 120 half of the banner's 240, so y is about
    // 280.8.
    EXPECT_DOUBLE_EQ(upright.y, 390 - 120 * 264.0 / 290);

    startAccepted({{"banner_align", 1}});
    const Node& lying = showInSlot({390, 150}).child("banner.bannerMc");
    EXPECT_DOUBLE_EQ(lying.scaleY * 240, 151.8);
    // With this alignment the right edges meet: x lies half a banner, 145 scaled by 0.6325 or
    // about 91.7, left of 390.
    EXPECT_DOUBLE_EQ(lying.x, 390 - 145 * lying.scaleX);
}

TEST_F(Banner, EachShowingUsesUpTheSetPreparedBeforeIt) {
    start();
    Clip& early = showInSlot();
    reply("campaign/view&", games(1, 2).dump());
    seconds(1);
    EXPECT_FALSE(early.find("banner")) << "no set, so not even a frame";
    act([&] { early.removeFromParent(); });

    Clip& gone = addSlot("gone", {390, 150});
    act([&] { gone.removeFromParent(); });
    seconds(0.1);
    EXPECT_THAT(impressions(), IsEmpty()) << "a host that went builds nothing";

    addSlot("first", {390, 150});
    frames(1);
    Clip& second = addSlot("second", {390, 150});
    seconds(0.1);
    EXPECT_FALSE(find("first.banner"));
    EXPECT_TRUE(second.find("banner"));
    EXPECT_THAT(requests("campaign/view&"), SizeIs(4));
    act([&] { node("first").removeFromParent(); });
    EXPECT_FALSE(second.find("banner")) << "any slot that leaves takes the banner down";
}

TEST_F(Banner, VersionOneShowsTheGamesThatItReports) {
    startAccepted({{"banner_version", 1}, {"image_h", "a b/c?d.png"}});
    authoriseAgain({{"banners", games(5, 4)}});
    const Clip& banner = showInSlot({780, 300}).clip("banner");
    EXPECT_THAT(requests("images/uploads/a%20b/c%3Fd.png"), SizeIs(1));
    EXPECT_THAT(impressions(), ElementsAre(HasSubstr("&id_campaigns=105_5,106_6,107_7,108_8&")));
    ASSERT_THAT(banner.children(), SizeIs(4));
    EXPECT_EQ(banner.children()[0]->stageBounds(), (Rect{0, 0, 780, 300}));
    EXPECT_EQ(banner.child("icon105_5").stageBounds(), Rect::sized(24, 31, 242, 242));
    // Icons stand 246 apart, 4 more than their width, so the third begins at 516.
    EXPECT_EQ(banner.child("icon107_7").x, 24 + 2 * 246);
}

} // namespace
} // namespace tw
