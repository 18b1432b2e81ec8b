/*
 * Turns composed drawings into picture files named by a hash of their content, and gathers one
 * index line for each name. bake() does the slow work on several threads and bakeLibrary() adds
 * short names for first parts, both filling lines_ in memory. Nothing reaches the index file until
 * finish(), which must come last: it merges equal pictures, writes the index and deletes what this
 * object's lines do not name.
 */
#include "Bakery.h"

#include "Files.h"
#include "Parallel.h"
#include "Raster.h"
#include "artwork/PackedText.h"

#include <glib.h>

#include <iostream>
#include <sstream>

namespace tw::baker {
namespace {

namespace fs = std::filesystem;

/// Change this when the same drawing would bake differently.
constexpr const char* bakerVersion = "4";
constexpr std::size_t hashDigits = 16;

// Covers all that shapes the pixels: version, scale and SVG text. Anchors stay out, because
// bakeOne() writes them into the line afresh each time, so moving one needs no new raster.
std::string hashOf(const Drawing& drawing) {
    const std::string text = bakerVersion + std::to_string(drawing.scale) + drawing.svg;
    const std::unique_ptr<gchar, decltype(&g_free)> digits(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.c_str(), -1), g_free);
    return {digits.get(), hashDigits};
}

} // namespace

Bakery::Bakery(const PropLibrary& library, fs::path output, fs::path cache)
    : library_(library), output_(std::move(output)), cache_(std::move(cache)) {}

bool Bakery::bake(const std::vector<PropName>& pictures) {
    std::vector<std::string> lines(pictures.size());
    std::vector<std::string> errors(pictures.size());
    // Each task writes only the slots of its own index, so no lock is needed; lines_ is touched
    // only after the threads have joined.
    inParallel(pictures.size(), [&](std::size_t index) {
        try {
            lines[index] = bakeOne(pictures[index]);
        } catch (const std::exception& error) {
            // An exception must not leave the task, as it would end the program from inside the
            // thread.
            errors[index] = error.what();
        }
    });
    bool allBaked = true;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const PropName& name = pictures[index];
        // A baked line begins with its file name, so an empty one can only mean failure.
        if (lines[index].empty()) {
            std::cerr << "cannot bake " << name.text() << ": " << errors[index] << '\n';
            allBaked = false;
            continue;
        }
        lines_[name.text()] = lines[index];
    }
    return allBaked;
}

bool Bakery::bakeLibrary() {
    std::vector<PropName> pictures;
    std::vector<PropName> firstParts;
    for (const auto& [prop, file] : library_.files()) {
        const auto own = library_.picturesOf(prop);
        std::ranges::copy(own, std::back_inserter(pictures));
        // Keeps the first part in its plain form and in every variant. Each is indexed again below
        // without its part, so asking for a prop alone finds its first part, tints included.
        std::ranges::copy_if(own, std::back_inserter(firstParts),
                             [&](const PropName& name) { return name.part == own.front().part; });
    }
    if (!bake(pictures)) {
        return false;
    }
    for (const auto& name : firstParts) {
        lines_[name.withPart({}).text()] = lines_.at(name.text());
    }
    return true;
}

std::string Bakery::bakeOne(const PropName& name) const {
    const Drawing drawing = library_.compose(name);
    const std::string hash = hashOf(drawing);
    const std::string pictureFile = hash + ".webp";
    const fs::path geometryFile = cache_ / (hash + ".txt");
    // Both files are needed, since the line quotes the geometry. A run that stopped between the
    // two writes leaves no geometry, so the picture is rastered again.
    if (!fs::exists(geometryFile) || !fs::exists(cache_ / pictureFile)) {
        const Raster raster(drawing);
        std::ostringstream geometry;
        geometry << raster.left() << ' ' << raster.top() << ' ' << raster.width() << ' ' << raster.height() << ' '
                 << raster.silhouette();
        replaceFile(cache_ / pictureFile, raster.webp());
        replaceFile(geometryFile, geometry.str());
    }
    // The name is a hash of the content, so a file that exists needs no comparison.
    if (const fs::path baked = output_ / "pictures" / pictureFile; !fs::exists(baked)) {
        replaceFile(baked, readFile(cache_ / pictureFile));
    }
    std::ostringstream line;
    line << pictureFile << ' ' << readFile(geometryFile);
    // Each anchor is written as name, count, numbers: a "top" of 10 and 20 adds " top 2 10 20".
    for (const auto& [anchor, numbers] : drawing.anchors) {
        line << ' ' << anchor << ' ' << numbers.size();
        for (const double number : numbers) {
            line << ' ' << number;
        }
    }
    return line.str();
}

std::string Bakery::index() const {
    std::string text;
    for (const auto& [name, line] : lines_) {
        text.append(name).append(" ").append(line).append("\n");
    }
    return text;
}

void Bakery::finish() {
    std::map<std::string, std::string> fileWithBytes;
    for (auto& [name, line] : lines_) {
        const std::string file = line.substr(0, line.find(' '));
        // try_emplace keeps the first file seen with these bytes, and later lines with the same
        // bytes are pointed at it. This must precede both the index and the inUse set, or the
        // duplicates would count as used.
        const std::string& shared =
            fileWithBytes.try_emplace(readFile(output_ / "pictures" / file), file).first->second;
        line.replace(0, file.size(), shared);
    }
    replaceFile(output_ / ("index.txt" + std::string(packedEnding)), packText(index()));
    fs::remove(output_ / "index.txt"); // Left unpacked by an older baker.
    std::set<std::string> inUse;
    for (const auto& [name, line] : lines_) {
        // A line starts with its file name, whose stem is exactly these digits.
        inUse.insert(line.substr(0, hashDigits));
    }
    for (const auto& file : filesBelow(output_ / "pictures", ".webp")) {
        if (!inUse.contains(file.stem().string())) {
            fs::remove(file);
        }
    }
}

} // namespace tw::baker
