#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tw::baker {

/// The palette and finishes of kit.svg, which every prop is drawn with.
class Kit {
public:
    explicit Kit(const std::filesystem::path& file);

    /// The definitions for one drawing. Materials that it does not mention are left out, so that a new
    /// material does not make every picture stale.
    std::string definitionsFor(const std::string& drawing) const;

    /// Style rules that give a tint class and its -light, -dark and -line shades a material or an RRGGBB colour.
    std::string tintRules(const std::string& tintClass, const std::string& material) const;

private:
    struct Material {
        unsigned fill = 0;
        unsigned outline = 0;
    };

    Material find(const std::string& name) const;

    std::map<std::string, Material> materials_;
    std::string finishes_;
};

} // namespace tw::baker
