#pragma once

#include "crosspromo/MoreGamesView.h"
#include "crosspromo/utils/CacheBudget.h"
#include "crosspromo/utils/CacheFolder.h"
#include "crosspromo/utils/DownloadQueue.h"
#include "root/ServiceContext.h"

#include <set>

namespace tw {

/// The list of the maker's other games: read from the cache, merged with what the server sends, given its icons,
/// and shown on the more-games screen.
class MoreGamesApp {
public:
    /// More than anyone would scroll through; the rest of a longer list is ignored.
    static constexpr std::size_t mostGames = 1000;
    /// The decoded icons kept: those of the rows that can be on the screen, and of the rows last seen before them.
    /// An icon let go is decoded from the cache again when its row comes back.
    static constexpr std::size_t keptIcons = RowScroller::poolSize + 40;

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
    void keepIcon(const GameInfo& game);
    /// The record that a row of the screen draws, whose icon comes back if it was let go.
    const GameInfo* drawnGame(int inx);
    void redraw();

    ServiceContext context_;
    Callback onDismissed_;
    std::map<EntryKey, Record> records_;
    std::vector<EntryKey> shown_;
    MoreGamesView view_;
    CacheFolder cache_;
    DownloadQueue icons_;
    /// Of the records with a decoded icon, by key.
    CacheBudget iconOrder_;
    /// The records whose icon is being decoded from the cache.
    std::set<EntryKey> decoding_;
};

} // namespace tw
