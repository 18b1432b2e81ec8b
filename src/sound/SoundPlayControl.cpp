/*
 * Lists one folder of sounds, sorts its files into music and effects, and passes plays and stops
 * to the audio device by id. The constructor settles where music is read from and makes the
 * listing; setMusic must follow before anything can play, since it fills the two maps. Effects are
 * loaded there, whereas a track counts as loaded only once playMusic has succeeded, and the stop
 * methods skip whatever is not loaded.
 */
#include "sound/SoundPlayControl.h"

#include "platform/Log.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace tw {
namespace {

/// With more files than this, the pool gets a stream for each.
constexpr int defaultPoolFiles = 20;

SoundFile describe(const std::string& filename) {
    // "bg1.mp3" gives the name "bg1" and the extension "mp3". Without a dot the name is empty and
    // the whole file name counts as the extension.
    const std::size_t dot = filename.rfind('.');
    if (dot == std::string::npos)
        return {.name = "", .extension = filename, .filename = filename};
    return {.name = filename.substr(0, dot), .extension = filename.substr(dot + 1), .filename = filename};
}

} // namespace

SoundPlayControl::SoundPlayControl(Audio& audio, Files& files, Log& log, std::string folder)
    : audio_(audio), log_(log), folder_(std::move(folder)) {
    // This comes before the listing, which reads the folder that music will play from. If the copy
    // fails, the install folder stays in use.
    if (audio_.hasNativePlayer() && ensureStorageCopy(files))
        musicHome_ = Folder::Storage;
    for (const FolderEntry& entry : files.list({musicHome_, folder_}))
        listing_.push_back(describe(entry.name));

    const auto count = static_cast<int>(listing_.size());
    // 21 files ask for 22 streams, while 20 leave the limit alone.
    if (audio_.hasNativePlayer() && count > defaultPoolFiles)
        audio_.setStreamLimit(count + 1);
}

bool SoundPlayControl::ensureStorageCopy(Files& files) const {
    const FilePath copy{Folder::Storage, folder_};
    if (files.exists(copy))
        return true;

    // The copy gets its real name only when it is whole, so that no launch finds a half-made one.
    const FilePath draft{Folder::Storage, folder_.substr(0, folder_.find_last_not_of('/') + 1) + ".partial"};
    // For "assets/sounds/" the draft is "assets/sounds.partial", beside the real folder. Removing
    // it first keeps the leavings of an interrupted launch out of the new copy.
    files.remove(draft);
    if (copyTo(files, {Folder::Install, folder_}, draft) && files.rename(draft, copy))
        return true;
    files.remove(draft);
    log_.warning("The sounds could not be copied to the storage folder.");
    return false;
}

bool SoundPlayControl::copyTo(Files& files, const FilePath& source, const FilePath& destination) {
    // Stops at the first entry that fails and leaves the earlier ones for the caller to clear
    // away; an empty listing counts as copied.
    return std::ranges::all_of(files.list(source), [&](const FolderEntry& entry) {
        const FilePath from{source.folder, source.path + '/' + entry.name};
        const FilePath to{destination.folder, destination.path + '/' + entry.name};
        if (entry.isFolder)
            return copyTo(files, from, to);
        const auto bytes = files.read(from);
        return bytes && files.write(to, *bytes);
    });
}

void SoundPlayControl::setMusic(const std::vector<std::string>& tracks) {
    for (const SoundFile& sound : listing_) {
        // The first file listed under a name wins, and a second call does not load a known sound
        // again.
        if (music_.contains(sound.name) || effects_.contains(sound.name))
            continue;
        if (std::ranges::find(tracks, sound.name) != tracks.end()) {
            log_.debug("set Music, we found music theme : " + sound.name);
            music_[sound.name] = {.file = {musicHome_, folder_ + sound.filename}};
            continue;
        }
        log_.debug("Will set Sound [" + sound.name + "]");
        Record& effect = effects_[sound.name];
        effect.file = {Folder::Install, folder_ + sound.filename};
        // An effect that fails to load stays registered, so playSound passes over it in silence
        // and logs no fault.
        effect.isLoaded = audio_.loadEffect(effect.file);
        if (!effect.isLoaded)
            log_.debug("error soundName : " + sound.name);
    }
}

void SoundPlayControl::playMusic(std::string_view id, int loop, int seek, double volume) {
    const std::string name(id);
    const auto found = music_.find(id);
    if (getSoundFileFromSoundName(id).empty() || found == music_.end()) {
        log_.fault("Could not play Music [" + name + "]");
        return;
    }

    Record& track = found->second;
    if (!track.isLoaded)
        log_.debug("load music : " + name);
    std::ostringstream line;
    line << "play music here : " << name << " with sound volume : " << volume;
    log_.debug(line.str());

    // The player does the repeats, so that the tune comes round without a gap.
    const Playback playback{.repeats = std::max(loop, 1), .seekMs = seek, .volume = volume};
    // The callback takes the log and a copy of the name but not this object, so it needs only the
    // log to be alive when the tune ends.
    track.isLoaded = audio_.playMusic(track.file, playback, [&log = log_, name] {
        log.debug("player complete : " + name);
        log.debug("player loop : 0");
    });
    if (!track.isLoaded)
        log_.debug("error soundName : " + name);
}

void SoundPlayControl::stopMusic(std::string_view id) {
    for (const auto& [name, track] : music_) {
        // A track stays marked as loaded after a stop, so a later call asks the player to stop it
        // again.
        if (!track.isLoaded || (!id.empty() && id != name))
            continue;
        if (id.empty())
            log_.debug("music is paused : " + name);
        audio_.stopMusic(track.file);
    }
}

void SoundPlayControl::playSound(std::string_view id, int loop, int seek, double volume) {
    const auto found = effects_.find(id);
    if (getSoundFileFromSoundName(id).empty() || found == effects_.end())
        log_.fault("Could not play Sound [" + std::string(id) + "]");
    else if (found->second.isLoaded)
        audio_.playEffect(found->second.file, {.repeats = loop, .seekMs = seek, .volume = volume});
}

void SoundPlayControl::stopSound(std::string_view id) {
    for (const auto& [name, effect] : effects_) {
        if (effect.isLoaded && (id.empty() || id == name))
            audio_.stopEffect(effect.file);
    }
}

std::vector<SoundFile> SoundPlayControl::getSoundFileFromSoundName(std::string_view id) const {
    std::vector<SoundFile> found;
    std::ranges::copy_if(listing_, std::back_inserter(found), [id](const SoundFile& file) { return file.name == id; });
    if (found.empty())
        log_.debug("no sound for : " + std::string(id));
    return found;
}

} // namespace tw
