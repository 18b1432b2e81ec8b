#pragma once

#include "steps/shopping/ShoppingStep.h"

namespace tw {

/// The shop of recipes 1 and 2: two pages of four goods, each counted at its tap.
class TwoListShop : public ShoppingStep {
public:
    /// All that the two differ in, beyond their rows.
    struct Manners {
        /// Plays at every press, before the sound of the right or wrong tap.
        std::string pressSound{};
        /// The number of the step after it, from its place in the list. Recipe 1 plays its shop first though it has
        /// the last number, and goes on with its step 1.
        int nextStep = 0;
    };

    TwoListShop(const StepContext& context, ShopRow row, Manners manners);

private:
    void start() override;
    void startFun() override;
    void itemfun1(Node& item) override;
    void rightTap(Node& item, int good) override;
    void nextfun() override;
    void listDone() override;
    Manners manners_;
    bool pageChanged_ = false;
};

} // namespace tw
