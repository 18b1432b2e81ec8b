#pragma once

#include <string>

namespace tw {

/// What a phone tells an app about its installation. Only `isSupported` is asked where that answers false.
class ApplicationService {
public:
    virtual ~ApplicationService() = default;

    virtual bool isSupported() const = 0;

    /// Switches to the user defaults that the consent form writes to.
    virtual void useSharedDefaults() = 0;
    /// The text under a key of the user defaults; empty when there is none.
    virtual std::string userDefault(const std::string& key) const = 0;

    /// `mayKeep` tells whether the storage right holds: a device that has to make an id up keeps it only then.
    virtual std::string uniqueDeviceId(bool mayKeep) const = 0;

    /// The app's external files folder, whose path holds the app's package id.
    virtual std::string externalFilesFolder() const = 0;
    virtual bool pathExists(const std::string& path) const = 0;
};

} // namespace tw
