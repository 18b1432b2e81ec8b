#pragma once

namespace tw {

class Artwork;
class ServiceRoot;
class Stage;
struct DeviceServices;
struct Platform;
struct ServiceSettings;

/// All that the consent, ad, push and cross-promotion services are made with. Everything in it outlives them.
struct ServiceContext {
    Stage& stage;
    Artwork& artwork;
    const Platform& platform;
    const DeviceServices& device;
    const ServiceSettings& settings;
    ServiceRoot& root;
};

} // namespace tw
