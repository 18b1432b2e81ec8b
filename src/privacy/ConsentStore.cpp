/*
 * Holds the consent values in memory and mirrors them to a key-value store, loading them when it
 * is built. Writes go through `save`, either directly or by way of the timer in `saveSoon`, and a
 * report that the server accepts clears its due mark and saves again.
 */
#include "privacy/ConsentStore.h"

#include "platform/Platform.h"
#include "platform/services/ServiceSettings.h"
#include "stage/Stage.h"

#include <utility>

namespace tw {
namespace {

constexpr auto storeName = "vtlEU";
constexpr auto scriptKey = "defaultSettingsData";
constexpr auto valuesKey = "level";
constexpr double shortestSaveGapMs = 1000;

} // namespace

ConsentStore::ConsentStore(const ServiceContext& context)
    : Actor(context.stage), context_(context), store_(context.platform.stores.open(storeName)) {
    dicVal = GlobalValues::deserialise(store_.text(valuesKey).value_or(""));
}

ConsentStore::~ConsentStore() {
    // Once the values have been saved, later changes are kept too.
    if (store_.contains(valuesKey))
        save();
}

std::string ConsentStore::defaultSettingsData() const {
    return store_.text(scriptKey).value_or("");
}

void ConsentStore::keepScript(const std::string& script) {
    store_.set(scriptKey, script);
}

void ConsentStore::save() {
    // A direct save replaces the pending one, so the timer does not write a second time.
    cancel(std::exchange(dueSave_, TimerId::None));
    lastSave_ = stage().now();
    store_.set(valuesKey, dicVal.serialise());
    store_.flush();
}

void ConsentStore::saveSoon() {
    if (dueSave_ != TimerId::None)
        return;
    // After a save at 5000, a request at 5300 waits 700 ms; the first request of a launch writes
    // at once.
    const double wait = lastSave_ ? *lastSave_ + shortestSaveGapMs - stage().now() : 0;
    if (wait <= 0)
        save();
    else
        dueSave_ = after(wait, [this] { save(); });
}

void ConsentStore::makeCallbackToServer(bool onlyWhenDue) {
    if (onlyWhenDue && dicVal.get("int_callback").toInt() != 1)
        return;
    std::string url = context_.settings.consentServer + "consent.php?";
    for (const auto& [name, value] : dicVal.entries()) {
        if (name != fromMenu)
            url += percentEncode(name) + '=' + percentEncode(value.toText()) + '&';
    }
    // Drops the trailing `&`, or the `?` when there was no value to send.
    url.pop_back();
    reports_.push_back(context_.platform.http.send({.url = url}, [this](const HttpReply& reply) {
        if (!reply.ok())
            return; // still due, so the next launch reports again
        // Cleared only on success, and saved at once so that the next launch does not report the
        // same answer again.
        dicVal.setRaw("int_callback", 0);
        save();
    }));
}

} // namespace tw
