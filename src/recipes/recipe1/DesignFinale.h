#pragma once

#include "steps/finale/FinaleStep.h"

namespace tw {

/// Recipe 1's finale: the category buttons `design1` to `design4` open one by one, and a choice on `panel` decorates
/// at once both `cake` and `cake1`, the whole copy that the end screen shows.
class DesignFinale : public FinaleStep {
public:
    DesignFinale(const StepContext& context, FinaleRow row);

private:
    void start() override;
    /// Opens this category's button, and then the next.
    void tweenf(int category);
    /// Arms the categories and the done button.
    void strfun();
    /// A press on a category.
    void click_fun1(int category);
    /// A press on a choice.
    void dragFunc(int choice);
    void decorated() override;
    void showFinishedDish() override;

    /// How wide the scene has the category buttons.
    std::map<int, double> designScales_;
};

} // namespace tw
