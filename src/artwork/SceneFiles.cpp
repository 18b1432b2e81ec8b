#include "artwork/SceneFiles.h"

#include "artwork/PackedText.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace tw {
namespace {

/// A scene's file, without the packing's ending.
constexpr std::string_view sceneEnding = ".yaml";

std::optional<Entry> parseFile(const std::string& folder, const std::string& name) {
    const auto text = packedText(folder + '/' + name + std::string(sceneEnding));
    return text ? std::optional(Entry::parse(*text, name)) : std::nullopt;
}

/// The name less its last word, or nothing.
std::string holderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

/// Every file that finding what an entry uses may read, in the order in which the compiler looks for them: beside the
/// entry's own file first, then by the name alone, each as a file or as a definition in the file that holds its name.
/// It only looks: it marks no key as read, which `find` would.
void addUsedFiles(const Entry& entry, std::vector<std::string>& names) {
    if (!entry.isMap() && !entry.isList())
        return;
    for (const Entry& item : entry.items()) {
        if (entry.isMap() && item.key() == "use" && item.isWord() && item.word().find('$') == std::string::npos) {
            for (const std::string& name : {item.file() + '/' + item.word(), item.word()}) {
                names.push_back(name);
                names.push_back(holderOf(name));
            }
        }
        addUsedFiles(item, names);
    }
}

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

struct SceneFiles::Foresight {
    std::mutex mutex;
    std::condition_variable parsedOne;
    /// The names that are parsed here or by the asker, so that none is parsed twice.
    std::set<std::string> claimed;
    /// The name being parsed here now.
    std::string reading;
    std::map<std::string, Parsed> parsed;
    std::atomic<bool> stopped = false;

    /// Parses the scenes and what they use, one file after another, until every name is read or it is stopped.
    void run(const std::string& folder, const std::vector<std::string>& scenes) {
        std::vector<std::string> toRead(scenes.rbegin(), scenes.rend());
        while (!toRead.empty() && !stopped) {
            std::string name = std::move(toRead.back());
            toRead.pop_back();
            {
                const std::scoped_lock lock(mutex);
                if (name.empty() || !claimed.insert(name).second)
                    continue;
                reading = name;
            }
            Parsed file;
            bool sound = true;
            // Whoever finds a file that fails here parses it again, and hears what is wrong; an asker that waits for
            // it is woken all the same.
            try {
                file = parseFile(folder, name);
                if (file) {
                    // Depth first, as the compiler goes: what this file uses first is read next.
                    std::vector<std::string> used;
                    addUsedFiles(*file, used);
                    toRead.insert(toRead.end(), used.rbegin(), used.rend());
                } else if (std::ranges::find(scenes, name) != scenes.end()) {
                    // A definition, which `find` looks for in the file that holds its name.
                    toRead.push_back(holderOf(name));
                }
            } catch (...) {
                sound = false;
            }
            const std::scoped_lock lock(mutex);
            if (sound)
                parsed.emplace(std::move(name), std::move(file));
            reading.clear();
            parsedOne.notify_all();
        }
    }

    /// What was parsed of that name, which is then no longer held here. A file that is being parsed is waited for;
    /// one that is not parsed yet is left to the asker, and no longer parsed here.
    std::optional<Parsed> take(const std::string& name) {
        std::unique_lock lock(mutex);
        parsedOne.wait(lock, [&] { return reading != name; });
        auto found = parsed.find(name);
        if (found == parsed.end()) {
            claimed.insert(name);
            return std::nullopt;
        }
        std::optional<Parsed> taken(std::move(found->second));
        parsed.erase(found);
        return taken;
    }
};

SceneFiles::SceneFiles(std::string folder) : folder_(std::move(folder)) {}

SceneFiles::~SceneFiles() {
    for (const auto& foresight : {foresight_, earlier_}) {
        if (foresight)
            foresight->stopped = true;
    }
}

void SceneFiles::foresee(const std::vector<std::string>& scenes) {
    // The one before last goes, and with no scenes the last one too.
    std::vector<std::shared_ptr<Foresight>> dropped{std::move(earlier_)};
    if (scenes.empty())
        dropped.push_back(std::move(foresight_));
    else
        earlier_ = std::move(foresight_);
    for (const auto& foresight : dropped) {
        if (foresight)
            foresight->stopped = true;
    }
    auto next = std::make_shared<Foresight>();
    // What is dropped ends and is freed on the new foresight's thread, not in a frame.
    foreseeing_ = std::async(std::launch::async, [last = std::move(foreseeing_), dropped = std::move(dropped), next,
                                                  folder = folder_, scenes]() mutable {
        if (last.valid())
            last.wait();
        last = {};
        dropped.clear();
        next->run(folder, scenes);
    });
    foresight_ = std::move(next);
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
    const Parsed& scene = files_.obtain(name, [&] {
        for (const auto& foresight : {foresight_, earlier_}) {
            if (!foresight)
                continue;
            if (std::optional<Parsed> foreseen = foresight->take(name))
                return std::move(*foreseen);
        }
        return parseFile(folder_, name);
    });
    return scene ? &*scene : nullptr;
}

} // namespace tw
