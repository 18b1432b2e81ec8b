/*
 * Checks web requests, outgoing links and log lines at the edges of the desktop platform. Requests
 * run against a local demo server: send starts one, waitUntilIdle lets it finish, and the handler
 * runs only in deliverReplies. Links are judged by their address, and store links are turned into
 * web pages before they reach the browser. Log lines go through printable, which escapes what a
 * terminal could act on.
 */
#include "demo-server/DemoServer.h"
#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttp.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace tw {
namespace {

using namespace std::chrono_literals;
using Reply = DemoServer::Reply;
using Delivery = DemoServer::Delivery;

class HttpTest : public testing::Test {
protected:
    // Sends one request and sees it through to its handler. The handler writes to a local
    // variable, so the delivery must happen before this returns. Replies of other requests that
    // are waiting are delivered by the same call. If no reply came, value() throws and the test
    // fails.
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
    // Declared last and so destroyed first, while the server and the log it was given still exist.
    CurlHttp http{log};
};

TEST_F(HttpTest, GetsFollowsRedirectsAndPostsForms) {
    server.on("cake", Reply{.body = "lemon"});
    // The location is a bare path, to be resolved against the address of the request.
    server.on("moved", Reply{.status = 302, .location = "/cake"});
    const HttpReply reply = fetch({server.url() + "moved"});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "lemon");

    // The value holds the two characters that divide a form. Unescaped, the '&' would end it after
    // "a".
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
    // The first six reach the server and go wrong there or after it. The others have nothing
    // listening at their port, a scheme other than the web's, or no scheme and host at all. The
    // two that would never finish in time get 50 ms each, which keeps the test short.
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
        // Some of these servers do send bytes, "slow" for one, yet a failed request hands none of
        // them on.
        EXPECT_EQ(reply.body, "") << request.url;
        EXPECT_NE(reply.error, "") << request.url;
    }
}

TEST(Http, AnAddressOffTheWebIsRefusedWithoutOpeningLibcurl) {
    // With RTLD_NOLOAD, dlopen answers whether the library is already loaded and does not load it.
    // If it is, the last check could not hold.
    if (dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr)
        GTEST_SKIP() << "an earlier test in this process opened libcurl";
    FakeLog log;
    CurlHttp http{log};
    std::optional<HttpReply> result;
    // Even a refusal that needs no network is kept back until the replies are delivered.
    const Ticket ticket = http.send({"consent.php"}, [&](const HttpReply& reply) { result = reply; });
    EXPECT_FALSE(result) << "A reply must wait for the gap between two frames";
    http.deliverReplies();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok());
    EXPECT_EQ(result->error, "Not an http or https address");
    EXPECT_EQ(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyByAGetToHttpsOnTheSameHostOrToTheSameScheme) {
    server.on("cake", Reply{.body = "lemon"});
    const std::string here = server.url().substr(std::string_view("http://").size()); // "127.0.0.1:port/"
    // The same port under another host name: "localhost:port/", cut from the ':' onwards.
    const std::string elsewhere = "localhost" + here.substr(here.find(':'));
    struct Case {
        std::string location;
        bool post, followed;
    };
    for (const Case& row : std::vector<Case>{
             {"/cake", false, true},
             {"http://" + elsewhere + "cake", false, true},
             {"https://" + here + "cake", false, true}, // and fails, since the server does not speak TLS
             {"https://" + elsewhere + "cake", false, false},
             {"/cake", true, false},
             {"http://" + elsewhere + "cake", true, false},
         }) {
        // Status 307 keeps the method, so a POST that was followed would send its form a second
        // time. Each row replaces the reply of the row before.
        server.on("moved", Reply{.status = 307, .location = row.location});
        const std::size_t before = server.requests("cake").size();
        const HttpReply reply =
            fetch({.url = server.url() + "moved", .form = row.post ? std::optional("id=7") : std::nullopt});
        // Any status but 307 means that the client went on to the new address, even where that
        // second request then failed.
        EXPECT_EQ(reply.status != 307, row.followed) << row.location << (row.post ? " POST" : " GET");
        EXPECT_FALSE(reply.ok() && row.location.starts_with("https")) << row.location;
        if (!row.followed) {
            // The server's own count proves that nothing was sent on; the status alone would not.
            EXPECT_EQ(server.requests("cake").size(), before) << row.location;
            EXPECT_NE(reply.error, "");
        }
    }
}

