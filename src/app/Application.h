#pragma once

#include "platform/services/DeviceServices.h"
#include "platform/services/ServiceSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tw {

class Clip;
class Mainclass;
class Stage;
class StepRegistry;
struct RecipeSteps;
class TextMeasurer;
struct Platform;

/// How one launch of the game differs from another.
struct ApplicationOptions {
    /// Where the baked art is.
    std::string artFolder{};
    /// The same seed and input give the same game.
    std::uint64_t seed = 1;
    ServiceSettings services = ServiceSettings::shipped();
    /// Puts the device's own ad network, rater and the like in the place of any of the stand-ins.
    std::function<DeviceServices(const DeviceServices& standIns)> deviceServices{};
    /// Registers the steps; by default, those of the twelve recipes.
    std::function<void(StepRegistry&)> registerSteps{};
};

/// One launch of the whole game. It owns all that there is only one of, and knows no real time: its host calls
/// `runFrame` 30 times a second, and hands input to `stage()` between frames. Faults go to the platform's log.
class Application {
public:
    /// Throws when the art is missing. The platform and the measurer outlive the application.
    Application(const Platform& platform, TextMeasurer& measurer, ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void runFrame();
    Stage& stage() const;
    Mainclass& root() const;

    /// The root's frame label; "" on the preloader.
    std::string pageLabel() const;
    /// The step on show and its class name; null and "" where there is none.
    Clip* currentStep() const;
    std::string stepClassName() const;

    /// The recipe's steps in play order. Throws `std::out_of_range` for a recipe without a list.
    const RecipeSteps& stepsOf(int recipe) const;
    /// Whether the recipe has a step of that number.
    bool hasStep(int recipe, int step) const;
    /// Opens a recipe at a step, as its button would at the first. Throws on the preloader, and without such a step.
    void jump(int recipe, int step);
    /// Tells the observer the name of each advance operation that a step calls.
    void onAdvance(std::function<void(std::string_view)> observer);
    /// Calls `observer` once a new step has been drawn behind the rising curtain.
    void onStepShown(std::function<void()> observer);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace tw
