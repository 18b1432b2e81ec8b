#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The text format of the consent script (docs/consent-script.md). Results point into the text that was given.
namespace tw::script {

/// A `name:'value'` pair, or a `name:{body}` group.
struct Named {
    std::string_view name;
    std::string_view text;

    bool operator==(const Named&) const = default;
};

/// A script cut at the first "popup_group".
struct Sections {
    std::string_view settings;
    std::string_view groups;
};

/// The words on either side of an operator.
struct Operands {
    std::string_view left;
    std::string_view right;
};

Sections cutSections(std::string_view script);
std::vector<Named> readPairs(std::string_view text);
std::vector<Named> readGroups(std::string_view text);

/// The commands of a list. Text after the last ";" or bracket block is not among them.
std::vector<std::string_view> splitCommands(std::string_view list);

/// The text between the first `open` and its matching `close`.
std::optional<std::string_view> enclosed(std::string_view text, char open, char close);

/// The words around the first occurrence of `sign`.
std::optional<Operands> wordsAround(std::string_view text, std::string_view sign);

/// The text before the first "_", which gives an element its class and a global value its type.
std::string_view prefixOf(std::string_view name);

} // namespace tw::script
