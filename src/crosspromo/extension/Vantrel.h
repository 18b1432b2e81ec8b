#pragma once

#include "root/ServiceContext.h"
#include "stage/EventDispatcher.h"

namespace tw::extension {

/// An event of the native side that carries a text: an error's message, or the id of a removed package.
struct StatusEvent : Event {
    StatusEvent(EventType eventType, std::string carried) : Event(eventType), text(std::move(carried)) {}

    std::string text;
};

/// The cross-promotion service's native extension, or its fallback where the platform has no native side.
class Vantrel : public EventDispatcher {
public:
    static constexpr auto EXT_CONTEXT_ID = "com.vantrel.Plugin";
    static constexpr auto VENDOR = "vendor";
    static constexpr EventType EXTENSION_ERROR = "error";
    static constexpr EventType PACKAGE_REMOVED = "packagemanager:packageremoved";

    /// Throws when the platform has a native side and it cannot be opened.
    static std::unique_ptr<Vantrel> create(const ServiceContext& context);

    using EventDispatcher::EventDispatcher;

    virtual bool isSupported() = 0;
    virtual std::string version() const = 0;
    virtual std::string nativeVersion() = 0;
    virtual std::string implementation() = 0;
    virtual std::string uniqueId(const std::string& type = VENDOR) = 0;
    /// `PACKAGE_REMOVED` is sent only after this.
    virtual void watchRemovedPackages() = 0;
};

} // namespace tw::extension
