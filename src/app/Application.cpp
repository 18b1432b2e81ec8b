/*
 * Builds all the objects of one launch and passes the host's calls on to them. `Parts` owns them
 * in the order of their dependencies; the constructor fills the step registry, makes the root, and
 * only then puts it on the stage and starts it. From then on the stage's frames drive the game,
 * while the queries and observers go through the root, its step host and the registry.
 */
#include "app/Application.h"

#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "platform/Platform.h"
#include "platform/standin/StandIns.h"
#include "recipes/Recipes.h"
#include "root/StepRegistry.h"
#include "shell/Mainclass.h"
#include "shell/StepHost.h"
#include "stage/Stage.h"

#include <stdexcept>

namespace tw {
namespace {

/// A stage that reports to the log from its first moment.
struct LoggedStage : Stage {
    // Keeps the log by reference, so the log must outlive the stage. The handler is set during
    // construction, which lets the members of `Parts` built after the stage report their faults.
    LoggedStage(TextMeasurer& measurer, std::uint64_t seed, Log& log) : Stage(measurer, seed) {
        onFault = [&log](const std::string& message) { log.fault(message); };
    }
};

} // namespace

struct Application::Parts {
    Parts(const Platform& device, TextMeasurer& measurer, ApplicationOptions chosen)
        : platform(device), options(std::move(chosen)), stage(measurer, options.seed, platform.log),
          artwork(stage, options.artFolder), dictionaries(stage, artwork, platform),
          standIns(stage, artwork, platform, options.services.sampleServices),
          deviceServices(options.deviceServices ? options.deviceServices(standIns.services()) : standIns.services()) {}

    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    /// The stage goes last, but what stands on it must go while the things that it uses are still there.
    ~Parts() {
        // The root is still null here if registering the steps or building `Mainclass` throws,
        // because `Parts` is complete by then and is destroyed with the failed application.
        stage.deliver([this] {
            if (root)
                root->removeChildren();
            stage.top().removeChildren();
        });
    }

    Platform platform;
    ApplicationOptions options;
    LoggedStage stage;
    Artwork artwork;
    SharedDictionaries dictionaries;
    StandIns standIns;
    DeviceServices deviceServices;
    StepRegistry steps;
    std::shared_ptr<Mainclass> root;
};

Application::Application(const Platform& platform, TextMeasurer& measurer, ApplicationOptions options)
    : parts_(std::make_unique<Parts>(platform, measurer, std::move(options))) {
    Parts& parts = *parts_;
    // The registry is filled before the root, which receives a reference to it, starts up.
    if (parts.options.registerSteps)
        parts.options.registerSteps(parts.steps);
    else
        registerRecipes(parts.steps);

    parts.root = std::make_shared<Mainclass>(ShellContext{.stage = parts.stage,
                                                          .platform = parts.platform,
                                                          .artwork = parts.artwork,
                                                          .dictionaries = parts.dictionaries,
                                                          .deviceServices = parts.deviceServices,
                                                          .serviceSettings = parts.options.services,
                                                          .steps = parts.steps});
    // The root is stored in `parts` before it starts, so `root()` is already valid for whatever
    // runs during the start.
    stage().top().addChild(parts.root).startUp();
}

Application::~Application() = default;

void Application::runFrame() {
    stage().runFrame();
}

Stage& Application::stage() const {
    return parts_->stage;
}

Mainclass& Application::root() const {
    return *parts_->root;
}

std::string Application::pageLabel() const {
    return std::string(root().currentLabel());
}

Clip* Application::currentStep() const {
    return root().bgClip();
}

std::string Application::stepClassName() const {
    return currentStep() ? root().stepHost().stepClassName() : "";
}

const RecipeSteps& Application::stepsOf(int recipe) const {
    return parts_->steps.stepsOf(recipe);
}

bool Application::hasStep(int recipe, int step) const {
    const RecipeSteps* steps = parts_->steps.recipe(recipe);
    // The range is tested beside the registry, because `registerSteps` may register other numbers:
    // recipe 0 is refused even if it has a list.
    return recipe >= 1 && recipe <= recipeCount && steps && steps->numbered(step);
}

void Application::jump(int recipe, int step) {
    if (!hasStep(recipe, step))
        throw std::out_of_range("recipe " + std::to_string(recipe) + " has no step " + std::to_string(step));
    // An empty label marks the preloader. The step is checked first, so a wrong number gives
    // `std::out_of_range` even during the start.
    if (pageLabel().empty())
        throw std::logic_error("the game is still starting up");
    // The lambda holds the arguments by reference and relies on `deliver` running it before `jump`
    // returns.
    stage().deliver([&] { root().openRecipe(recipe, step); });
}

// There is room for one observer; a second call replaces the first. The same goes for
// `onStepShown`.
void Application::onAdvance(std::function<void(std::string_view)> observer) {
    root().stepHost().onAdvance = std::move(observer);
}

void Application::onStepShown(std::function<void()> observer) {
    root().stepHost().onStepShown = std::move(observer);
}

} // namespace tw
