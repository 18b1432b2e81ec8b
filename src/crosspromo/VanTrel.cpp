#include "crosspromo/VanTrel.h"

#include "artwork/Artwork.h"

namespace tw {

VanTrel::VanTrel(const ServiceContext& context, BootUp&, Localization&) : EventDispatcher(context.stage) {
    context.artwork.addClass("Vantrel", [](Stage& stage, std::shared_ptr<const Timeline> timeline) {
        return std::make_shared<Clip>(stage, std::move(timeline));
    });
}

} // namespace tw
