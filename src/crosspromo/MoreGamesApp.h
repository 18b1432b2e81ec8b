#pragma once

#include "crosspromo/MoreGamesView.h"
#include "crosspromo/utils/CacheFolder.h"
#include "crosspromo/utils/DownloadQueue.h"
#include "root/ServiceContext.h"

namespace tw {

/// The list of the maker's other games: read from the cache, merged with what the server sends, given its icons,
/// and shown on the more-games screen.
class MoreGamesApp {
public:
    /// More than anyone would scroll through; the rest of a longer list is ignored.
    static constexpr std::size_t mostGames = 1000;

    struct Listeners {
        std::function<void(const GameInfo&)> onTapped;
        Callback onDismissed;
    };

    MoreGamesApp(const ServiceContext& context, const AdvertConsent& rights, Localization& dictionary,
                 Listeners listeners);

    /// A stored record gives way only to a newer icon or a changed badge. A game that the server no longer lists
    /// stays until the next launch.
    void newGamesListFromServer(const Json& list);
    /// The record at a position of the shown list; null beyond it.
    const GameInfo* getGameInfo(int inx) const;

    void show() { view_.show(); }
    /// Answers whether the screen was showing.
    bool hide();

private:
    using Record = std::shared_ptr<GameInfo>;

    std::string listFile() const;
    void readCache();
    const Record& store(GameInfo game);
    void loadIconFromDisk(const Record& record);
    void queueIcon(const Record& record);
    void redraw();

    ServiceContext context_;
    Callback onDismissed_;
    std::map<EntryKey, Record> records_;
    std::vector<EntryKey> shown_;
    MoreGamesView view_;
    CacheFolder cache_;
    DownloadQueue icons_;
};

} // namespace tw
