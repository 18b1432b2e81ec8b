/*
 * Packs the YAML scenes into the output folder, then compiles the packed copies to learn which
 * tinted pictures they ask for. The mirroring has to come first, as the names of the scenes to
 * compile are read from the baked folder.
 */
#include "Scenes.h"

#include "Files.h"
#include "Parallel.h"
#include "artwork/PackedText.h"
#include "artwork/SceneCompiler.h"

#include <iostream>
#include <mutex>

namespace tw::baker {

namespace fs = std::filesystem;

void mirrorScenes(const fs::path& from, const fs::path& to) {
    for (const auto& file : filesBelow(from, ".yaml"))
        replaceFile(to / (file.lexically_relative(from).string() + std::string(packedEnding)),
                    packText(readFile(file)));
    for (const auto& file : filesBelow(to, std::string(packedEnding))) {
        // Without its last extension a packed copy has its source's name again. A copy whose scene
        // was deleted or renamed finds no source and goes.
        if (!fs::exists(from / file.lexically_relative(to).replace_extension()))
            fs::remove(file);
    }
    for (const auto& file : filesBelow(to, ".yaml"))
        fs::remove(file); // Left unpacked by an older baker.
}

std::vector<PropName> variantsWanted(const fs::path& bakedScenes, const std::string& index) {
    constexpr std::size_t shares = 8;
    const auto names = SceneFiles(bakedScenes).names();
    std::set<std::string> variants;
    std::set<std::string> problems;
    std::mutex results;
    inParallel(shares, [&](std::size_t share) {
        // Each share has its own index, files and compiler, so only the merging needs the lock.
        // The sets drop duplicates and make the order independent of the threads.
        PropIndex props(index, {});
        SceneFiles scenes(bakedScenes);
        SceneCompiler compiler(props, scenes);
        // Share 3 takes scenes 3, 11, 19 and so on.
        for (std::size_t scene = share; scene < names.size(); scene += shares)
            compiler.compile(names[scene]);
        const std::scoped_lock lock(results);
        variants.insert(compiler.missingVariants().begin(), compiler.missingVariants().end());
        problems.insert(compiler.problems().begin(), compiler.problems().end());
    });
    for (const auto& problem : problems)
        std::cerr << "warning: " << problem << '\n';
    std::vector<PropName> wanted;
    std::ranges::transform(variants, std::back_inserter(wanted), PropName::parse);
    return wanted;
}

} // namespace tw::baker
