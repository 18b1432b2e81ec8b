/*
 * Puts a scene over the game and holds back touches and keys until a button, or an armed back key,
 * closes it. The constructor hooks the sheet into frames and input, armButton() ties the scene's
 * children to callbacks, and both ways out lead through close(). SamplePrompt::show() builds on
 * this to lay out one question and its answers.
 */
#include "platform/standin/SystemSheet.h"

#include "artwork/Artwork.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace tw {
namespace {

constexpr int beforeEveryone = 1000;
constexpr std::size_t answerButtons = 3;
constexpr double buttonSpacing = 284;

/// The texts come in any language, so a long one shrinks, about its middle, until it leaves a margin.
void showOnOneLine(TextField& field, const std::string& text) {
    constexpr double margin = 14;
    field.text = text;
    const double room = field.box.width - 2 * margin;
    if (field.textWidth() <= room)
        return;
    const double fullHeight = field.textHeight();
    // A box 228 wide has room for 200, so a text 250 wide gets 0.8 of its size.
    field.format.size *= room / field.textWidth();
    field.y += (fullHeight - field.textHeight()) / 2;
}

} // namespace

SystemSheet::SystemSheet(Stage& stage, Artwork& artwork, const std::string& scene) : Clip(stage) {
    artwork.fill(*this, scene);
    // "standin/samplePrompt" gives "samplePrompt"; without a slash, npos plus 1 wraps to 0 and the
    // whole name stays.
    name = scene.substr(scene.rfind('/') + 1);
    on(events::EnterFrame, this, "stay", [this] { toFront(); });
    on(events::Down, this, "keep", [](Event& event) { event.stopPropagation(); });
    stage.app().on(events::KeyDown, this, &SystemSheet::takeKey, beforeEveryone);
}

void SystemSheet::armButton(std::string_view buttonName, Callback onClosed) {
    Node& button = child(buttonName);
    button.buttonMode = true;
    button.on(events::Click, this, "close", [this, onClosed = std::move(onClosed)] { close(onClosed); });
}

// Keys are swallowed even when no back callback is armed, so a SamplePrompt closes only by one of
// its answers.
void SystemSheet::takeKey(Event& event) {
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.keyCode == keys::Back && onBack_)
        close(onBack_);
}

void SystemSheet::close(const Callback& onClosed) {
    removeFromParent();
    onClosed();
}

void SamplePrompt::show(Stage& stage, Artwork& artwork) const {
    auto& sheet = stage.top().add<SystemSheet>(artwork, "standin/samplePrompt");
    showOnOneLine(sheet.textField("title"), title);
    sheet.textField("message").text = message;
    for (std::size_t index = 0; index < answerButtons; ++index) {
        Clip& button = sheet.clip("answer" + std::to_string(index + 1));
        button.visible = index < answers.size();
        if (!button.visible)
            continue;
        // Two answers move by -142 and 142, three by -284, 0 and 284, which centres the row if the
        // scene puts all the buttons on one spot.
        button.x += buttonSpacing * (static_cast<double>(index) - static_cast<double>(answers.size() - 1) / 2);
        showOnOneLine(button.textField("txt"), answers[index].label);
        sheet.armButton(button.name, answers[index].chosen);
    }
}

} // namespace tw
