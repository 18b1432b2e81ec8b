#pragma once

#include "recipes/mirelo11/CarrotBed.h"
#include "recipes/mirelo11/Moles.h"
#include "steps/shopping/ShoppingStep.h"

namespace tw::mirelo11 {

/// The carrot cake's shop and, on the scene's frame 2, the garden `dragbg`, with its moles and then its carrots.
class MarketStep : public ShoppingStep {
public:
    MarketStep(const StepContext& context, const std::string& scene);

private:
    void listDone() override;
    void offerNext(Callback answer);
    void enterGarden();
    void leaveGarden();

    Moles moles_{*this};
    CarrotBed carrots_{*this};
};

} // namespace tw::mirelo11
