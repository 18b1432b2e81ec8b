#include "Protocol.h"

#include "Numbers.h"
#include "platform/desktop/Offscreen.h"
#include "stage/TextField.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tw {
namespace {

using Json = nlohmann::ordered_json;

/// Whole numbers without a point, the others to a thousandth.
Json tidy(double value) {
    constexpr double largestExact = 1e15;
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::trunc(rounded) && std::abs(rounded) < largestExact ? Json(std::llround(rounded))
                                                                              : Json(rounded);
}

Json describe(const Node& node, const Application& game) {
    const auto* clip = dynamic_cast<const Clip*>(&node);
    const Rect box = node.stageBounds();
    Json entry{{"name", node.name},
               {"x", tidy(node.x)},
               {"y", tidy(node.y)},
               {"rotation", tidy(node.rotation)},
               {"alpha", tidy(node.alpha)},
               {"visible", node.visible},
               {"frame", clip ? clip->currentFrame() : 1},
               {"bounds", {tidy(box.left), tidy(box.top), tidy(box.right), tidy(box.bottom)}},
               {"listens", Json::array()}};
    for (const EventType type : {events::Down, events::Up, events::Move, events::Click}) {
        if (node.hasListener(type))
            entry["listens"].push_back(type);
    }
    if (&node == game.currentStep())
        entry["class"] = game.stepClassName();
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        entry["text"] = field->text;
    entry["children"] = Json::array();
    if (clip) {
        for (const auto& child : clip->children())
            entry["children"].push_back(describe(*child, game));
    }
    return entry;
}

} // namespace

/// What is left of a command line. Each reader throws if it does not find what it wants.
class Protocol::Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view word() {
        const std::string_view all = rest();
        const std::string_view first = all.substr(0, all.find_first_of(blanks));
        rest_ = all.substr(first.size());
        return first;
    }
    /// All that is left, so that a file name may hold blanks.
    std::string_view rest() const {
        const std::size_t first = rest_.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            throw std::invalid_argument("a word is missing");
        return rest_.substr(first, rest_.find_last_not_of(blanks) + 1 - first);
    }
    double number() { return parseNumber<double>(word()); }
    int count() { return parseCount(word()); }
    bool onOrOff() {
        const std::string_view state = word();
        if (state != "on" && state != "off")
            throw std::invalid_argument("expected on or off");
        return state == "on";
    }
    /// Passes on what was read, once it is sure that nothing follows.
    template <class Read>
    Read last(Read read) const {
        if (rest_.find_first_not_of(blanks) != std::string_view::npos)
            throw std::invalid_argument("too many words");
        return read;
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    std::string_view rest_;
};

Protocol::Protocol(const RigOptions& options)
    : rig_(options), screen_(std::make_unique<Offscreen>(options.width, options.height)) {}

Protocol::~Protocol() = default;

std::string Protocol::answer(const std::string& line) {
    Json extras = Json::object();
    try {
        Words words(line);
        const std::string_view command = words.word();
        if (command == "tree")
            extras["tree"] = words.last(describe(rig_.stage().top(), rig_.game()));
        else
            obey(command, words);
    } catch (const std::exception& error) {
        extras = {{"error", error.what()}};
    }

    const std::string step = rig_.game().stepClassName();
    Json reply{{"frame", rig_.journal().frame},
               {"page", rig_.game().pageLabel()},
               {"step", step.empty() ? Json() : Json(step)},
               {"events", Json::array()}};
    for (const Journal::Entry& entry : rig_.journal().take())
        reply["events"].push_back({{"frame", entry.frame}, {"type", entry.type}, {"name", entry.name}});
    reply.update(extras);
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Input> Protocol::readInput(std::string_view command, Words& words) {
    using enum Input::Kind;
    if (command == "down" || command == "move" || command == "up") {
        const Input::Kind kind = command == "down" ? Down : command == "move" ? Move : Up;
        return words.last(Input{kind, words.number(), words.number()});
    }
    if (command == "key") {
        const std::string_view key = words.word();
        const int code = key == "back" ? keys::Back : key == "menu" ? keys::Menu : parseCount(key);
        return words.last(Input{Key, static_cast<double>(code)});
    }
    if (command == "accel")
        return words.last(Input{Accel, words.number(), words.number(), words.number()});
    if (command == "mic")
        return words.last(Input{Mic, words.number()});
    if (command == "focus")
        return words.last(Input{Focus, words.onOrOff() ? 1.0 : 0.0});
    return std::nullopt;
}

Input Protocol::inputOf(std::string_view line) {
    Words words(line);
    const std::string_view command = words.word();
    if (const std::optional<Input> given = readInput(command, words))
        return *given;
    throw std::invalid_argument("'" + std::string(command) + "' is not an input");
}

void Protocol::obey(std::string_view command, Words& words) {
    if (const std::optional<Input> given = readInput(command, words)) {
        rig_.give(*given);
    } else if (command == "frames") {
        rig_.runFrames(words.last(words.count()));
    } else if (command == "network") {
        rig_.setNetwork(words.last(words.onOrOff()));
    } else if (command == "settle") {
        words.last(&rig_)->settle();
    } else if (command == "jump") {
        const int recipe = words.count();
        rig_.jump(recipe, words.last(words.count()));
    } else if (command == "auto") {
        rig_.autoPlay(words.last(words.count()));
    } else if (command == "shot") {
        if (const std::string file(words.rest()); !screen_->savePng(rig_.stage(), file))
            throw std::runtime_error("cannot write " + file);
    } else if (command == "quit") {
        words.last(&rig_)->quit();
    } else {
        throw std::invalid_argument("unknown command '" + std::string(command) + "'");
    }
}

} // namespace tw
