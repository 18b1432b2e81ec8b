/*
 * Records a play as a list of journal entries, keeps it as text, and plays it again to compare.
 * Making and replaying both run on a `Session`, which gathers the entries after each frame, so
 * both lists come about in the same way. A replay gives the recorded inputs at their frames and
 * holds the remaining entries against what the session saw, up to the first difference.
 */
#include "Recording.h"

#include "drive/Protocol.h"
#include "drive/Rehearsal.h"
#include "platform/desktop/Offscreen.h"
#include "shell/Pages.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace tw {
namespace {

constexpr std::string_view input = "input";
constexpr std::string_view shot = "shot";
constexpr std::string_view end = "end";

/// A hash of the pixels on show, in hexadecimal.
std::string hashOf(Offscreen& screen, const Stage& stage) {
    constexpr std::uint64_t basis = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    screen.paint(stage);
    std::uint64_t hash = basis;
    for (int y = 0; y < stageHeight; ++y) {
        // The multiplication follows each pixel, so the order of the pixels counts as well as
        // their colours.
        for (int x = 0; x < stageWidth; ++x)
            hash = (hash ^ screen.pixel(x, y)) * prime;
    }
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

/// A game on which to record or replay: it gathers the journal's entries after each frame, and takes a shot after
/// each frame that had an advance.
class Session {
public:
    Session(const Recording& recording, bool shots)
        : rig_({.accelerometer = recording.sensors, .microphone = recording.sensors}),
          screen_(shots ? std::make_unique<Offscreen>() : nullptr) {
        // The callback holds `this`, so a session must stay where it was built; a moved one would
        // still gather into the old object. It is set before the jump so that any frame run there
        // is gathered, and the call after the jump takes what was journalled outside a frame.
        rig_.onFrame = [this] { gather(); };
        rig_.jump(recording.recipe, stepsOf(recording.recipe).front());
        gather();
    }

    Rig& rig() { return rig_; }

    void gather() {
        bool advanced = false;
        for (Journal::Entry& entry : rig_.journal().take()) {
            advanced = advanced || entry.type == "advance";
            entries_.push_back(std::move(entry));
        }
        // The shot comes after the frame's gathered entries, and there is one however many
        // advances they hold.
        if (advanced && screen_)
            entries_.push_back({rig_.journal().frame, std::string(shot), hashOf(*screen_, rig_.stage())});
    }

    // Call it once, as the last step: it moves the list out. Gathering first keeps the end entry
    // behind everything else.
    std::vector<Journal::Entry> finish() {
        gather();
        entries_.push_back({rig_.journal().frame, std::string(end), rig_.game().pageLabel()});
        return std::move(entries_);
    }

private:
    Rig rig_;
    std::unique_ptr<Offscreen> screen_;
    std::vector<Journal::Entry> entries_;
};

// Gives "12 input NAME", or "12 advance" with no space at the end if the name is empty; `read`
// turns both back into the same entry.
std::string lineOf(const Journal::Entry& entry) {
    return std::to_string(entry.frame) + ' ' + entry.type + (entry.name.empty() ? "" : ' ' + entry.name);
}

/// What was said after `key` on a line that begins with it.
std::string valueOf(std::istream& text, std::string_view key) {
    std::string line;
    // Blank lines and comments are passed over. If the text ends here, the line left over cannot
    // begin with the key, so the check below throws.
    while (std::getline(text, line) && (line.empty() || line.front() == '#')) {
    }
    if (!line.starts_with(std::string(key) + ' '))
        throw std::invalid_argument("a recording names its " + std::string(key) + " first");
    return line.substr(key.size() + 1);
}

} // namespace

Recording Recording::make(int recipe, bool sensors, bool shots) {
    constexpr long longestStep = 5L * 60 * framesPerSecond;
    Recording recording{.recipe = recipe, .sensors = sensors};
    Session session(recording, shots);
    Rig& rig = session.rig();
    while (rig.game().pageLabel() != pages::start) {
        // Taken before the robot plays, because the game may stand elsewhere afterwards. The
        // message names the page if there is no step.
        const std::string step = rig.game().stepClassName();
        if (!rig.autoPlay(longestStep))
            throw std::runtime_error("the robot cannot finish " + (step.empty() ? rig.game().pageLabel() : step));
    }
    recording.entries = session.finish();
    return recording;
}

// The recipe and the sensors must come first, in that order, as `write` puts them.
Recording Recording::read(std::istream& text) {
    Recording recording;
    recording.recipe = std::stoi(valueOf(text, "recipe"));
    // Any value other than "on" counts as off.
    recording.sensors = valueOf(text, "sensors") == "on";
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream words(line);
        Journal::Entry entry;
        if (!(words >> entry.frame >> entry.type))
            throw std::invalid_argument("not an entry: " + line);
        // The rest of the line is the name, with any spaces inside it; `ws` drops the one that
        // separates it from the type.
        std::getline(words >> std::ws, entry.name);
        recording.entries.push_back(std::move(entry));
    }
    // A text that was cut short lacks its end entry and is refused, since a replay could match the
    // part that is left.
    if (recording.entries.empty() || recording.entries.back().type != end)
        throw std::invalid_argument("the recording has no end");
    return recording;
}