TEST_F(HttpTest, ADroppedTicketOrAThrowingHandlerHarmsNoOtherRequest) {
    server.on("silent", Reply{.delivery = Delivery::Never});
    server.on("cake", Reply{.body = "lemon"});
    // Left running, this request would last an hour and outlive the 20 seconds that fetch waits
    // for idleness. The cancel must end it and keep its handler from running.
    http.send({.url = server.url() + "silent", .timeout = 1h}, [](const HttpReply&) { FAIL(); }).cancel();
    const Ticket thrower = http.send({server.url() + "cake"}, [](const HttpReply&) { throw std::runtime_error("no"); });
    // The delivery inside fetch also runs the throwing handler. Its exception must end as a logged
    // fault and not keep this reply from arriving.
    EXPECT_EQ(fetch({server.url() + "cake"}).body, "lemon");
    EXPECT_EQ(log.faults, std::vector<std::string>{"no"});
}

TEST(Links, OnlyWebAndStoreAddressesAreOpened) {
    // The scheme counts in either case, and the rest of the address is passed on as it is, shell
    // characters included.
    const std::vector<std::string> allowed = {"http://a.test/", "HTTPS://a.test/?q=$(x)", "market://details?id=a"};
    FakeLinks links;
    for (const std::string& address : allowed)
        links.open(address);
    // Among the refused are an address that looks like a command-line option, one with a blank
    // before its scheme and one with a line feed inside.
    for (const char* address : {"", "file:///etc/passwd", "javascript:x", "--help", " http://a.test", "http://a\nb"})
        EXPECT_FALSE(links.open(address)) << address;
    EXPECT_EQ(links.opened, allowed);
}

/// The desktop's link layer, with a browser that notes the addresses it is handed.
class NotingDesktopLinks : public DesktopLinks {
public:
    using DesktopLinks::DesktopLinks;
    std::vector<std::string> opened;

private:
    // Takes the place of the last step, so no browser starts and the test sees exactly what one
    // would be handed.
    bool openWebAddress(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

TEST(Links, TheDesktopOpensAStoreLinkAsTheStoresPageForItsGameAndDropsOtherStoreLinks) {
    FakeLog log;
    NotingDesktopLinks links(log);
    const std::string page = "https://play.google.com/store/apps/details?id=";
    // Only the id is carried over, wherever it stands among the parameters:
    // "referrer=x&id=org.a_b&hl=de" gives "org.a_b". Its percent escapes stay as written, and a
    // web address passes unchanged.
    const std::vector<std::pair<std::string, std::string>> opened = {
        {"market://details?id=org.tinywhisk.Bramble", page + "org.tinywhisk.Bramble"},
        {"MARKET://details?referrer=x&id=org.a_b&hl=de", page + "org.a_b"},
        {"market://details?id=a%26b%3Dc%20d", page + "a%26b%3Dc%20d"},
        {"https://a.test/x?id=1", "https://a.test/x?id=1"},
    };
    // Each fails in its own way: another action, an empty id, no id, a longer parameter name,
    // another path, a broken percent escape.
    const std::vector<std::string> dropped = {
        "market://search?q=cake", "market://details?id=",       "market://details",
        "market://details?idx=a", "market://apps/details?id=a", "market://details?id=%zz"};
    for (const auto& [address, storesPage] : opened)
        EXPECT_TRUE(links.open(address)) << address << " opens " << storesPage;
    for (const std::string& address : dropped)
        EXPECT_FALSE(links.open(address)) << address;
    EXPECT_EQ(links.opened.size(), opened.size());
    // The checks above do not stop the test, so the shorter length keeps the index within both
    // lists.
    for (std::size_t index = 0; index < std::min(opened.size(), links.opened.size()); ++index)
        EXPECT_EQ(links.opened[index], opened[index].second);
    // One warning for each dropped link, and none for those that were opened.
    EXPECT_EQ(log.warnings.size(), dropped.size());
}

TEST(Log, ControlCharactersAndBrokenUtf8AreShownEscaped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Crème brûlée, 5 €, 🎂", "Crème brûlée, 5 €, 🎂"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"a\r\nb\tc\x7f", "a\\x0d\\x0ab\\x09c\\x7f"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"\xc2\x9b"
         "31m \xc2\x85 \xc2\xa0",
         "\\u009b31m \\u0085 \xc2\xa0"},
        {"\x9b"
         "31m \xff \xc0\xaf \xed\xa0\x80 \xe2\x82",
         "\\x9b31m \\xff \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(printable(line), shown) << shown;

    testing::internal::CaptureStderr();
    ConsoleLog(true).debug("from the server: \x1b[2J");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "from the server: \\x1b[2J\n");
}

} // namespace
} // namespace tw
