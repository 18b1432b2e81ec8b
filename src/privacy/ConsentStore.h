#pragma once

#include "platform/Ticket.h"
#include "privacy/script/GlobalValues.h"
#include "root/ServiceContext.h"
#include "stage/Actor.h"

#include <optional>
#include <vector>

namespace tw {

class KeyValueStore;

/// The global consent values and the last consent script: kept between launches, and reported to the consent server.
class ConsentStore : private Actor {
public:
    explicit ConsentStore(const ServiceContext& context);
    ~ConsentStore() override;
    ConsentStore(const ConsentStore&) = delete;
    ConsentStore& operator=(const ConsentStore&) = delete;

    GlobalValues dicVal;
    /// The value that is 1 while the gear button's settings run; never reported, and cleared when they end.
    static constexpr auto fromMenu = "int_from_menu";

    /// The script that was last parsed before consent was given; empty when there is none.
    std::string defaultSettingsData() const;
    void keepScript(const std::string& script);

    /// Writes to the disk at once, so that a killed game keeps the parent's answer.
    void save();
    /// Writes at most once a second, however often the script asks: at once when it may, else when the second is
    /// over. A `save` in between, or the end of the store, takes its place.
    void saveSoon();

    /// Reports the values; with `onlyWhenDue`, only while `int_callback` is 1.
    void makeCallbackToServer(bool onlyWhenDue = true);

private:
    ServiceContext context_;
    KeyValueStore& store_;
    std::vector<Ticket> reports_;
    /// When the values were last written, in the stage's time; none yet in this launch.
    std::optional<double> lastSave_;
    TimerId dueSave_ = TimerId::None;
};

} // namespace tw
