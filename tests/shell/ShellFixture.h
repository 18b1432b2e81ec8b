#pragma once

#include "app/Application.h"
#include "shell/Mainclass.h"
#include "support/DeviceWithTables.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tw {

/// Adds the game's lists of steps, but none of the steps.
void registerLists(StepRegistry& registry);

/// The real shell and artwork on a device in memory, with empty clips for steps. Any fault fails the test.
class ShellFixture : public testing::Test, protected DeviceWithTables {
protected:
    ShellFixture();
    ~ShellFixture() override;

    /// Ends the run, if there is one, and starts another on the same device.
    void launch();
    void launchToStartPage();
    void launchToRecipeSelect();
    /// Launches if need be.
    void jump(int recipe, int step);
    void waitUntil(const std::function<bool()>& condition, double mostMs = 15'000);
    void wait(double milliseconds);

    Stage& stage() const { return app->stage(); }
    Mainclass& root() const { return app->root(); }
    /// By its path from the top of the tree, such as "root.play_btn".
    Clip& at(std::string_view path) const { return stage().top().clip(path); }
    std::string textOf(std::string_view path) const;
    bool shows(std::string_view path) const;
    /// Presses and releases in the middle of the clip.
    void tap(std::string_view path);
    /// Calls the root as a step would.
    void asStep(const std::function<void(Root&)>& call);
    void finishStep();

    ApplicationOptions options;
    FixedWidthMeasurer measurer;
    std::unique_ptr<Application> app;
};

} // namespace tw
