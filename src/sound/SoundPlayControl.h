#pragma once

#include "platform/Audio.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Log;

/// One entry of the sound folder. Its `name`, the file name up to the last dot, is the sound's id.
struct SoundFile {
    std::string name;
    std::string extension;
    std::string filename;
};

/// Owns every sound of the game: it lists the sound folder and plays its files by id, as effects or as music.
class SoundPlayControl {
public:
    /// Lists `folder` (ending in "/") of the install folder. A native player cannot reach in there, so for one the
    /// folder is copied to the storage folder, once.
    SoundPlayControl(Audio& audio, Files& files, Log& log, std::string folder);

    /// Registers the music tracks and loads every other file as an effect.
    void setMusic(const std::vector<std::string>& tracks);

    /// Plays the track once and then `loop` times more; 0 counts as 1.
    void playMusic(std::string_view id, int loop = 0, int seek = 0, double volume = 1);
    /// Without an id, stops every track.
    void stopMusic(std::string_view id = {});

    /// Plays an effect, cutting off its own earlier play.
    void playSound(std::string_view id, int loop = 0, int seek = 0, double volume = 1);
    /// Without an id, stops every effect.
    void stopSound(std::string_view id = {});

    std::vector<SoundFile> getSoundFileFromSoundName(std::string_view id) const;

    /// Copies a folder with all that it holds; false if any of it could not be copied.
    static bool copyTo(Files& files, const FilePath& source, const FilePath& destination);

private:
    struct Record {
        FilePath file;
        bool isLoaded = false;
    };
    using Records = std::map<std::string, Record, std::less<>>;

    bool ensureStorageCopy(Files& files) const;

    Audio& audio_;
    Log& log_;
    std::string folder_;
    Folder musicHome_ = Folder::Install;
    std::vector<SoundFile> listing_;
    Records effects_;
    Records music_;
};

} // namespace tw
