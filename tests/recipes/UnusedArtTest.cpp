// Follows the scenes from the names that the code holds, and fails on a scene or prop that it never comes to.
#include "artwork/PackedText.h"
#include "artwork/PropName.h"
#include "artwork/SceneCompiler.h"
#include "support/Folders.h"
#include "support/RecipeSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// The files of a kind below a folder, each by its path from there without the extension.
std::map<std::string, fs::path> filesIn(const std::string& folder, const std::string& extension) {
    const fs::path top = sourceFolder() + '/' + folder;
    std::map<std::string, fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(top)) {
        if (file.extension() == extension)
            files.emplace(file.lexically_relative(top).replace_extension(), file);
    }
    return files;
}

/// Every text in double quotes.
Names textsInCode() {
    Names texts;
    for (const char* extension : {".h", ".cpp"}) {
        for (const auto& [name, file] : filesIn("src", extension)) {
            std::istringstream code(bytesOf(file));
            for (std::string line; std::getline(code, line);) {
                std::istringstream rest(line);
                for (std::string before, text; std::getline(rest, before, '"') && std::getline(rest, text, '"');)
                    texts.insert(text);
            }
        }
    }
    return texts;
}

/// Every file that shows something itself, and every definition.
Names allScenes(SceneFiles& files) {
    Names scenes;
    for (const auto& [name, file] : filesIn("assets/art/scenes", ".yaml")) {
        const Entry& scene = *files.find(name);
        const Entry::Parameters definitions = scene.parameters("define");
        for (const auto& [defined, definition] : definitions)
            scenes.insert(name + '/' + defined);
        if (definitions.empty() || scene.items().size() > 1)
            scenes.insert(name);
    }
    return scenes;
}

/// The scenes that the recipes' lists give their steps.
Names listedScenes() {
    Names scenes;
    for (const auto& [recipe, list] : recipeSteps().recipes()) {
        for (const ListedStep& step : list.steps)
            scenes.insert(step.scene);
    }
    return scenes;
}

/// The code names a scene whole, or as a folder and a name; a step plays the scene of its place in its recipe's list,
/// and names a definition of that scene by what follows it ("/smoke_shell").
bool isAskedFor(const std::string& scene, const Names& texts, const Names& listed) {
    const std::string folder = scene.substr(0, scene.rfind('/') + 1);
    const std::string name = scene.substr(folder.size());
    const bool ofAListedScene = listed.contains(folder.substr(0, folder.size() - 1)) && texts.contains('/' + name);
    return texts.contains(scene) || (texts.contains(folder) && texts.contains(name)) || listed.contains(scene) ||
           ofAListedScene;
}

TEST(UnusedArt, ThereIsNone) {
    PropIndex index(packedText(bakedArtFolder() + "/index.txt").value(), {});
    SceneFiles files(bakedArtFolder() + "/scenes");
    SceneCompiler compiler(index, files);
    const Names texts = textsInCode();
    const Names listed = listedScenes();

    Names unreached = allScenes(files);
    std::erase_if(unreached, [&](const std::string& scene) {
        const bool isStart = isAskedFor(scene, texts, listed) || scene.starts_with("effects/gallery/");
        if (isStart)
            compiler.compile(scene);
        return isStart;
    });
    for (const std::string& scene : unreached)
        EXPECT_TRUE(compiler.usedScenes().contains(scene)) << "nothing uses the scene " << scene;

    Names props{"app-icon"}; // It is the source of assets/icon.png.
    for (const Names& names : {compiler.usedPictures(), texts}) {
        for (const std::string& name : names)
            props.insert(PropName::parse(name).prop);
    }
    for (const auto& [name, file] : filesIn("assets/art/props", ".svg"))
        EXPECT_TRUE(props.contains(file.stem())) << "nothing uses the prop " << name;
}

} // namespace
} // namespace tw
