/*
 * Keeps one comma-joined list of game keys in several places at once and merges the copies it
 * finds there. Construction settles the rights, probes for outside write access, reads the list
 * and then adds this game's own key; a later scan of neighbouring folders can add more. Stored
 * text comes in through `take`, which drops duplicates, while `add` takes single keys and has
 * `save` rewrite each place. An enabled app group replaces the files and the key-value store
 * altogether, for reading as well as writing.
 */
#include "crosspromo/StorageInstalledGames.h"

#include "crosspromo/AppGroup.h"
#include "crosspromo/utils/CacheFolder.h"
#include "crosspromo/utils/CommaList.h"
#include "platform/CountedText.h"
#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ServiceSettings.h"
#include "privacy/AdvertConsent.h"

namespace tw {
namespace {

constexpr auto FILE_NAME = "installedGames.str";
constexpr auto FILE_NAME_APP_GROUP = "installedGames";
constexpr auto storeKey = "list";
// Shorter pieces of a stored list, empty ones among them, are dropped in `take`. Keys given to
// `add` are not measured.
constexpr std::size_t shortestKey = 3;

/// The folder of the list's files, and the name of its store.
std::string directory() {
    return std::string(STORAGE_DIRECTORY) + "/installedList";
}

/// The ids come from the consent script, and must not lead the scan out of the folder that holds the apps' folders.
bool isPackageName(const std::string& id) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto fits = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'; };
    return !id.empty() && isLetter(id.front()) && std::ranges::all_of(id, fits);
}

} // namespace

StorageInstalledGames::StorageInstalledGames(const ServiceContext& context, const AdvertConsent& rights,
                                             AppGroup& appGroup)
    : context_(context), rights_(rights), appGroup_(appGroup) {
    loadStorageRights();
    const Platform& platform = context.platform;
    // Must stand between the two neighbours: it needs the write right just loaded, and `read` asks
    // `listFiles`, which depends on the result. Without that right the probe is not run at all.
    // The value is settled once, so rights read again later do not change the set of files.
    externalWrite_ = enabledWrite_ && !isApple(platform.device) && probeDocuments(platform.files, directory());
    if (enabledRead_)
        read();
    add(context.settings.gameKey);
}

void StorageInstalledGames::loadStorageRights() {
    // Once seen enabled, the app group stays in use for the life of this object; the other two
    // flags follow the consent in both directions.
    enabledAppGroup_ = enabledAppGroup_ || appGroup_.isEnabled();
    enabledWrite_ = rights_.createPersonalisedAdsSupported();
    enabledRead_ = rights_.selectPersonalisedAdsSupported();
}

std::string StorageInstalledGames::istalledGames() const {
    return joinWithCommas(keys_);
}

std::vector<FilePath> StorageInstalledGames::listFiles() const {
    const std::string path = directory() + '/' + FILE_NAME;
    // Reading and writing share this choice, so a place that could not be probed is neither read
    // nor written.
    if (externalWrite_)
        return {{Folder::Storage, path}, {Folder::Documents, path}, {Folder::User, path}};
    return {{Folder::Storage, path}};
}

void StorageInstalledGames::read() {
    if (enabledAppGroup_) {
        take(appGroup_.getKeyValue(FILE_NAME_APP_GROUP));
        return;
    }
    for (const FilePath& file : listFiles())
        take(readCountedText(context_.platform.files, file));
    take(context_.platform.stores.open(directory()).text(storeKey));
}

void StorageInstalledGames::take(const std::optional<std::string>& text) {
    const auto pieces = splitAtCommas(text.value_or(""));
    // Walks from the back, so a stored "aaa,bbb,ccc" is kept as ccc, bbb, aaa. With several
    // sources, the keys of the first one read stay in front and later sources add just what is
    // new.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->size() >= shortestKey && !holds(*piece))
            keys_.push_back(*piece);
    }
}

bool StorageInstalledGames::holds(const std::string& key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void StorageInstalledGames::add(const std::string& key) {
    // A key already held causes no write. Without the write right a new key is not even kept in
    // memory, so `istalledGames` then gives only what was read.
    if (!enabledWrite_ || holds(key))
        return;
    keys_.push_back(key);
    save();
}

void StorageInstalledGames::save() {
    const std::string text = istalledGames();
    if (enabledAppGroup_) {
        appGroup_.setKeyValue(FILE_NAME_APP_GROUP, text);
        return;
    }
    for (const FilePath& file : listFiles())
        writeCountedText(context_.platform.files, file, text);
    KeyValueStore& store = context_.platform.stores.open(directory());
    store.set(storeKey, text);
    store.flush();
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const std::string& appIds,
                                                                       const std::string& appKeys) {
    const ApplicationService& application = context_.device.application;
    if (!enabledWrite_ || !enabledRead_ || !application.isSupported())
        return;
    const auto ids = splitAtCommas(appIds);
    auto keys = splitAtCommas(appKeys);
    // Cuts the keys to the number of ids, so that an index into `keys` is valid in `ids` too.
    // Surplus ids need no cut, as they are not visited.
    keys.resize(std::min(keys.size(), ids.size()));
    // Equals `keys.size()` when this game's key is not in the list, which is why that is tested
    // before `ids[own]` is touched.
    const auto own = static_cast<std::size_t>(std::ranges::find(keys, context_.settings.gameKey) - keys.begin());
    if (own == keys.size() || !isPackageName(ids[own]))
        return;
    const std::string ownFolder = application.externalFilesFolder();
    // Finds where the app's own id starts in its folder path. With "/data/com.a.one/files" and the
    // id "com.a.one" this is 6, so the id "com.a.two" is looked for at "/data/com.a.two"; what
    // follows the id is left off.
    const std::size_t prefixLength = ownFolder.find(ids[own]);
    if (prefixLength == std::string::npos)
        return;
    for (std::size_t pair = 0; pair < keys.size(); ++pair) {
        if (isPackageName(ids[pair]) && application.pathExists(ownFolder.substr(0, prefixLength) + ids[pair]))
            add(keys[pair]);
    }
}

} // namespace tw
