#include "crosspromo/extension/Vantrel.h"

#include "platform/Json.h"
#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"

namespace tw::extension {
namespace {

class NativeVantrel : public Vantrel {
public:
    NativeVantrel(Stage& stage, std::unique_ptr<NativeContext> native) : Vantrel(stage), native_(std::move(native)) {
        if (!native_)
            throw std::runtime_error("The native extension context could not be created");
        native_->onStatus([this](const std::string& code, const std::string& level) { onStatus(code, level); });
    }

    bool isSupported() override { return native_->call("isSupported", "") == "true"; }
    std::string version() const override { return "1.1.129"; }
    std::string nativeVersion() override { return callOr("0", "version"); }
    std::string implementation() override { return callOr("unknown", "implementation"); }
    std::string uniqueId(const std::string& type) override { return native_->call("deviceUniqueId", type); }
    void watchRemovedPackages() override { callOr("", "addEventListener", std::string(PACKAGE_REMOVED)); }

private:
    std::string callOr(const char* whenFailed, const std::string& function, const std::string& argument = "") {
        try {
            return native_->call(function, argument);
        } catch (const std::exception&) {
            return whenFailed;
        }
    }

    void onStatus(const std::string& code, const std::string& level) {
        if (code == "extension:error") {
            StatusEvent event(EXTENSION_ERROR, level);
            dispatch(event);
        } else if (const Json news = Json::parse(level); code == PACKAGE_REMOVED && news.isObject()) {
            StatusEvent event(PACKAGE_REMOVED, news["packageName"].text());
            dispatch(event);
        }
    }

    std::unique_ptr<NativeContext> native_;
};

class FallbackVantrel : public Vantrel {
public:
    FallbackVantrel(Stage& stage, const DeviceInfo& device) : Vantrel(stage), device_(device) {}

    bool isSupported() override { return true; }
    std::string version() const override { return "1"; }
    std::string nativeVersion() override { return "0"; }
    std::string implementation() override { return "default"; }
    void watchRemovedPackages() override {}

    std::string uniqueId(const std::string& /*type*/) override {
        const auto found = std::ranges::find_if_not(device_.hardwareAddresses, &std::string::empty);
        return found == device_.hardwareAddresses.end() ? "" : *found;
    }

private:
    const DeviceInfo& device_;
};

} // namespace

std::unique_ptr<Vantrel> Vantrel::create(const ServiceContext& context) {
    if (const auto& openNativeSide = context.device.createNativeContext)
        return std::make_unique<NativeVantrel>(context.stage, openNativeSide(EXT_CONTEXT_ID));
    return std::make_unique<FallbackVantrel>(context.stage, context.platform.device);
}

} // namespace tw::extension
