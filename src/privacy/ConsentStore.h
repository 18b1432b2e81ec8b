#pragma once

#include "platform/Ticket.h"
#include "privacy/script/GlobalValues.h"
#include "root/ServiceContext.h"

#include <vector>

namespace tw {

class KeyValueStore;

/// The global consent values and the last consent script: kept between launches, and reported to the consent server.
class ConsentStore {
public:
    explicit ConsentStore(const ServiceContext& context);
    ~ConsentStore();
    ConsentStore(const ConsentStore&) = delete;
    ConsentStore& operator=(const ConsentStore&) = delete;

    GlobalValues dicVal;

    /// The script that was last parsed before consent was given; empty when there is none.
    std::string defaultSettingsData() const;
    void keepScript(const std::string& script);

    /// Writes to the disk at once, so that a killed game keeps the parent's answer.
    void save();

    /// Reports the values; with `onlyWhenDue`, only while `int_callback` is 1.
    void makeCallbackToServer(bool onlyWhenDue = true);

private:
    ServiceContext context_;
    KeyValueStore& store_;
    std::vector<Ticket> reports_;
};

} // namespace tw
