#pragma once

#include "steps/shopping/ShoppingStep.h"

namespace tw::cake {

/// The shopping list is ticked off at home: on the kitchen's shelves, in the fridge, and in a parcel.
class KitchenSearch : public ShoppingStep {
public:
    KitchenSearch(const StepContext& context, const std::string& scene);

private:
    void start() override;
    void startFun() override;
    void armItems(Clip& holder);
    void itemfun1(Node& item) override;
    void rightTap(Node& item, int good) override;
    Point markPlace() const override { return pointer(); }
    void turnPage() override;
};

} // namespace tw::cake
