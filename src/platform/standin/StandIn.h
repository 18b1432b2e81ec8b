#pragma once

#include "platform/Platform.h"
#include "stage/Actor.h"

namespace tw {

class Artwork;

/// What every stand-in is made with.
struct StandInContext {
    Stage& stage;
    Artwork& artwork;
    const Platform& platform;
    /// Switched off, a stand-in reports that its service is unsupported.
    bool switchedOn;
};

/// The base of the stand-ins: they answer on the stage's clock, and remember in one store what a phone would.
class StandIn : public Actor {
public:
    explicit StandIn(const StandInContext& given) : Actor(given.stage), context(given) {}

protected:
    /// A real service never answers inside the call that asked it.
    void soon(Callback answer) { after(0, std::move(answer)); }

    KeyValueStore& memory() const { return context.platform.stores.open("standIns"); }
    int recall(const std::string& key) const { return memory().integer(key).value_or(0); }
    template <class Value>
    void remember(const std::string& key, Value value) const {
        memory().set(key, std::move(value));
        memory().flush();
    }

    StandInContext context;
};

} // namespace tw
