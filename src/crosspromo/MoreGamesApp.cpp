/*
 * Keeps the more-games records, their icons in memory and on disk, and the view that draws them.
 * Games come first from the cache, in the constructor, and later from the server; both ways pass
 * through store, then loadIconFromDisk or queueIcon. keepIcon enters an icon that arrives in
 * iconOrder_ and may drop others from memory, which drawnGame fetches back when their row is
 * drawn. records_ and shown_ must hold the same keys.
 */
#include "crosspromo/MoreGamesApp.h"

#include "crosspromo/utils/CommaList.h"
#include "platform/Platform.h"
#include "platform/services/ServiceSettings.h"

#include <set>

namespace tw {
namespace {

constexpr int ICON_LOADER_DELAY = 30;
constexpr auto recordFile = "info.jsn";
constexpr auto iconFile = "ico.ibm";
/// Enough for a row's icon on a display of three times the stage's size.
constexpr int iconPixels = 256;
constexpr int mostDownloadsAtOnce = 4;
// 256 by 256 pixels of 4 bytes make 262144 bytes an icon; the memory budget is keptIcons times
// that.
constexpr std::size_t iconBytes = std::size_t{iconPixels} * iconPixels * sizeof(std::uint32_t);

std::string fileOf(EntryKey key, const char* name) {
    return std::to_string(key.campaign) + '/' + std::to_string(key.game) + '/' + name;
}

} // namespace

MoreGamesApp::MoreGamesApp(const ServiceContext& context, const AdvertConsent& rights, Localization& dictionary,
                           Listeners listeners)
    : context_(context), onDismissed_(std::move(listeners.onDismissed)),
      view_(context.stage, context.artwork, dictionary,
            {.getGameInfo = [this](int inx) { return drawnGame(inx); },
             .onTapped = std::move(listeners.onTapped),
             .onCloseButton = [this] { hide(); }}),
      cache_(context.platform.files, rights, "moreApps"),
      icons_(
          context.stage, context.platform,
          {.framesPerPlace = ICON_LOADER_DELAY / 2,
           .framesPerTry = ICON_LOADER_DELAY,
           .mostAtOnce = mostDownloadsAtOnce,
           .intake = {.keptSide = iconPixels,
                      .cacheFile = [](const ImageCodec& codec,
                                      const RawImage& whole) { return codec.encodePng(reduced(whole, iconPixels)); }}}),
      iconOrder_({.count = keptIcons, .bytes = keptIcons * iconBytes}) {
    readCache();
}

std::string MoreGamesApp::listFile() const {
    return "list_" + context_.settings.gameKey + ".jsn";
}

void MoreGamesApp::readCache() {
    for (const std::string& text : splitAtCommas(cache_.readText(listFile()))) {
        const auto key = EntryKey::parse(text);
        if (!key || records_.contains(*key))
            continue;
        const Json cached = Json::parse(cache_.readText(fileOf(*key, recordFile)));
        const GameInfo game = GameInfo::from(cached);
        // The record must name the folder it lies in, or its icon would be sought under another
        // key.
        if (!cached.isObject() || game.key != *key)
            continue;
        if (game.icon_loaded)
            loadIconFromDisk(store(game));
        else
            queueIcon(store(game));
    }
}

/// In place of any record with the same key; a new key joins the end of the shown list.
const MoreGamesApp::Record& MoreGamesApp::store(GameInfo game) {
    // operator[] leaves a null pointer for a new key, which is how the test below tells it from a
    // known one. The old icon's bookkeeping is filed under the same key, so it is cleared before
    // the record is replaced.
    Record& record = records_[game.key];
    iconOrder_.forget(game.key.text());
    decoding_.erase(game.key);
    if (record)
        icons_.drop(game.key.text());
    else
        shown_.push_back(game.key);
    return record = std::make_shared<GameInfo>(std::move(game));
}

void MoreGamesApp::newGamesListFromServer(const Json& list) {
    std::vector<std::string> keys;
    std::set<EntryKey> listed;
    bool changed = false;
    for (const Json& entry : listedGames(list, mostGames)) {
        const GameInfo game = GameInfo::from(entry);
        keys.push_back(game.key.text());
        listed.insert(game.key);
        const auto stored = records_.find(game.key);
        if (stored == records_.end()) {
            changed = true;
            // An icon file may remain from an earlier listing; without one, loadIconFromDisk turns
            // to the download.
            loadIconFromDisk(store(game));
        } else if (game.hasNewerIconThan(*stored->second) || game.featured != stored->second->featured) {
            changed = true;
            // The file on disk belongs to the old record, so this goes straight to the download,
            // whose arrival also rewrites the record file.
            queueIcon(store(game));
        }
    }
    // Games the server no longer lists stay in records_ and on show, but the rewritten list leaves
    // them out for the next start.
    if (changed || listed.size() < records_.size())
        cache_.writeText(listFile(), joinWithCommas(keys));
    redraw();
}

void MoreGamesApp::loadIconFromDisk(const Record& record) {
    std::string bytes = cache_.readBytes(fileOf(record->key, iconFile));
    if (bytes.empty()) {
        queueIcon(record);
        return;
    }
    record->icon_loaded = true;
    // The icon is marked loaded but has no bitmap yet; this entry keeps drawnGame from decoding
    // the file again at each redraw.
    decoding_.insert(record->key);
    icons_.decode(std::move(bytes), [this, wanting = std::weak_ptr(record)](const TakenPicture& picture) {
        // store lets go of a replaced record, so a picture that comes late for it finds the weak
        // pointer empty and is ignored.
        const Record current = wanting.lock();
        if (!current)
            return;
        decoding_.erase(current->key);
        if (picture.image) {
            current->icon_bmp = picture.image;
            keepIcon(*current);
            redraw();
        } else {
            queueIcon(current);
        }
    });
}

void MoreGamesApp::queueIcon(const Record& record) {
    // Stays false until the download arrives, so that drawnGame does not read the outdated file
    // from disk meanwhile.
    record->icon_loaded = false;
    icons_.download(record->key.text(), record->icon_url, [this, record](TakenPicture picture, auto progress) {
        record->icon_loaded = true;
        record->icon_bmp = picture.image;
        keepIcon(*record);
        cache_.writeText(fileOf(record->key, recordFile), record->toJson(progress.tries, progress.framesToNextTry));
        // Should this file be missing at the next start, loadIconFromDisk gets no bytes and
        // downloads the icon again.
        cache_.writeBytesInBackground(context_.platform, fileOf(record->key, iconFile), std::move(picture.cacheFile));
        redraw();
    });
}

/// Of a record whose icon has just come or been drawn: lets the icons go that have been seen least recently.
void MoreGamesApp::keepIcon(const GameInfo& game) {
    const std::size_t bytes = game.icon_bmp->pixels.size() * sizeof(game.icon_bmp->pixels[0]);
    for (const std::string& evicted : iconOrder_.use(game.key.text(), bytes)) {
        // Only the bitmap goes: icon_loaded stays true, which tells drawnGame to read the file
        // again.
        if (const auto key = EntryKey::parse(evicted))
            records_.at(*key)->icon_bmp = nullptr;
    }
}

const GameInfo* MoreGamesApp::drawnGame(int inx) {
    const GameInfo* const game = getGameInfo(inx);
    if (!game)
        return nullptr;
    const Record& record = records_.at(game->key);
    // Being drawn counts as use, so the icons on view are the last to be evicted.
    if (record->icon_bmp)
        keepIcon(*record);
    else if (record->icon_loaded && !decoding_.contains(record->key))
        loadIconFromDisk(record);
    return game;
}

const GameInfo* MoreGamesApp::getGameInfo(int inx) const {
    const auto position = static_cast<std::size_t>(inx);
    // A negative inx turns into a huge position and so fails this test.
    return position < shown_.size() ? records_.at(shown_[position]).get() : nullptr;
}

void MoreGamesApp::redraw() {
    view_.redraw(static_cast<int>(shown_.size()));
}

bool MoreGamesApp::hide() {
    const bool wasShowing = view_.visible();
    // The listener hears of it only if the view was showing, and before it is hidden.
    if (wasShowing)
        onDismissed_();
    view_.hide();
    return wasShowing;
}

} // namespace tw
