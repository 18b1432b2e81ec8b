#include "demo-server/DemoServices.h"

#include "demo-server/DemoGames.h"
#include "platform/Files.h"

namespace tw {
namespace {

/// The game caches the games' store links, and on the same port they still work at the next launch.
constexpr int usualPort = 28147;

} // namespace

DemoServices::DemoServices(const Files& files) : DemoServer(usualPort) {
    const auto asset = [&files](const std::string& name) {
        return files.read({Folder::Install, "assets/demo/" + name}).value_or("");
    };
    on("privacy.mobile.html", Reply{.body = asset("privacy.html"), .contentType = "text/html; charset=utf-8"});
    // One path serves both the request for the script and the report of the values.
    on("consent.php", [script = asset("consent-script.txt")](const Request& request) {
        return Reply{.body = request.values.contains("application_id") ? script : "ok"};
    });
    serveDemoGames(*this, files);
}

} // namespace tw
