#include "privacy/script/ScriptSyntax.h"

#include <algorithm>

namespace tw::script {
namespace {

constexpr auto none = std::string_view::npos;

/// Finds the names of pairs and groups: from the separator before the latest colon to the first colon after that
/// separator. It only ever moves forward, so that a long script without separators costs no more than any other.
class NameFinder {
public:
    explicit NameFinder(std::string_view text) : text_(text) {}

    std::string_view nameBefore(std::size_t opening) {
        for (; at_ < opening; ++at_) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == ',') {
                wordStart_ = at_ + 1;
            } else if (c == ':' && wordStart_ != none) {
                name_ = text_.substr(wordStart_, at_ - wordStart_);
                wordStart_ = none;
            }
        }
        return name_;
    }

private:
    std::string_view text_;
    std::string_view name_;
    std::size_t at_ = 0;
    std::size_t wordStart_ = 0;
};

/// Where the `close` that matches the opening character at `opening` stands. Quotes do not nest.
std::size_t matching(std::string_view text, std::size_t opening, char close) {
    int depth = 1;
    for (std::size_t at = opening + 1; at < text.size(); ++at) {
        if (text[at] == close && --depth == 0)
            return at;
        if (text[at] == text[opening])
            ++depth;
    }
    return none;
}

std::vector<Named> readNamed(std::string_view text, char open, char close) {
    std::vector<Named> found;
    NameFinder names(text);
    for (std::size_t opening = text.find(open); opening != none;) {
        const std::size_t closing = matching(text, opening, close);
        if (closing == none)
            break;
        found.push_back({names.nameBefore(opening), text.substr(opening + 1, closing - opening - 1)});
        opening = text.find(open, closing + 1);
    }
    return found;
}

} // namespace

Sections cutSections(std::string_view script) {
    const std::size_t cut = std::min(script.find("popup_group"), script.size());
    return {script.substr(0, cut), script.substr(cut)};
}

std::vector<Named> readPairs(std::string_view text) {
    return readNamed(text, '\'', '\'');
}

std::vector<Named> readGroups(std::string_view text) {
    return readNamed(text, '{', '}');
}

std::vector<std::string_view> splitCommands(std::string_view list) {
    std::vector<std::string_view> commands;
    std::size_t start = 0;
    for (std::size_t at = list.find_first_of(";["); at != none;) {
        std::size_t last = at;
        if (list[at] == '[') {
            const std::size_t closing = matching(list, list.find('[', start), ']');
            if (closing == none)
                break;
            last = closing + 1;
        }
        commands.push_back(list.substr(start, last + 1 - start));
        start = last + 1;
        at = list.find_first_of(";[", start + 1); // the first character of a later command is never examined
    }
    return commands;
}

std::optional<std::string_view> enclosed(std::string_view text, char open, char close) {
    const std::size_t opening = text.find(open);
    const std::size_t closing = opening == none ? none : matching(text, opening, close);
    if (closing == none)
        return std::nullopt;
    return text.substr(opening + 1, closing - opening - 1);
}

std::optional<Operands> wordsAround(std::string_view text, std::string_view sign) {
    constexpr std::string_view blanks = " \t";
    constexpr std::string_view wordEnds = " \t;";
    const std::size_t at = text.find(sign);
    if (at == none)
        return std::nullopt;

    // Where nothing is found, `none + 1` is 0: the start of the text.
    std::string_view left = text.substr(0, at);
    left = left.substr(0, left.find_last_not_of(blanks) + 1);
    left.remove_prefix(left.find_last_of(wordEnds) + 1);

    std::string_view right = text.substr(at + sign.size());
    right.remove_prefix(std::min(right.find_first_not_of(blanks), right.size()));
    return Operands{left, right.substr(0, right.find_first_of(wordEnds))};
}

std::string_view prefixOf(std::string_view name) {
    const std::size_t end = name.find('_');
    return end == none ? std::string_view{} : name.substr(0, end);
}

} // namespace tw::script
