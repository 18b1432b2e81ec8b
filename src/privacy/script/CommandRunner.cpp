/*
 * Runs a command list by cutting it into smaller lists until a single command is left, which is
 * either a bracketed block or two words around "=". Those words call the host or assign to an
 * element's property or a global value. Each list holds one nesting level while it runs, and work
 * adds up until resetWork clears it, so both limits also cover a list that is run from within
 * another.
 */
#include "privacy/script/CommandRunner.h"

#include "privacy/script/GlobalValues.h"
#include "privacy/script/ScriptSyntax.h"

#include <array>

namespace tw {
namespace {

/// What a command costs beyond the characters that spell it.
constexpr std::size_t commandWork = 200;

struct Comparison {
    std::string_view sign;
    bool (*holds)(const ScriptValue&, const ScriptValue&);
};

using Operand = const ScriptValue&;

// In the order in which a condition is searched for them. Not-a-number makes each of the last four false.
constexpr std::array<Comparison, 6> comparisons{{
    {"==", [](Operand a, Operand b) { return a.toText() == b.toText(); }},
    {"!=", [](Operand a, Operand b) { return a.toText() != b.toText(); }},
    {">=", [](Operand a, Operand b) { return a.toNumber() >= b.toNumber(); }},
    {"<=", [](Operand a, Operand b) { return a.toNumber() <= b.toNumber(); }},
    {">", [](Operand a, Operand b) { return a.toNumber() > b.toNumber(); }},
    {"<", [](Operand a, Operand b) { return a.toNumber() < b.toNumber(); }},
}};

/// One level of nesting, given back however the list ends.
class Level {
public:
    // The check comes before the increment because no destructor runs after a constructor throws;
    // the count stays balanced.
    explicit Level(int& depth) : depth_(depth) {
        if (depth_ >= CommandRunner::maxDepth)
            throw ScriptOverflow("the script nests too deeply");
        ++depth_;
    }
    ~Level() { --depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& depth_;
};

} // namespace

void CommandRunner::run(std::string list) {
    runList(list);
}

void CommandRunner::spend(std::size_t work) {
    work_ += work;
    if (work_ > maxWork)
        throw ScriptOverflow("the script does too much at once");
}

// A list without ";" or a block yields no commands and does nothing. `int_a = 1; int_b = 2;` costs
// 21 for the list, 10 and 11 for its two commands as lists, 200 for each command and 1 for each
// value's text: 444 in all.
void CommandRunner::runList(std::string_view list) {
    const Level level(depth_);
    spend(list.size());
    const auto commands = script::splitCommands(list);
    if (commands.size() == 1) {
        runCommand(list);
        return;
    }
    for (const auto command : commands)
        runList(command);
}

void CommandRunner::runCommand(std::string_view command) {
    spend(commandWork);
    const auto block = script::enclosed(command, '[', ']');
    if (!block || block->empty()) {
        runPlain(command);
    } else if (command.find("if") == std::string_view::npos) {
        runPlain(*block);
    } else if (const auto condition = script::enclosed(command, '(', ')'); condition && holds(*condition)) {
        runList(*block);
    }
}

void CommandRunner::runPlain(std::string_view command) {
    const auto words = script::wordsAround(command, "=");
    // A command without "=" is passed over silently, so even `save` needs one.
    if (!words)
        return;
    const auto [left, right] = *words;
    if (left == "save")
        host_.save();
    else if (left == "goto")
        host_.gotoPopup(right);
    else if (left == "tr")
        host_.trace("\t" + std::string(right) + " = " + valueOf(right).toText());
    else if (left == "btnMainConsent")
        host_.scaleConsentButton(readNumber(right));
    else
        assign(left, valueOf(right));
}

// If no element is called "global", `global.int_a` gives null and leaves `int_a`, which assign and
// valueOf then look up among the global values.
ScriptObject* CommandRunner::takeElement(std::string_view& reference) {
    const auto dot = reference.find('.');
    if (dot == std::string_view::npos)
        return nullptr;
    const auto name = reference.substr(0, dot);
    reference.remove_prefix(dot + 1);
    return host_.findElement(name);
}

void CommandRunner::assign(std::string_view target, const ScriptValue& value) {
    spend(value.toText().size()); // a short command can copy a long text
    if (ScriptObject* element = takeElement(target))
        element->write(target, value);
    else
        values_.set(target, value);
}

// Signs are tried in table order, not in the order of the text. In `int_a >= 18` a search for ">"
// would also succeed and leave "=" as the right-hand word, so the two-character signs come first.
// A condition without a sign is false.
bool CommandRunner::holds(std::string_view condition) {
    for (const Comparison& comparison : comparisons) {
        if (const auto words = script::wordsAround(condition, comparison.sign))
            return comparison.holds(valueOf(words->left), valueOf(words->right));
    }
    return false;
}

ScriptValue CommandRunner::valueOf(std::string_view word) {
    constexpr std::size_t prefixLength = 4;
    if (word == "true" || word == "false")
        return word == "true";
    // Numbers are recognised before elements, or the dot in "0.5" would end an element's name.
    if (word.find_first_of("0123456789.") == 0)
        return readNumber(word);
    if (word.starts_with("str_"))
        return std::string(word.substr(prefixLength));
    // wordsAround ends a word at ";", and splitCommands finds no command without one, so it is put
    // back here.
    if (word.starts_with("cmd_"))
        return std::string(word.substr(prefixLength)) + ";";
    if (ScriptObject* element = takeElement(word))
        return element->read(word);
    return values_.get(word);
}

} // namespace tw
