/*
 * Splits the kit's definitions into materials, which are plain fill and outline pairs, and
 * finishes, which are all other lines. Drawings then get every finish but only the materials they
 * mention, so editing a finish changes the text of every drawing. Tints are resolved to plain
 * colours here, so a tinted drawing need not mention the material.
 */
#include "Kit.h"

#include "Files.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace tw::baker {
namespace {

constexpr unsigned white = 0xFFFFFF;
constexpr unsigned warmShadow = 0x4A2318;

// Mixes each colour channel by itself: black blended 0.62 towards white gives 158 a channel, or
// 9E9E9E.
unsigned blend(unsigned from, unsigned to, double share) {
    unsigned result = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp((from >> shift) & 0xFFU, (to >> shift) & 0xFFU, share);
        result |= static_cast<unsigned>(std::lround(channel)) << shift;
    }
    return result;
}

std::string rule(const std::string& name, unsigned fill, unsigned outline) {
    std::array<char, 64> body{};
    // The filled-in text takes 48 characters, which fits the buffer; the name is joined on outside
    // it.
    std::snprintf(body.data(), body.size(), "{fill:#%06X;stroke:#%06X;stop-color:#%06X}", fill, outline, fill);
    return '.' + name + body.data();
}

} // namespace

Kit::Kit(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    const auto begin = text.find("<defs");
    std::istringstream lines(text.substr(begin, text.rfind("</svg>") - begin));
    for (std::string line; std::getline(lines, line);) {
        std::array<char, 32> name{};
        Material material;
        char close = 0;
        // Only a one-line rule with exactly a fill and a stroke counts as a material. With
        // anything after the stroke colour, even a semicolon, the last field is not the brace and
        // the line is kept as a finish.
        const int fields = std::sscanf(line.c_str(), " .%31s { fill:#%6x; stroke:#%6x %c", name.data(), &material.fill,
                                       &material.outline, &close);
        if (fields == 4 && close == '}') {
            materials_[name.data()] = material;
        } else {
            finishes_ += line + '\n';
        }
    }
}

std::string Kit::definitionsFor(const std::string& drawing) const {
    std::string rules;
    for (const auto& [name, material] : materials_) {
        // A plain substring search, so a longer word that contains the name also brings in the
        // rule.
        if (drawing.find(name) != std::string::npos) {
            rules += rule(name, material.fill, material.outline);
        }
    }
    return "<style>" + rules + "</style>" + finishes_;
}

std::string Kit::tintRules(const std::string& tintClass, const std::string& material) const {
    const auto [fill, outline] = find(material);
    return rule(tintClass, fill, outline) + rule(tintClass + "-light", blend(fill, white, 0.62), outline) +
           rule(tintClass + "-dark", blend(fill, outline, 0.35), outline) + rule(tintClass + "-line", outline, outline);
}

Kit::Material Kit::find(const std::string& name) const {
    // Names are tried before colours, so a material called "facade" wins over the hex number.
    if (const auto found = materials_.find(name); found != materials_.end()) {
        return found->second;
    }
    if (name.size() != 6 || name.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw std::runtime_error("kit.svg has no material '" + name + "'");
    }
    const auto fill = static_cast<unsigned>(std::stoul(name, nullptr, 16));
    // A bare colour has no outline of its own, so one is mixed: FFFFFF gets AE9C97.
    return {fill, blend(fill, warmShadow, 0.45)};
}

} // namespace tw::baker
