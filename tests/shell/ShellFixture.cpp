/*
 * Drives the application frame by frame until a condition holds or the stage's clock has moved far
 * enough. The launch helpers build on one another, from the bare application to the start page and
 * on to the choice of recipes, while `jump` launches only if nothing runs yet. The stage and the
 * root belong to `app`, so the helpers that read or tap clips need a launch or a jump before them.
 * Faults collect in the log during the run and are judged when the fixture is destroyed.
 */
#include "shell/ShellFixture.h"

#include "root/StepRegistry.h"
#include "stage/TextField.h"
#include "support/Folders.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

/// The game's lists, with an empty clip for each step.
void registerEmptySteps(StepRegistry& registry) {
    registerLists(registry);
    for (const auto& [recipe, steps] : recipeSteps().recipes()) {
        for (const ListedStep& step : steps.steps)
            registry.add(step.className,
                         [](const StepContext& context) { return std::make_shared<Clip>(context.stage); });
    }
}

} // namespace

void registerLists(StepRegistry& registry) {
    for (const auto& [recipe, steps] : recipeSteps().recipes())
        registry.addRecipe(steps);
}

ShellFixture::ShellFixture() : options{.artFolder = bakedArtFolder(), .registerSteps = registerEmptySteps} {
    // The content is a dummy, but the names count, case included: tests read them back from the
    // audio lists, as with "Mixer".
    for (const char* id : {"bg1", "bg2", "bg6", "click", "stir3", "Mixer", "bottleOpen1"})
        files.put({Folder::Install, "assets/sounds/" + std::string(id) + ".ogg"}, "sound");
}

ShellFixture::~ShellFixture() {
    // Ends the application before the check, so that faults logged while it shuts down count too.
    // A test that expects faults has to take them out of the log itself.
    app.reset();
    EXPECT_THAT(log.faults, testing::IsEmpty());
}

void ShellFixture::launch() {
    // The old application goes before the new one is built, so two never run on the device at
    // once. Clearing the music keeps a title left by the last run from passing for one that the
    // new run started.
    app.reset();
    audio.music.clear();
    app = std::make_unique<Application>(platform, measurer, options);
    stage().setFocus(true);
}

void ShellFixture::launchToStartPage() {
    launch();
    waitUntil([this] { return app->pageLabel() == "startpage"; });
    // A preloader flag that is not raised yet would end the next wait at once, so some frames pass
    // before it is read.
    wait(100);
    waitUntil([this] { return !root().interruptions().preloaderActive; });
}

void ShellFixture::launchToRecipeSelect() {
    launchToStartPage();
    stage().deliver([this] { root().gotoAndStop("levelselect"); });
    wait(500);
}

void ShellFixture::jump(int recipe, int step) {
    if (!app)
        launchToStartPage();
    app->jump(recipe, step);
}

void ShellFixture::waitUntil(const std::function<bool()>& condition, double mostMs) {
    // A condition that already holds costs no frame. The deadline is tested after the condition,
    // so one that comes true on the very frame that reaches the deadline still counts.
    const double deadline = stage().now() + mostMs;
    while (!condition()) {
        if (stage().hasReached(deadline))
            throw std::runtime_error("waited in vain on the page '" + app->pageLabel() + "'");
        app->runFrame();
    }
}

void ShellFixture::wait(double milliseconds) {
    for (const double end = stage().now() + milliseconds; !stage().hasReached(end);)
        app->runFrame();
}

std::string ShellFixture::textOf(std::string_view path) const {
    return stage().top().textField(path).text;
}

bool ShellFixture::shows(std::string_view path) const {
    const Node* node = stage().top().find(path);
    return node && node->shown();
}

void ShellFixture::tap(std::string_view path) {
    const Point middle = at(path).stageBounds().centre();
    stage().pointerDown(middle);
    stage().pointerUp(middle);
}

void ShellFixture::asStep(const std::function<void(Root&)>& call) {
    stage().deliver([&] { call(root()); });
}

void ShellFixture::finishStep() {
    asStep(&Root::advance);
}

} // namespace tw
