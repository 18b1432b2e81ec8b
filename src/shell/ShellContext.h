#pragma once

namespace tw {

class Artwork;
class SharedDictionaries;
class Stage;
class StepRegistry;
struct DeviceServices;
struct Platform;
struct ServiceSettings;

/// What the application lends to the shell. All of it outlives the root.
struct ShellContext {
    Stage& stage;
    const Platform& platform;
    Artwork& artwork;
    SharedDictionaries& dictionaries;
    const DeviceServices& deviceServices;
    const ServiceSettings& serviceSettings;
    const StepRegistry& steps;
};

} // namespace tw
