#include "artwork/SceneFiles.h"

#include "artwork/PackedText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tw {
namespace {

/// A scene's file, without the packing's ending.
constexpr std::string_view sceneEnding = ".yaml";

bool standsAlone(const Entry& scene) {
    return std::ranges::none_of(scene.parameters("params"), [](const auto& pair) {
        return pair.second.isWord() && pair.second.word() == "required";
    });
}

} // namespace

std::optional<std::string> contentOf(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return {};
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

const Entry* SceneFiles::find(const std::string& name) {
    if (const Entry* whole = file(name))
        return whole;
    const auto slash = name.rfind('/');
    const Entry* holder = slash == std::string::npos ? nullptr : file(name.substr(0, slash));
    const Entry* definitions = holder ? holder->find("define") : nullptr;
    return definitions ? definitions->find(name.substr(slash + 1)) : nullptr;
}

std::vector<std::string> SceneFiles::names() {
    std::vector<std::string> names;
    std::error_code absent;
    for (const auto& found : std::filesystem::recursive_directory_iterator(folder_, absent)) {
        const std::string relative = found.path().lexically_relative(folder_).generic_string();
        if (!relative.ends_with(std::string(sceneEnding).append(packedEnding)))
            continue;
        const std::string name = relative.substr(0, relative.size() - sceneEnding.size() - packedEnding.size());
        try {
            const Entry& scene = *file(name);
            for (const auto& [defined, definition] : scene.parameters("define")) {
                if (standsAlone(definition))
                    names.emplace_back(name).append("/").append(defined);
            }
            if (standsAlone(scene))
                names.push_back(name);
        } catch (const SceneError&) {
            names.push_back(name); // Whoever loads it hears what is wrong.
        }
    }
    std::ranges::sort(names);
    return names;
}

const Entry* SceneFiles::file(const std::string& name) {
    const std::optional<Entry>& scene = files_.obtain(name, [&] {
        const auto text = packedText(folder_ + '/' + name + std::string(sceneEnding));
        return text ? std::optional(Entry::parse(*text, name)) : std::nullopt;
    });
    return scene ? &*scene : nullptr;
}

} // namespace tw