void Recording::write(std::ostream& text) const {
    text << "# The robot's play of a recipe from its first step to the start page: at each frame, what it did (input)\n"
            "# and what the game did. tools/replay plays it again.\n"
         << "recipe " << recipe << "\nsensors " << (sensors ? "on" : "off") << '\n';
    for (const Journal::Entry& entry : entries)
        text << lineOf(entry) << '\n';
}

std::string Recording::fileName(int recipe, bool sensors) {
    // The zero makes sorted names follow the recipe numbers: "09" comes before "10", where "9"
    // would come after it.
    const std::string number = (recipe < 10 ? "0" : "") + std::to_string(recipe);
    return "recipe-" + number + (sensors ? "" : "-without-sensors") + ".txt";
}

bool Recording::hasShots() const {
    return std::ranges::any_of(entries, [](const Journal::Entry& entry) { return entry.type == shot; });
}

std::optional<std::string> replay(const Recording& recording, bool shots) {
    // Shots count only if both sides have them; otherwise those of one side alone would show up as
    // a difference.
    shots = shots && recording.hasShots();
    Session session(recording, shots);
    Rig& rig = session.rig();
    std::vector<Journal::Entry> wanted;
    for (const Journal::Entry& entry : recording.entries) {
        if (entry.type == input) {
            // The game is first brought to the frame of the input. A second input on the same
            // frame runs 0 frames and follows at once.
            rig.runFrames(entry.frame - rig.journal().frame);
            rig.give(Protocol::inputOf(entry.name));
        } else if (entry.type == end) {
            // Runs the frames between the last input and the end of the recording, in which the
            // game may still answer.
            rig.runFrames(entry.frame - rig.journal().frame);
        }
        // Inputs are given to the game and not expected from it, so they stay out of the
        // comparison.
        if (entry.type != input && (shots || entry.type != shot))
            wanted.push_back(entry);
    }
    const std::vector<Journal::Entry> seen = session.finish();

    const auto same = [](const Journal::Entry& one, const Journal::Entry& other) {
        return one.frame == other.frame && one.type == other.type && one.name == other.name;
    };
    // Stops at the first pair that differs or where the shorter list ends, so the two are the same
    // only if both ends are reached. If the replay has one entry too many, the report says
    // "recorded nothing more" and names that entry.
    const auto [expected, actual] = std::ranges::mismatch(wanted, seen, same);
    if (expected == wanted.end() && actual == seen.end())
        return std::nullopt;
    const auto describe = [](const auto& at, const auto& all) {
        return at == all.end() ? std::string("nothing more") : lineOf(*at);
    };
    return "recipe " + std::to_string(recording.recipe) + ": recorded " + describe(expected, wanted) + ", replayed " +
           describe(actual, seen);
}

} // namespace tw
