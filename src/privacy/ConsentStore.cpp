#include "privacy/ConsentStore.h"

#include "platform/Platform.h"
#include "platform/services/ServiceSettings.h"

namespace tw {
namespace {

constexpr auto storeName = "vtlEU";
constexpr auto scriptKey = "defaultSettingsData";
constexpr auto valuesKey = "level";

} // namespace

ConsentStore::ConsentStore(const ServiceContext& context)
    : context_(context), store_(context.platform.stores.open(storeName)) {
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
    store_.set(valuesKey, dicVal.serialise());
    store_.flush();
}

void ConsentStore::makeCallbackToServer(bool onlyWhenDue) {
    if (onlyWhenDue && dicVal.get("int_callback").toInt() != 1)
        return;
    std::string url = context_.settings.consentServer + "consent.php?";
    for (const auto& [name, value] : dicVal.entries()) {
        if (name != "int_from_menu")
            url += percentEncode(name) + '=' + percentEncode(value.toText()) + '&';
    }
    url.pop_back();
    reports_.push_back(context_.platform.http.send({.url = url}, [this](const HttpReply& reply) {
        if (!reply.ok())
            return; // still due, so the next launch reports again
        dicVal.setRaw("int_callback", 0);
        save();
    }));
}

} // namespace tw
