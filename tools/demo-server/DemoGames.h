#pragma once

namespace tw {

class DemoServer;
class Files;

/// Adds the cross-promotion routes: a dozen invented games, their icons, and a store page for each.
void serveDemoGames(DemoServer& server, const Files& files);

} // namespace tw
