#include "demo-server/DemoServer.h"
#include "platform/desktop/CurlHttp.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using namespace std::chrono_literals;
using Reply = DemoServer::Reply;
using Delivery = DemoServer::Delivery;

class HttpTest : public testing::Test {
protected:
    HttpReply fetch(HttpRequest request) {
        std::optional<HttpReply> result;
        const Ticket ticket = http.send(std::move(request), [&](const HttpReply& reply) { result = reply; });
        EXPECT_TRUE(http.waitUntilIdle(20s));
        EXPECT_FALSE(result) << "A reply must wait for the gap between two frames";
        http.deliverReplies();
        return result.value();
    }

    DemoServer server;
    FakeLog log;
    CurlHttp http{log};
};

TEST_F(HttpTest, GetsFollowsRedirectsAndPostsForms) {
    server.on("cake", Reply{.body = "lemon"});
    server.on("moved", Reply{.status = 302, .location = "/cake"});
    const HttpReply reply = fetch({server.url() + "moved"});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "lemon");

    http.sendAndForget({.url = server.url() + "cake", .form = "name=" + percentEncode("a&b=ü")});
    ASSERT_TRUE(http.waitUntilIdle(20s));
    EXPECT_EQ(server.requests().back().method, "POST");
    EXPECT_EQ(server.requests().back().values.at("name"), "a&b=ü");
}

TEST_F(HttpTest, EveryKindOfBadServerEndsInOneFailure) {
    server.on("error", Reply{.status = 500});
    server.on("silent", Reply{.delivery = Delivery::Never});
    server.on("drip", Reply{.body = "slow", .delivery = Delivery::Dripping});
    server.on("flood", Reply{.body = std::string(1000, 'x'), .delivery = Delivery::Flooding});
    server.on("circle", Reply{.status = 302, .location = "/circle"});
    server.on("local", Reply{.status = 302, .location = "file:///etc/passwd"});
    const std::string& base = server.url();
    const std::vector<HttpRequest> requests = {
        {base + "error"},
        {.url = base + "silent", .timeout = 50ms},
        {.url = base + "drip", .timeout = 50ms},
        {base + "flood"},
        {base + "circle"},
        {base + "local"},
        {"http://127.0.0.1:1/"},
        {"file:///etc/passwd"},
        {"consent.php"},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = fetch(request);
        EXPECT_FALSE(reply.ok()) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
        EXPECT_NE(reply.error, "") << request.url;
    }
}

TEST_F(HttpTest, ADroppedTicketOrAThrowingHandlerHarmsNoOtherRequest) {
    server.on("silent", Reply{.delivery = Delivery::Never});
    server.on("cake", Reply{.body = "lemon"});
    http.send({.url = server.url() + "silent", .timeout = 1h}, [](const HttpReply&) { FAIL(); }).cancel();
    const Ticket thrower = http.send({server.url() + "cake"}, [](const HttpReply&) { throw std::runtime_error("no"); });
    EXPECT_EQ(fetch({server.url() + "cake"}).body, "lemon");
    EXPECT_EQ(log.faults, std::vector<std::string>{"no"});
}

TEST(Links, OnlyWebAndStoreAddressesAreOpened) {
    const std::vector<std::string> allowed = {"http://a.test/", "HTTPS://a.test/?q=$(x)", "market://details?id=a"};
    FakeLinks links;
    for (const std::string& address : allowed)
        links.open(address);
    for (const char* address : {"", "file:///etc/passwd", "javascript:x", "--help", " http://a.test", "http://a\nb"})
        EXPECT_FALSE(links.open(address)) << address;
    EXPECT_EQ(links.opened, allowed);
}

} // namespace
} // namespace tw
