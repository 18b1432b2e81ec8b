#pragma once

#include "platform/Audio.h"

#include <set>

namespace tw {

/// A loudspeaker that notes what it is asked to play, by file name without folder or extension.
class FakeAudio : public Audio {
public:
    bool nativePlayer = false;
    int streamLimit = 0;
    /// Names that fail to load.
    std::set<std::string> broken;
    std::set<std::string> loaded;
    std::vector<std::string> effectsPlayed;
    /// Effects that were started and not stopped since.
    std::set<std::string> sounding;
    std::vector<std::string> musicPlayed;
    /// The track playing now, or "".
    std::string music;
    FilePath musicFile;
    Playback musicPlayback;

    bool hasNativePlayer() const override { return nativePlayer; }
    void setStreamLimit(int streams) override { streamLimit = streams; }

    bool loadEffect(const FilePath& file) override {
        if (broken.contains(nameOf(file)))
            return false;
        loaded.insert(nameOf(file));
        return true;
    }

    void playEffect(const FilePath& file, const Playback& /*playback*/) override {
        effectsPlayed.push_back(nameOf(file));
        sounding.insert(nameOf(file));
    }

    void stopEffect(const FilePath& file) override { sounding.erase(nameOf(file)); }

    bool playMusic(const FilePath& file, const Playback& playback, std::function<void()> /*onFinished*/) override {
        if (broken.contains(nameOf(file)))
            return false;
        music = musicPlayed.emplace_back(nameOf(file));
        musicFile = file;
        musicPlayback = playback;
        return true;
    }

    void stopMusic(const FilePath& file) override {
        if (music == nameOf(file))
            music.clear();
    }

private:
    static std::string nameOf(const FilePath& file) {
        const std::string name = file.path.substr(file.path.rfind('/') + 1);
        return name.substr(0, name.rfind('.'));
    }
};

} // namespace tw
