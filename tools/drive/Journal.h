#pragma once

#include "platform/Audio.h"
#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/ConsoleLog.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace tw {

/// What the game did that a picture does not show. It stands in for the loudspeaker and the desktop's browser, and
/// reads the log.
class Journal : public ConsoleLog, public Audio, public DesktopLinks {
public:
    struct Entry {
        long frame;
        /// "sound", "music", "advance", "link", "input", "error" or "exit".
        std::string type;
        std::string name;
    };

    Journal(const Files& files, bool verbose)
        : ConsoleLog(verbose), DesktopLinks(static_cast<Log&>(*this)), files_(files) {}

    /// The count of frames run, which stamps the entries.
    long frame = 0;

    void note(std::string type, std::string_view name) {
        entries_.push_back({frame, std::move(type), std::string(name)});
    }
    /// The entries since the last call.
    std::vector<Entry> take() { return std::exchange(entries_, {}); }

    void fault(std::string_view line) override {
        ConsoleLog::fault(line);
        note("error", line);
    }

    bool hasNativePlayer() const override { return false; }
    void setStreamLimit(int) override {}
    bool loadEffect(const FilePath& file) override { return files_.exists(file); }
    void playEffect(const FilePath& file, const Playback&) override { note("sound", stemOf(file)); }
    void stopEffect(const FilePath&) override {}
    bool playMusic(const FilePath& file, const Playback&, std::function<void()>) override {
        const bool found = files_.exists(file);
        if (found)
            note("music", stemOf(file));
        return found;
    }
    void stopMusic(const FilePath&) override {}

private:
    static std::string stemOf(const FilePath& file) { return std::filesystem::path(file.path).stem(); }

    bool openWebAddress(const std::string& address) override {
        note("link", address);
        return true;
    }
    bool showShipped(const std::string& path) override {
        note("link", path);
        return files_.exists({Folder::Install, path});
    }

    const Files& files_;
    std::vector<Entry> entries_;
};

} // namespace tw
