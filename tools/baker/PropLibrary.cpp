/*
 * Finds the prop files by name, lists the pictures each can yield, and composes one picture as a
 * self-contained SVG. compose() works on a freshly parsed copy: it reads the tints, takes the
 * anchors out, hides the other parts, and puts the styles into the printed text. The order
 * matters, since taking the anchors also strips the tint attributes. Several errors say only "it",
 * as the caller that catches them knows the picture's name.
 */
#include "PropLibrary.h"

#include "Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

namespace tw::baker {
namespace {

constexpr std::string_view dataPrefix = "data-";

template <class Word>
std::vector<Word> wordsOf(const char* text) {
    // Reading stops at the first word that does not parse: as numbers, "1 2 x 3" gives 1 and 2.
    std::istringstream stream(text);
    return {std::istream_iterator<Word>(stream), {}};
}

pugi::xml_document load(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        // The parser reports a byte offset; the line breaks before it, plus one, give the line.
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + result.description());
    }
    return document;
}

/// Every numeric data- attribute is an anchor. They leave the document, so moving one bakes nothing anew.
void takeAnchors(pugi::xml_node element, Drawing& drawing) {
    for (auto attribute = element.first_attribute(); attribute;) {
        // Steps on before the attribute is removed, as removal would invalidate it.
        const auto current = std::exchange(attribute, attribute.next_attribute());
        const std::string name = current.name();
        if (!name.starts_with(dataPrefix)) {
            continue;
        }
        if (name == "data-scale") {
            drawing.scale = current.as_double();
        } else if (name != "data-part" && name != "data-variants" && !name.starts_with("data-tint")) {
            if (auto numbers = wordsOf<double>(current.value()); !numbers.empty()) {
                drawing.anchors[name.substr(dataPrefix.size())] = std::move(numbers);
            }
        }
        // Every data- attribute goes, including those that were not numeric and became no anchor.
        element.remove_attribute(current);
    }
}

/// Turns the other parts into definitions: they are not drawn, but may still be referred to.
void keepPart(pugi::xml_node root, std::string part, Drawing& drawing) {
    // With no part asked for, the first group that has a data-part is chosen by the loop, and a
    // drawing without such groups is kept whole.
    bool found = part.empty();
    for (auto group : root.children()) {
        const std::string name = group.attribute("data-part").value();
        if (name.empty()) {
            continue;
        }
        if (part.empty() || part == name) {
            part = name;
            found = true;
            takeAnchors(group, drawing);
        } else {
            // The copy goes in before the group is emptied. The bare group stays in place, so the
            // loop can move on from it, and the new defs, being behind it, is not visited.
            root.insert_child_before("defs", group).append_copy(group);
            group.remove_children();
            group.remove_attributes();
        }
    }
    if (!found) {
        throw std::runtime_error("it has no part '" + part + "'");
    }
}

} // namespace

PropLibrary::PropLibrary(const std::filesystem::path& artFolder) : kit_(artFolder / "kit.svg") {
    for (const auto& file : filesBelow(artFolder / "props", ".svg")) {
        // Props are known by stem alone, so files of one name in two subfolders would hide each
        // other.
        if (const auto [other, isNew] = files_.emplace(file.stem().string(), file); !isNew) {
            throw std::runtime_error(file.string() + " has the same name as " + other->second.string());
        }
    }
}

std::vector<PropName> PropLibrary::picturesOf(const std::string& prop) const {
    const auto document = load(fileOf(prop));
    const auto root = document.document_element();
    std::vector<PropName> pictures;
    for (const auto group : root.children()) {
        if (const auto part = group.attribute("data-part")) {
            pictures.push_back({prop, part.value(), {}});
        }
    }
    if (pictures.empty()) {
        pictures.push_back({prop, {}, {}});
    }
    // Fixed before the list grows, so variants are made from the plain pictures only: two parts
    // and the variants "red blue" give 2 + 4 = 6 pictures. The plain ones come first, in file
    // order, which makes front() the first part.
    const std::size_t parts = pictures.size();
    for (const auto& tints : wordsOf<std::string>(root.attribute("data-variants").value())) {
        for (std::size_t index = 0; index < parts; ++index) {
            pictures.push_back(PropName::parse(pictures[index].text() + '@' + tints));
        }
    }
    return pictures;
}

Drawing PropLibrary::compose(const PropName& name) const {
    const auto document = load(fileOf(name.prop));
    auto root = document.document_element();
    // The numbers must be parted by spaces; with commas, reading stops after the first.
    const auto box = wordsOf<double>(root.attribute("viewBox").value());
    if (box.size() != 4) {
        throw std::runtime_error("it needs a viewBox of four numbers");
    }
    Drawing drawing{.svg = {}, .left = box[0], .top = box[1], .width = box[2], .height = box[3], .anchors = {}};

    std::string tintRules;
    std::size_t tints = 0;
    for (const std::string tintClass : {"tint", "tint2", "tint3"}) {
        if (const auto own = root.attribute(("data-" + tintClass).c_str())) {
            // Tints are matched in order to the classes the root declares, not by number. If it
            // declares tint and tint3, a second tint goes to tint3, and a class left without one
            // keeps the file's own value.
            tintRules += kit_.tintRules(tintClass, tints < name.tints.size() ? name.tints[tints] : own.value());
            ++tints;
        }
    }
    if (name.tints.size() > tints) {
        throw std::runtime_error("it takes " + std::to_string(tints) + " tints (see data-tint)");
    }

    takeAnchors(root, drawing);
    keepPart(root, name.part, drawing);
    root.remove_attribute("width");
    root.remove_attribute("height");

    std::ostringstream text;
    // Prints the root element alone, so the first '>' in the text closes its opening tag, and the
    // styles land just inside it.
    root.print(text, "", pugi::format_raw);
    drawing.svg = text.str();
    // The kit searches the drawing before any style is in it, so names of materials used only as
    // tints add no rules.
    drawing.svg.insert(drawing.svg.find('>') + 1,
                       "<style>" + tintRules + "</style>" + kit_.definitionsFor(drawing.svg));
    return drawing;
}

const std::filesystem::path& PropLibrary::fileOf(const std::string& prop) const {
    const auto found = files_.find(prop);
    if (found == files_.end()) {
        throw std::runtime_error("there is no prop '" + prop + "'");
    }
    return found->second;
}

} // namespace tw::baker
