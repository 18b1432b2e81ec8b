#pragma once

#include "platform/Files.h"
#include "root/ServiceContext.h"

namespace tw {

class AdvertConsent;
class AppGroup;

/// The game keys of the maker's games on this device, kept in places that all those games read and write.
class StorageInstalledGames {
public:
    /// Reads the list and adds this game's own key, as far as the rights allow.
    StorageInstalledGames(const ServiceContext& context, const AdvertConsent& rights, AppGroup& appGroup);

    /// Reads the rights again, but not the list.
    void loadStorageRights();
    bool enabledWrite() const { return enabledWrite_; }
    bool enabledRead() const { return enabledRead_; }

    /// The keys, joined by commas.
    std::string istalledGames() const;

    /// Adds the key of every app whose external files folder lies beside this game's. Both arguments are comma
    /// lists, paired by position.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& appIds, const std::string& appKeys);

private:
    std::vector<FilePath> listFiles() const;
    void read();
    void take(const std::optional<std::string>& text);
    bool holds(const std::string& key) const;
    void add(const std::string& key);
    void save();

    ServiceContext context_;
    const AdvertConsent& rights_;
    AppGroup& appGroup_;
    std::vector<std::string> keys_;
    bool enabledWrite_ = false;
    bool enabledRead_ = false;
    bool enabledAppGroup_ = false;
    bool externalWrite_ = false;
};

} // namespace tw
